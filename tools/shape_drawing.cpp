#include "tools/shape_drawing.h"

#include "editor/editor_state.h"
#include "editor/screen_layout.h"
#include "platform/graphics/graphics.h"

void DrawInsidePreview(const std::function<void()>& draw) {
  gfx::SetViewport(PreviewLeft, PreviewTop, PreviewLeft + TileSize - 1, PreviewTop + TileSize - 1, true);
  draw();
  gfx::SetViewport(0, 0, editor.screenMaxX, editor.screenMaxY, false);
}
