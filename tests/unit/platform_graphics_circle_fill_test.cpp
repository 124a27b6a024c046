// The aspect-corrected circle and the flood fill.

#include <set>
#include <utility>

#include "tests/unit/platform_graphics_support.h"

namespace {

using graphics_test::CountPixels;
using graphics_test::Describe;
using graphics_test::GraphicsTest;
using graphics_test::InkBox;
using graphics_test::PixelAt;

TEST_F(GraphicsTest, CircleOfRadiusNineIsSixHighAndSymmetric) {
  gfx::SetColour(1);
  gfx::Circle(100, 100, 9);
  // One quadrant, worked out with the midpoint rule for radii 9 and 6.
  const std::set<std::pair<int, int>> quadrant = {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 5}, {5, 5},
                                                  {6, 4}, {7, 4}, {8, 3}, {8, 2}, {9, 1}, {9, 0}};
  std::set<std::pair<int, int>> expected;
  for (auto [dx, dy] : quadrant) {
    for (int sx : {-1, 1}) {
      for (int sy : {-1, 1}) expected.insert({100 + sx * dx, 100 + sy * dy});
    }
  }
  std::set<std::pair<int, int>> drawn;
  for (int y = 80; y <= 120; ++y) {
    for (int x = 80; x <= 120; ++x) {
      if (PixelAt(x, y) != 0) drawn.insert({x, y});
    }
  }
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(CountPixels(1), 44);
  EXPECT_EQ(Describe(InkBox()), "(91,94)-(109,106)");
}

TEST_F(GraphicsTest, LargeCirclesAreSymmetricAndKeepTheAspect) {
  for (int radius : {1, 2, 5, 40, 100, 170}) {
    gfx::ResetGraphics();
    gfx::Circle(320, 175, radius);
    const int vertical = radius * 7750 / 10000;
    EXPECT_EQ(Describe(InkBox()), Describe({320 - radius, 175 - vertical, 320 + radius, 175 + vertical}))
        << "radius " << radius;
    for (int y = 0; y < gfx::ScreenHeight; ++y) {
      for (int x = 0; x < gfx::ScreenWidth; ++x) {
        if (PixelAt(x, y) == 0) continue;
        ASSERT_NE(PixelAt(640 - x, y), 0) << radius << ": " << x << "," << y;
        ASSERT_NE(PixelAt(x, 350 - y), 0) << radius << ": " << x << "," << y;
      }
    }
  }
  gfx::ResetGraphics();
  gfx::Circle(10, 10, 0);
  EXPECT_EQ(CountPixels(15), 1);
  gfx::Circle(10, 20, -3);
  EXPECT_EQ(CountPixels(15), 1);
}

TEST_F(GraphicsTest, HugeCirclesOnlyTouchWhatCrossesTheScreen) {
  // Centred far to the left, the rightmost arc passes down column 320.
  gfx::Circle(320 - 1000000000, 175, 1000000000);
  EXPECT_EQ(CountPixels(15), gfx::ScreenHeight);
  EXPECT_EQ(Describe(InkBox()), "(320,0)-(320,349)");
  // Around the screen, never near it.
  gfx::ResetGraphics();
  gfx::Circle(320, 175, 2000000000);
  gfx::Circle(-2000000000, 2000000000, 5);
  EXPECT_TRUE(InkBox().empty());
}

TEST_F(GraphicsTest, CircleIsClippedByTheViewport) {
  gfx::SetViewport(2, 21, 41, 60, true);
  gfx::Circle(0, 0, 10);
  const graphics_test::Box box = InkBox();
  EXPECT_EQ(Describe(box), "(2,21)-(12,28)");
}

TEST_F(GraphicsTest, FloodFillStopsAtTheBorderColour) {
  gfx::SetColour(4);
  gfx::Rectangle(10, 10, 20, 20);
  gfx::SetFillStyle(gfx::FillPattern::Solid, 2);
  gfx::FloodFill(15, 15, 4);
  EXPECT_EQ(CountPixels(2), 9 * 9);
  EXPECT_EQ(PixelAt(11, 11), 2);
  EXPECT_EQ(PixelAt(19, 19), 2);
  EXPECT_EQ(CountPixels(4), 40);

  // Seeded on the border: nothing.
  gfx::FloodFill(10, 15, 4);
  EXPECT_EQ(CountPixels(2), 81);
}

TEST_F(GraphicsTest, FloodFillIsFourWayAndPassesOtherColours) {
  // A diagonal wall closes the corner for a 4-way fill although its pixels
  // only touch at their corners.
  gfx::SetViewport(0, 0, 10, 10, true);
  gfx::SetColour(4);
  gfx::Line(10, 0, 0, 10);
  gfx::PutPixel(2, 2, 9);  // another colour inside is filled over
  gfx::SetFillStyle(gfx::FillPattern::Solid, 2);
  gfx::FloodFill(0, 0, 4);
  EXPECT_EQ(CountPixels(2), 55);  // rows y = 0..9 hold 10 - y pixels
  EXPECT_EQ(PixelAt(2, 2), 2);
  EXPECT_EQ(PixelAt(10, 10), 0);
}

TEST_F(GraphicsTest, FloodFillStaysInsideTheViewport) {
  gfx::SetViewport(50, 60, 59, 64, true);
  gfx::SetFillStyle(gfx::FillPattern::Solid, 7);
  gfx::FloodFill(3, 3, 15);
  EXPECT_EQ(CountPixels(7), 50);
  EXPECT_EQ(Describe(InkBox()), "(50,60)-(59,64)");
  // A seed outside the viewport does nothing.
  gfx::FloodFill(20, 0, 15);
  EXPECT_EQ(CountPixels(7), 50);
}

TEST_F(GraphicsTest, FloodFillEndsWhateverTheFillLooksLike) {
  // Filling with the border colour itself, and with a pattern whose zero
  // bits leave pixels of the area's own colour behind.
  gfx::SetColour(4);
  gfx::Rectangle(0, 0, 30, 30);
  gfx::SetFillStyle(gfx::FillPattern::Solid, 4);
  gfx::FloodFill(5, 5, 4);
  EXPECT_EQ(CountPixels(4), 31 * 31);

  gfx::ResetGraphics();
  gfx::SetColour(4);
  gfx::Rectangle(0, 0, 30, 30);
  gfx::SetFillStyle(gfx::FillPattern::Interleave, 14);
  gfx::FloodFill(5, 5, 4);
  // Rows 1..29, columns 1..29: odd rows (0x33) light 14 columns, even
  // rows (0xCC) 15.
  EXPECT_EQ(CountPixels(14), 15 * 14 + 14 * 15);
  EXPECT_EQ(PixelAt(1, 1), 0);
  EXPECT_EQ(PixelAt(2, 1), 14);
  EXPECT_EQ(PixelAt(1, 2), 14);
}

TEST_F(GraphicsTest, FloodFillCoversAWholePageAndTheFilledToolIcon) {
  gfx::SetFillStyle(gfx::FillPattern::Solid, 5);
  gfx::FloodFill(320, 175, 15);
  EXPECT_EQ(CountPixels(5), gfx::ScreenWidth * gfx::ScreenHeight);

  gfx::ResetGraphics();
  gfx::SetColour(1);
  gfx::Circle(122, 262, 9);
  gfx::SetFillStyle(gfx::FillPattern::Solid, 1);
  gfx::FloodFill(122, 262, 1);
  EXPECT_EQ(Describe(InkBox()), "(113,256)-(131,268)");
  // Row by row from the centre the outline spans 9, 9, 8, 8, 7, 5, 3
  // columns each side; the fill takes everything between.
  EXPECT_EQ(CountPixels(1), 19 + 2 * (19 + 17 + 17 + 15 + 11 + 7));
  EXPECT_EQ(PixelAt(113, 257), 0);
}

}  // namespace
