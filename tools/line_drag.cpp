// The Line tool: a rubber-band line from the press to the pointer, then a
// solid line in the current colour into the tile.

#include "tools/line_drag.h"

#include "editor/canvas.h"
#include "editor/editor_state.h"
#include "editor/tile.h"
#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "tools/drag_frame.h"
#include "tools/rubber_band.h"
#include "tools/shape_drawing.h"

void LineDrag() {
  Drag drag = BeginDrag(LineAndBoxDragLimits, editor.snapCursor);
  XorLine(drag.startX, drag.startY, drag.startX, drag.startY, White);
  int oldX = 0;
  int oldY = 0;
  while (FollowDrag(drag, oldX, oldY)) {
    XorLine(drag.startX, drag.startY, oldX, oldY, White);
    XorLine(drag.startX, drag.startY, drag.x, drag.y, White);
  }
  // The grid redraw and the canvas rebuild would paint over the last band
  // on the canvas, but an unsnapped pointer may stand just right of or
  // below the canvas, where nothing else would remove it.
  XorLine(drag.startX, drag.startY, drag.x, drag.y, White);
  DrawCanvasGrid();
  gfx::SetColour(editor.currentColour);
  gfx::SetLineStyleSolid();
  const int x0 = DragTileColumn(drag.startX);
  const int y0 = DragTileRow(drag.startY);
  const int x1 = DragTileColumn(drag.x);
  const int y1 = DragTileRow(drag.y);
  DrawInsidePreview([&] { gfx::Line(x1, y1, x0, y0); });
  RedrawCanvasFromPreview();
  FinishDrag();
}

void DrawLineIcon(int left, int top) {
  gfx::SetColour(Blue);
  gfx::Line(left + 3, top + 3, left + 21, top + 21);
}
