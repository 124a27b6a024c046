// The canvas grid, the XOR cursor mark, the X/Y readout and the pointer's
// tracking over the canvas.

#include <string>

#include "editor/editor_state.h"
#include "editor/region_pointer.h"
#include "editor/tile.h"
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
  for (int k = 0; k <= 40; ++k) {
    gfx::Line(51 + 5 * k, 21, 51 + 5 * k, 221);
    gfx::Line(51, 21 + 5 * k, 251, 21 + 5 * k);
  }
  // The centre of the tile face.
  gfx::SetColour(Blue);
  gfx::Line(161, 21, 161, 221);
  gfx::Line(51, 111, 251, 111);
  ToggleCursorMark();
}

void ToggleCursorMark() {
  const bool hide = pointer.pointerVisible && PointerNearCanvasOrReadout();
  if (hide) HidePointer();
  const int column = editor.cursorCell.column;
  const int row = editor.cursorCell.row;
  gfx::SetWriteMode(gfx::WriteMode::Xor);
  gfx::SetColour(Brown);
  gfx::Rectangle(51 + 5 * column, 21 + 5 * row, 56 + 5 * column, 26 + 5 * row);
  gfx::SetWriteMode(gfx::WriteMode::Copy);
  UpdateReadout(column, row);
  if (hide) ShowPointerForRegion();
}

void TrackPointerOnCanvas(PointerShape shape, int& x, int& y) {
  if (editor.snapCursor) {
    // One pixel right of and below the top-left pixel of the cell, so the
    // tip of the pointer sits inside the cell it acts on.
    x = x - x % 5 - 2;
    y = y - y % 5 - 2;
    if (x < 52) x = 53;
    if (y < 22) y = 23;
    if (x != pointer.previousPointer.x || y != pointer.previousPointer.y) MovePointer(x, y, shape);
  } else {
    MovePointer(x, y, shape);
  }
  UpdateReadout(CanvasColumnAt(x), CanvasRowAt(y));
}
