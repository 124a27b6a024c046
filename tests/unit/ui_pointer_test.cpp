// The rectangle hit test and the software pointer's drawing protocol.

#include <gtest/gtest.h>

#include <vector>

#include "app/program_state.h"
#include "platform/graphics/graphics.h"
#include "ui/pointer.h"
#include "ui/pointer_images.h"

namespace {

TEST(HitRegion, BordersCountsAndOverlaps) {
  const Region table[] = {{10, 20, 30, 40}, {15, 25, 35, 45}};
  struct Case {
    int x, y, count, expected;
  };
  const Case cases[] = {
      {10, 30, 2, 1}, {20, 40, 2, 1},  {10, 40, 2, 1}, {20, 30, 2, 1},  // corners belong to it
      {9, 30, 2, 0},  {21, 31, 2, 0},  {12, 29, 2, 0}, {12, 41, 2, 0},  // just outside
      {17, 37, 2, 1},                                                   // overlap: lower number wins
      {22, 42, 2, 2}, {22, 42, 1, 0},                                   // only the first count entries
      {12, 32, 0, 0}, {12, 32, -1, 0},                                  // no entries at all
  };
  for (const Case& c : cases)
    EXPECT_EQ(HitRegion(c.x, c.y, c.count, table), c.expected) << c.x << "," << c.y << " count " << c.count;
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

// A box opened from a menu, both steered without a mouse: the box's end
// hides the pointer but leaves it forced for the menu; the menu's end puts
// the screen back and the forcing off.
TEST_F(PointerProtocol, ForcedPointerScopesNestAndHideWhatNoMouseShows) {
  pointer.pointerForced = false;
  {
    const ForcedPointer menu;
    ShowPointer(100, 100, PointingPointer);
    {
      const ForcedPointer box;
      MovePointer(110, 104, PointingPointer);
      EXPECT_TRUE(pointer.pointerVisible);
    }
    EXPECT_TRUE(pointer.pointerForced);
    EXPECT_FALSE(pointer.pointerVisible);
    ShowPointer(120, 90, PointingPointer);
  }
  EXPECT_FALSE(pointer.pointerForced);
  EXPECT_FALSE(pointer.pointerVisible);
  EXPECT_EQ(Page(), background);

  // With a mouse the pointer stays where it is when the scope ends.
  pointer.mousePresent = true;
  {
    const ForcedPointer box;
    ShowPointer(100, 100, PointingPointer);
  }
  EXPECT_FALSE(pointer.pointerForced);
  EXPECT_TRUE(pointer.pointerVisible);
}

TEST_F(PointerProtocol, NothingIsDrawnWithoutMouseOrForcing) {
  pointer.pointerForced = false;
  ShowPointer(100, 100, HandPointer);
  MovePointer(110, 110, HandPointer);
  EXPECT_FALSE(pointer.pointerVisible);
  EXPECT_EQ(Page(), background);
}

}  // namespace
