// The Fill tool: floods the 4-connected area of one colour around a seed
// with the current colour, on the tile face only.

#include "tools/fill.h"

#include "editor/editor_state.h"
#include "editor/region_pointer.h"
#include "editor/screen_layout.h"
#include "editor/tile.h"
#include "editor/undo.h"
#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "tools/seed_fill.h"
#include "ui/pointer.h"

namespace {

// The TileFace in screen coordinates of the PreviewArea.
constexpr FillWindow FaceWindow{PreviewLeft + FaceFirstColumn, PreviewLeft + FaceLastColumn, PreviewTop + FaceFirstRow,
                                PreviewTop + FaceLastRow};

void ReportStackFull() {
  gfx::SetColour(Red);
  gfx::OutTextXY(150, 30, "STACK OVERFLOW");
}

}  // namespace

void FillAt(bool fromCursor) {
  int x = 0;
  int y = 0;
  if (fromCursor) {
    x = PreviewLeft + editor.cursorCell.column;
    y = PreviewTop + editor.cursorCell.row;
  } else {
    // The pencil's cell mapping, not the shape tools'.
    x = PreviewLeft + CanvasColumnAt(pointer.previousPointer.x);
    y = PreviewTop + CanvasRowAt(pointer.previousPointer.y);
  }
  if (x < FaceWindow.left || x > FaceWindow.right || y < FaceWindow.top || y > FaceWindow.bottom) return;
  const int oldColour = gfx::GetPixel(x, y);
  if (oldColour == editor.currentColour) return;

  const PointerHiddenForDrawing hidden;
  TakeUndoSnapshot();
  const FillSurface screen{
      [](int px, int py) { return gfx::GetPixel(px, py); },
      [](int px, int py, int colour) { gfx::PutPixel(px, py, colour); },
      ReportStackFull,
  };
  SeedFill(screen, FaceWindow, x, y, oldColour, editor.currentColour);
  RedrawCanvasFromPreview();
  MarkTileModified();
}

void DrawFillIcon(int left, int top) {
  // The word spelt in two lines.
  gfx::SetColour(Black);
  gfx::OutTextXY(left + 5, top + 13, "F");
  gfx::OutTextXY(left + 14, top + 13, "I");
  gfx::OutTextXY(left + 5, top + 21, "LL");
}
