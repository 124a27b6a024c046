// The box tools (outline, filled) and the rectangle of colour replacement:
// a rubber-band rectangle from the press to the pointer.

#include "tools/box_drag.h"

#include <algorithm>

#include "editor/canvas.h"
#include "editor/editor_state.h"
#include "editor/tile.h"
#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "tools/drag_frame.h"
#include "tools/recolour.h"
#include "tools/rubber_band.h"
#include "tools/shape_drawing.h"

namespace {

void XorBox(int x0, int y0, int x, int y) {
  XorLine(x0, y0, x, y0, White);
  XorLine(x0, y0, x0, y, White);
  XorLine(x, y0, x, y, White);
  XorLine(x, y, x0, y, White);
}

}  // namespace

void BoxDrag(BoxMode mode) {
  Drag drag = BeginDrag(LineAndBoxDragLimits, editor.snapCursor);
  XorLine(drag.startX, drag.startY, drag.startX, drag.startY, White);
  int oldX = 0;
  int oldY = 0;
  while (FollowDrag(drag, oldX, oldY)) {
    XorBox(drag.startX, drag.startY, oldX, oldY);
    XorBox(drag.startX, drag.startY, drag.x, drag.y);
  }
  // The corners of a band cancel out (each lies on two of its lines), so
  // the dot drawn at the press stays lit through the drag and marks the
  // fixed corner; it lies on the canvas, which is rebuilt below.
  XorBox(drag.startX, drag.startY, drag.x, drag.y);
  DrawCanvasGrid();
  const int x0 = DragTileColumn(drag.startX);
  const int y0 = DragTileRow(drag.startY);
  const int x1 = DragTileColumn(drag.x);
  const int y1 = DragTileRow(drag.y);
  if (mode == BoxMode::Recolour) {
    RecolourRectangle(x0, y0, x1, y1);
  } else {
    gfx::SetColour(editor.currentColour);
    gfx::SetLineStyleSolid();
    gfx::SetFillStyle(gfx::FillPattern::Solid, editor.currentColour);
    DrawInsidePreview([&] {
      const int left = std::min(x0, x1);
      const int right = std::max(x0, x1);
      const int top = std::min(y0, y1);
      const int bottom = std::max(y0, y1);
      if (mode == BoxMode::Filled)
        gfx::Bar(left, top, right, bottom);
      else
        gfx::Rectangle(left, top, right, bottom);
    });
    RedrawCanvasFromPreview();
  }
  FinishDrag();
}

void DrawBoxIcon(int left, int top) {
  gfx::SetColour(Blue);
  gfx::Rectangle(left + 4, top + 4, left + 19, top + 20);
}

void DrawFilledBoxIcon(int left, int top) {
  gfx::SetFillStyle(gfx::FillPattern::Solid, Blue);
  gfx::Bar(left + 4, top + 4, left + 19, top + 20);
}
