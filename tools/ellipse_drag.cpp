// The ellipse tools: a ring of 36 dots follows the pointer while the
// button is held, then an aspect-corrected circle (an ellipse in tile
// pixels) is drawn into the tile, filled if asked.

#include "tools/ellipse_drag.h"

#include "editor/canvas.h"
#include "editor/editor_state.h"
#include "editor/tile.h"
#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "tools/drag_frame.h"
#include "tools/ellipse_math.h"
#include "tools/rubber_band.h"
#include "tools/shape_drawing.h"

void EllipseDrag(bool filled) {
  // The dots are drawn in the current colour, so it is white for the drag.
  const int colour = editor.currentColour;
  editor.currentColour = White;
  Drag drag = BeginDrag(EllipseDragLimits, false);  // the ellipse never snaps
  gfx::SetLineStyleSolid();
  const auto aspectX = static_cast<std::int32_t>(editor.aspectX);
  const auto aspectY = static_cast<std::int32_t>(editor.aspectY);

  EllipseSpan span;
  int radius = 0;
  int oldX = 0;
  int oldY = 0;
  while (FollowDrag(drag, oldX, oldY)) {
    XorCircleDots(drag.startX, drag.startY, radius);
    span = MeasureEllipseSpan(drag.startX, drag.startY, drag.x, drag.y, aspectX, aspectY);
    radius = RubberBandRadius(span);
    XorCircleDots(drag.startX, drag.startY, radius);
  }
  XorCircleDots(drag.startX, drag.startY, radius);
  editor.currentColour = colour;

  DrawCanvasGrid();
  gfx::SetColour(editor.currentColour);
  const int cx = DragTileColumn(drag.startX);
  const int cy = DragTileRow(drag.startY);
  const int tileRadius = TileRadius(span);
  DrawInsidePreview([&] {
    gfx::Circle(cx, cy, tileRadius);
    if (filled) {
      gfx::SetFillStyle(gfx::FillPattern::Solid, editor.currentColour);
      gfx::FloodFill(cx, cy, editor.currentColour);
    }
  });
  RedrawCanvasFromPreview();
  FinishDrag();
}

void DrawEllipseIcon(int left, int top) {
  gfx::SetColour(Blue);
  gfx::Circle(left + 12, top + 12, 9);
}

void DrawFilledEllipseIcon(int left, int top) {
  DrawEllipseIcon(left, top);
  gfx::SetFillStyle(gfx::FillPattern::Solid, Blue);
  gfx::FloodFill(left + 12, top + 12, Blue);
}
