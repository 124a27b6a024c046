// The canvas grid, the XOR cursor mark, the X/Y readout and the pointer's
// tracking over the canvas.

#include "editor/canvas.h"

#include <algorithm>
#include <string>

#include "editor/editor_state.h"
#include "editor/region_pointer.h"
#include "editor/screen_layout.h"
#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "ui/pointer.h"

namespace {

void WriteReadoutNumber(int clearLeft, int clearRight, int value) {
  gfx::SetFillStyle(gfx::FillPattern::Solid, Black);
  gfx::Bar(clearLeft, 270, clearRight, 278);
  gfx::SetColour(LightGrey);
  gfx::OutTextXY(clearLeft, 278, std::to_string(value));
}

// The readout is written only when a number changes: the text drawing is
// the slow part of tracking the pointer.
void UpdateReadout(int column, int row) {
  if (editor.readoutColumn != column) {
    WriteReadoutNumber(283, 306, column);
    editor.readoutColumn = column;
  }
  if (editor.readoutRow != row) {
    WriteReadoutNumber(323, 340, row);
    editor.readoutRow = row;
  }
}

// Where a visible pointer image could overlap the cursor mark or the readout.
bool PointerNearCanvasOrReadout() {
  const int x = pointer.previousPointer.x;
  const int y = pointer.previousPointer.y;
  return (x >= 35 && x <= 252 && y >= 6 && y <= 222) || (x >= 266 && x <= 342 && y >= 253 && y <= 279);
}

}  // namespace

void DrawCanvasGrid() {
  gfx::SetColour(DarkGrey);
  for (int k = 0; k <= TileSize; ++k) {
    const int x = CanvasGridLeft + CanvasPitch * k;
    const int y = CanvasGridTop + CanvasPitch * k;
    gfx::Line(x, CanvasGridTop, x, CanvasGridBottom);
    gfx::Line(CanvasGridLeft, y, CanvasGridRight, y);
  }
  // The centre of the tile face.
  gfx::SetColour(Blue);
  gfx::Line(161, 21, 161, 221);
  gfx::Line(51, 111, 251, 111);
  ToggleCursorMark();
}

void ToggleCursorMark() {
  const PointerHiddenForDrawing hidden(pointer.pointerVisible && PointerNearCanvasOrReadout());
  const int column = editor.cursorCell.column;
  const int row = editor.cursorCell.row;
  // The mark is the cell's own square of grid lines.
  const int left = CanvasGridLeft + CanvasPitch * column;
  const int top = CanvasGridTop + CanvasPitch * row;
  gfx::SetWriteMode(gfx::WriteMode::Xor);
  gfx::SetColour(Brown);
  gfx::Rectangle(left, top, left + CanvasPitch, top + CanvasPitch);
  gfx::SetWriteMode(gfx::WriteMode::Copy);
  UpdateReadout(column, row);
}

void TrackPointerOnCanvas(PointerShape shape, int& x, int& y) {
  if (editor.snapCursor) {
    // Left of or above the first cell the spot is that cell's.
    x = std::max(SnapToCell(x), CanvasCellLeft + 1);
    y = std::max(SnapToCell(y), CanvasCellTop + 1);
    if (x != pointer.previousPointer.x || y != pointer.previousPointer.y) MovePointer(x, y, shape);
  } else {
    MovePointer(x, y, shape);
  }
  UpdateReadout(CanvasColumnAt(x), CanvasRowAt(y));
}
