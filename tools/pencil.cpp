// The Pencil: freehand painting of the cell under the pointer.

#include "tools/pencil.h"

#include "editor/editor_state.h"
#include "editor/region_pointer.h"
#include "editor/screen_layout.h"
#include "editor/tile.h"
#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "ui/pointer.h"

void PlotUnderPointer() {
  const int column = CanvasColumnAt(pointer.previousPointer.x);
  const int row = CanvasRowAt(pointer.previousPointer.y);
  const PointerHiddenForDrawing hidden;
  PlotCell(column, row, editor.currentColour, true);
  MarkTileModified();
}

void DrawPencilIcon(int left, int top) {
  // A scatter of dots, as a freehand stroke leaves them.
  constexpr int Dots[6][2] = {{5, 5}, {8, 6}, {11, 10}, {13, 12}, {15, 13}, {18, 15}};
  for (const auto& dot : Dots) gfx::PutPixel(left + dot[0], top + dot[1], Blue);
}
