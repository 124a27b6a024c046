// The drag tools in-process, where the mouse can report a move and the
// release of the button in one read, as a real mouse does when it is let go
// in mid-motion.

#include <gtest/gtest.h>

#include "editor/editor_state.h"
#include "editor/screen_layout.h"
#include "editor/tile.h"
#include "platform/graphics/graphics.h"
#include "platform/input/mouse.h"
#include "tests/unit/ui_session.h"
#include "tools/box_drag.h"
#include "tools/ellipse_drag.h"
#include "tools/line_drag.h"
#include "ui/pointer.h"

namespace {

// A light grey tile, the button held at the press (x, y), and the mouse
// already let go at (releaseX, releaseY): the drag's first read sees both.
void PressAndLetGoElsewhere(int x, int y, int releaseX, int releaseY) {
  ResetEditorState();
  editor.snapCursor = false;
  editor.currentColour = 4;
  gfx::SetFillStyle(gfx::FillPattern::Solid, 7);
  gfx::Bar(PreviewLeft, PreviewTop, PreviewLeft + TileSize - 1, PreviewTop + TileSize - 1);
  pointer.previousPointer.x = x;
  pointer.previousPointer.y = y;
  pointer.previousPointer.buttons = 1;
  mouse::HostMoved(releaseX, releaseY);
  mouse::HostButtons(0);
}

TEST(DragRelease, TheShapeEndsWhereTheButtonWasLetGo) {
  // The press maps to tile (10, 10), the release to (20, 10) and (20, 14).
  {
    uitest::UiSession session("wait 1\n");
    PressAndLetGoElsewhere(103, 73, 153, 73);
    LineDrag();
    for (int c = 8; c <= 22; ++c) EXPECT_EQ(GetTilePixel(c, 10), c >= 10 && c <= 20 ? 4 : 7) << "line, column " << c;
  }
  {
    uitest::UiSession session("wait 1\n");
    PressAndLetGoElsewhere(103, 73, 153, 93);
    BoxDrag(BoxMode::Filled);
    for (int c = 8; c <= 22; ++c)
      for (int r = 8; r <= 16; ++r)
        EXPECT_EQ(GetTilePixel(c, r), c >= 10 && c <= 20 && r >= 10 && r <= 14 ? 4 : 7) << "box, " << c << "," << r;
  }
  {
    // 50 pixels right of the centre: horizontal radius 10 around (10, 10).
    uitest::UiSession session("wait 1\n");
    PressAndLetGoElsewhere(103, 73, 153, 73);
    EllipseDrag(false);
    EXPECT_EQ(GetTilePixel(20, 10), 4);
    EXPECT_EQ(GetTilePixel(0, 10), 4);
    EXPECT_EQ(GetTilePixel(10, 10), 7);
  }
}

}  // namespace
