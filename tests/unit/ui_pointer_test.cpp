// The rectangle hit test, the main screen's regions and the software
// pointer's drawing protocol.

#include <gtest/gtest.h>

#include <vector>

#include "app/program_state.h"
#include "editor/editor_state.h"
#include "editor/region_pointer.h"
#include "ui/pointer.h"
#include "editor/region_table.h"
#include "platform/graphics.h"

namespace {

TEST(HitRegion, BordersCountsAndOverlaps) {
  const Region table[] = {{10, 20, 30, 40}, {15, 25, 35, 45}};
  struct Case {
    int x, y, count, expected;
  };
  const Case cases[] = {
      {10, 30, 2, 1}, {20, 40, 2, 1}, {10, 40, 2, 1}, {20, 30, 2, 1},  // corners belong to it
      {9, 30, 2, 0},  {21, 31, 2, 0}, {12, 29, 2, 0}, {12, 41, 2, 0},  // just outside
      {17, 37, 2, 1},                                                  // overlap: lower number wins
      {22, 42, 2, 2}, {22, 42, 1, 0},                                  // only the first count entries
      {12, 32, 0, 0}, {12, 32, -1, 0},                                 // no entries at all
  };
  for (const Case& c : cases)
    EXPECT_EQ(HitRegion(c.x, c.y, c.count, table), c.expected) << c.x << "," << c.y << " count " << c.count;
}

TEST(HitRegion, MainScreenRegionBorders) {
  struct Case {
    int x, y, expected;
  };
  const Case cases[] = {
      // palette swatches; the inner frame lies outside
      {294, 25, 1}, {334, 248, 1}, {293, 25, 0}, {335, 100, 0}, {300, 24, 0}, {300, 249, 0},
      // canvas, x 51 included although it is a grid line
      {51, 22, 2}, {251, 221, 2}, {50, 100, 0}, {252, 100, 0}, {100, 21, 0}, {100, 222, 0},
      // menu bar titles and the gaps between them
      {0, 0, 3}, {49, 12, 3}, {50, 5, 0}, {51, 5, 0}, {52, 5, 4}, {105, 5, 4}, {106, 5, 0},
      {108, 5, 5}, {161, 5, 5}, {162, 5, 0}, {164, 5, 6}, {217, 5, 6}, {220, 5, 7}, {297, 5, 7},
      {298, 5, 0}, {299, 5, 0}, {300, 5, 22}, {353, 12, 22}, {354, 5, 0}, {355, 5, 0}, {356, 5, 8},
      {409, 12, 8}, {410, 5, 0}, {100, 13, 0},
      // tool buttons
      {10, 250, 9}, {34, 274, 9}, {35, 250, 10}, {59, 274, 10}, {210, 250, 17}, {234, 274, 17},
      {235, 260, 0}, {9, 260, 0}, {20, 249, 0}, {20, 275, 0},
      // undo slots
      {2, 71, 18}, {41, 110, 18}, {20, 111, 0}, {20, 121, 19}, {41, 160, 19}, {2, 171, 20},
      {41, 210, 20}, {20, 211, 0}, {1, 80, 0}, {42, 80, 0},
      // tile set panel
      {354, 20, 21}, {639, 325, 21}, {353, 100, 0}, {400, 19, 0}, {400, 326, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HitRegion(c.x, c.y, MainRegionCount, MainRegionTable), c.expected) << c.x << "," << c.y;
}

class PointerProtocol : public ::testing::Test {
 protected:
  void SetUp() override {
    gfx::ResetGraphics();
    ResetProgramState();
    ReservePointerBackground();
    // Drawn without a mouse, as a menu opened from the keyboard draws it.
    pointer.pointerForced = true;
    // A background where every pixel differs from its neighbours.
    for (int y = 80; y < 160; ++y)
      for (int x = 80; x < 160; ++x) gfx::PutPixel(x, y, 1 + (x * 7 + y * 3) % 15);
    background = Page();
  }
  void TearDown() override { ResetProgramState(); }

  static std::vector<std::uint8_t> Page() {
    const std::uint8_t* pixels = gfx::PagePixels(0);
    return {pixels, pixels + gfx::ScreenWidth * gfx::ScreenHeight};
  }
  int BackgroundAt(int x, int y) const { return background[static_cast<std::size_t>(y * gfx::ScreenWidth + x)]; }

  std::vector<std::uint8_t> background;
};

TEST_F(PointerProtocol, TransparentPixelsShowTheScreenBeneath) {
  for (PointerShape shape : {HandPointer, PointingPointer, ArrowPointer, WatchPointer, PencilPointer, FillPointer}) {
    ShowPointer(100, 100, shape);
    ASSERT_TRUE(pointer.pointerVisible);
    const std::uint8_t* image = PointerImage(shape);
    int drawn = 0;
    for (int row = 0; row < 16; ++row)
      for (int column = 0; column < 16; ++column) {
        const int colour = image[row * 16 + column];
        const int expected = colour != 0 ? colour : BackgroundAt(100 + column, 100 + row);
        EXPECT_EQ(gfx::GetPixel(100 + column, 100 + row), expected) << "shape " << shape;
        drawn += colour != 0;
      }
    EXPECT_GT(drawn, 20) << "shape " << shape;
    HidePointer();
    EXPECT_EQ(Page(), background) << "shape " << shape;
  }
}

TEST_F(PointerProtocol, HidingTwiceRestoresOnce) {
  ShowPointer(100, 100, ArrowPointer);
  HidePointer();
  EXPECT_FALSE(pointer.pointerVisible);
  // A command draws where the pointer was; a second hide must not put the
  // old background back over it.
  gfx::PutPixel(100, 100, 9);
  gfx::PutPixel(101, 101, 9);
  HidePointer();
  EXPECT_EQ(gfx::GetPixel(100, 100), 9);
  EXPECT_EQ(gfx::GetPixel(101, 101), 9);
}

TEST_F(PointerProtocol, MovingRestoresTheOldSpotAndShowingTwiceLeavesNoGhost) {
  ShowPointer(100, 100, HandPointer);
  MovePointer(106, 104, PointingPointer);
  ShowPointer(120, 90, WatchPointer);  // over a visible pointer
  HidePointer();
  EXPECT_EQ(Page(), background);
}

TEST_F(PointerProtocol, NothingIsDrawnWithoutMouseOrForcing) {
  pointer.pointerForced = false;
  ShowPointer(100, 100, HandPointer);
  MovePointer(110, 110, HandPointer);
  EXPECT_FALSE(pointer.pointerVisible);
  EXPECT_EQ(Page(), background);
}

TEST_F(PointerProtocol, ShowPointerForRegionPicksTheImage) {
  struct Case {
    int x, y;
    Tool tool;
    PointerShape shape;
  };
  const Case cases[] = {
      {100, 100, Tool::Pencil, ArrowPointer}, {100, 100, Tool::Fill, FillPointer},
      {100, 100, Tool::Text, PencilPointer},  {100, 100, Tool::Box, ArrowPointer},
      {300, 100, Tool::Fill, PointingPointer}, {260, 100, Tool::Fill, HandPointer},
  };
  for (const Case& c : cases) {
    editor.currentTool = c.tool;
    pointer.previousPointer.x = c.x;
    pointer.previousPointer.y = c.y;
    ShowPointerForRegion();
    const std::uint8_t* image = PointerImage(c.shape);
    for (int i = 0; i < 256; ++i) {
      const int x = c.x + i % 16, y = c.y + i / 16;
      if (image[i] != 0) {
        EXPECT_EQ(gfx::GetPixel(x, y), image[i]) << c.x << "," << c.y << " pixel " << i;
      }
    }
    HidePointer();
  }
}

}  // namespace
