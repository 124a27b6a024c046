// Lines, rectangles, bars and the write mode.

#include <climits>
#include <set>
#include <utility>
#include <vector>

#include "tests/unit/platform_graphics_support.h"

namespace {

using graphics_test::CountPixels;
using graphics_test::GraphicsTest;
using graphics_test::PixelAt;
using Points = std::set<std::pair<int, int>>;

Points InkPoints(int page = 0) {
  Points points;
  for (int y = 0; y < gfx::ScreenHeight; ++y) {
    for (int x = 0; x < gfx::ScreenWidth; ++x) {
      if (PixelAt(x, y, page) != 0) points.insert({x, y});
    }
  }
  return points;
}

struct LineCase {
  int x1, y1, x2, y2;
  Points expected;
};

TEST_F(GraphicsTest, LinesIncludeBothEndsAndStepToTheNearestPixel) {
  const std::vector<LineCase> cases = {
      {5, 5, 5, 5, {{5, 5}}},
      {10, 10, 14, 10, {{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}}},
      {2, 3, 2, 6, {{2, 3}, {2, 4}, {2, 5}, {2, 6}}},
      {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      // Slope 1/2: half-way rows round towards the end point.
      {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
      // The same line given backwards covers the same pixels.
      {4, 2, 0, 0, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
      {0, 2, 4, 0, {{0, 2}, {1, 1}, {2, 1}, {3, 0}, {4, 0}}},
      // Steep: one pixel per row.
      {7, 0, 8, 3, {{7, 0}, {7, 1}, {8, 2}, {8, 3}}},
  };
  for (const LineCase& c : cases) {
    gfx::ResetGraphics();
    gfx::SetColour(9);
    gfx::Line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(InkPoints(), c.expected) << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
    EXPECT_EQ(CountPixels(9), static_cast<int>(c.expected.size()));
  }
}

TEST_F(GraphicsTest, FarOutLinesAreClippedToTheSamePixelsAsTheWholeLine) {
  gfx::SetColour(3);
  gfx::Line(-1000000, 175, 1000000, 175);
  EXPECT_EQ(CountPixels(3), gfx::ScreenWidth);
  EXPECT_EQ(PixelAt(0, 175), 3);
  EXPECT_EQ(PixelAt(639, 175), 3);

  // A 45-degree line across the whole int range still lands on x == y.
  gfx::ResetGraphics();
  gfx::Line(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  Points diagonal;
  for (int i = 0; i < gfx::ScreenHeight; ++i) diagonal.insert({i, i});
  EXPECT_EQ(InkPoints(), diagonal);

  // Two million rows for one column of travel: the column changes exactly
  // half-way, which is row 0.
  gfx::ResetGraphics();
  gfx::Line(0, -1000000, 1, 1000000);
  EXPECT_EQ(CountPixels(15), gfx::ScreenHeight);
  EXPECT_EQ(PixelAt(1, 0), 15);
  EXPECT_EQ(PixelAt(1, 349), 15);
  EXPECT_EQ(PixelAt(0, 0), 0);

  // Entirely off the page: nothing.
  gfx::ResetGraphics();
  gfx::Line(-5, -5, -1000000, 1000000);
  gfx::Line(INT_MAX, 0, INT_MAX, 100);
  gfx::Rectangle(INT_MIN, INT_MIN, -1, -1);
  gfx::Bar(700, 400, INT_MAX, INT_MAX);
  EXPECT_EQ(CountPixels(0), gfx::ScreenWidth * gfx::ScreenHeight);
}

TEST_F(GraphicsTest, RectanglesIncludeBothCornersInAnyOrder) {
  gfx::SetColour(6);
  gfx::Rectangle(30, 40, 10, 20);
  EXPECT_EQ(PixelAt(10, 20), 6);
  EXPECT_EQ(PixelAt(30, 20), 6);
  EXPECT_EQ(PixelAt(10, 40), 6);
  EXPECT_EQ(PixelAt(30, 40), 6);
  EXPECT_EQ(PixelAt(11, 21), 0);
  EXPECT_EQ(CountPixels(6), 2 * 21 + 2 * 19);
}

TEST_F(GraphicsTest, XorFlipsEveryOutlinePixelOnceAndTwiceRestores) {
  gfx::SetFillStyle(gfx::FillPattern::Solid, 5);
  gfx::Bar(0, 0, 99, 99);
  gfx::SetWriteMode(gfx::WriteMode::Xor);
  gfx::SetColour(3);

  gfx::Rectangle(10, 10, 20, 15);
  EXPECT_EQ(PixelAt(10, 10), 5 ^ 3);  // corners flip once, like the rest
  EXPECT_EQ(PixelAt(20, 15), 5 ^ 3);
  EXPECT_EQ(PixelAt(15, 10), 5 ^ 3);
  EXPECT_EQ(PixelAt(10, 12), 5 ^ 3);
  EXPECT_EQ(PixelAt(15, 12), 5);
  EXPECT_EQ(CountPixels(5 ^ 3), 2 * 11 + 2 * 4);

  // Degenerate rectangles: a dot, a row, a column.
  gfx::Rectangle(50, 50, 50, 50);
  gfx::Rectangle(60, 50, 64, 50);
  gfx::Rectangle(70, 50, 70, 51);
  EXPECT_EQ(PixelAt(50, 50), 5 ^ 3);
  EXPECT_EQ(PixelAt(62, 50), 5 ^ 3);
  EXPECT_EQ(PixelAt(70, 51), 5 ^ 3);
  EXPECT_EQ(CountPixels(5 ^ 3), 30 + 1 + 5 + 2);

  gfx::Line(0, 0, 99, 37);
  gfx::Line(90, 5, 10, 85);
  // Second pass of everything restores the screen exactly.
  gfx::Line(0, 0, 99, 37);
  gfx::Line(90, 5, 10, 85);
  gfx::Rectangle(10, 10, 20, 15);
  gfx::Rectangle(50, 50, 50, 50);
  gfx::Rectangle(60, 50, 64, 50);
  gfx::Rectangle(70, 50, 70, 51);
  EXPECT_EQ(CountPixels(5), 100 * 100);
}

TEST_F(GraphicsTest, PixelsBarsAndTextCopyEvenInXorMode) {
  gfx::SetWriteMode(gfx::WriteMode::Xor);
  gfx::PutPixel(1, 1, 12);
  gfx::PutPixel(1, 1, 12);
  EXPECT_EQ(PixelAt(1, 1), 12);
  gfx::SetFillStyle(gfx::FillPattern::Solid, 4);
  gfx::Bar(10, 10, 12, 12);
  gfx::Bar(10, 10, 12, 12);
  EXPECT_EQ(CountPixels(4), 9);
  gfx::SetColour(2);
  gfx::OutTextXY(100, 100, "\xDB");
  gfx::OutTextXY(100, 100, "\xDB");
  EXPECT_EQ(CountPixels(2), 64);
}

TEST_F(GraphicsTest, BarFillsWithoutOutlineAndBar3DOutlinesInTheCurrentColour) {
  gfx::SetColour(4);
  gfx::SetFillStyle(gfx::FillPattern::Solid, 2);
  gfx::Bar(12, 11, 10, 10);
  EXPECT_EQ(CountPixels(2), 6);
  EXPECT_EQ(CountPixels(4), 0);

  gfx::Bar3D(20, 10, 24, 13);
  EXPECT_EQ(PixelAt(20, 10), 4);
  EXPECT_EQ(PixelAt(24, 13), 4);
  EXPECT_EQ(PixelAt(22, 10), 4);
  EXPECT_EQ(PixelAt(21, 11), 2);
  EXPECT_EQ(PixelAt(23, 12), 2);
  EXPECT_EQ(CountPixels(4), 14);
  EXPECT_EQ(CountPixels(2), 6 + 6);

  // The empty style fills with colour 0 whatever its colour.
  gfx::SetFillStyle(gfx::FillPattern::Empty, 9);
  gfx::Bar(0, 0, 100, 100);
  EXPECT_EQ(CountPixels(0), gfx::ScreenWidth * gfx::ScreenHeight);
}

TEST_F(GraphicsTest, InterleavePatternIsAnchoredToThePage) {
  // Rows alternate CC and 33: bit 1 gives the fill colour, bit 0 colour 0.
  gfx::SetViewport(3, 1, 639, 349, true);
  gfx::SetFillStyle(gfx::FillPattern::Interleave, 7);
  gfx::Bar(0, 0, 7, 1);  // page columns 3..10, rows 1..2
  auto row = [](int y) {
    std::string text;
    for (int x = 3; x <= 10; ++x) text += static_cast<char>('0' + PixelAt(x, y));
    return text;
  };
  EXPECT_EQ(row(1), "70077007");  // 0x33
  EXPECT_EQ(row(2), "07700770");  // 0xCC
  EXPECT_EQ(CountPixels(7), 8);
}

TEST_F(GraphicsTest, ViewportMovesTheOriginAndClipsWhenAsked) {
  gfx::SetViewport(100, 100, 199, 199, true);
  gfx::Line(-50, 50, 150, 50);
  EXPECT_EQ(CountPixels(15), 100);
  EXPECT_EQ(PixelAt(100, 150), 15);
  EXPECT_EQ(PixelAt(199, 150), 15);
  EXPECT_EQ(PixelAt(99, 150), 0);

  gfx::ResetGraphics();
  gfx::SetViewport(100, 100, 199, 199, false);
  gfx::Line(-50, 50, 150, 50);
  EXPECT_EQ(CountPixels(15), 201);
  EXPECT_EQ(PixelAt(50, 150), 15);
  EXPECT_EQ(PixelAt(250, 150), 15);
  // Unclipped drawing still ends at the page.
  gfx::Line(-1000, 0, 1000, 0);
  EXPECT_EQ(PixelAt(639, 100), 15);
  EXPECT_EQ(gfx::GetPixel(-100, 0), 15);  // viewport-relative reads
  EXPECT_EQ(gfx::GetPixel(-100, 1), 0);
  EXPECT_EQ(gfx::GetPixel(-101, 0), 0);  // off the page reads as 0

  // A viewport off the screen is refused; the old one stays.
  gfx::SetViewport(-1, 0, 10, 10, true);
  gfx::SetViewport(10, 10, 5, 5, true);
  gfx::PutPixel(0, 0, 9);
  EXPECT_EQ(PixelAt(100, 100), 9);
}

TEST_F(GraphicsTest, DrawingOnPageOneLeavesPageZeroAlone) {
  gfx::SetActivePage(1);
  gfx::SetFillStyle(gfx::FillPattern::Solid, 3);
  gfx::Bar(0, 0, 50, 50);
  gfx::Line(0, 0, 639, 349);
  gfx::Circle(300, 100, 40);
  gfx::FloodFill(300, 100, 15);
  gfx::OutTextXY(400, 200, "page");
  gfx::PutImage(500, 300, gfx::GetImage(0, 0, 20, 20));
  EXPECT_EQ(CountPixels(0, 0), gfx::ScreenWidth * gfx::ScreenHeight);
  EXPECT_GT(CountPixels(3, 1), 51 * 51);
  EXPECT_EQ(gfx::GetPixel(10, 10), 3);  // reads come from the active page
  gfx::SetActivePage(0);
  EXPECT_EQ(gfx::GetPixel(10, 10), 0);
}

}  // namespace
