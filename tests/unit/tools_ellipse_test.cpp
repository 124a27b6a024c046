// The ellipse tool's arithmetic: the aspect scaling of vertical distances,
// the rubber-band and tile radii, and the ring of dots.

#include <gtest/gtest.h>

#include "tools/ellipse_math.h"

namespace {

constexpr std::int32_t AspectX = 7750;
constexpr std::int32_t AspectY = 10000;

TEST(EllipseMath, RadiiOfTheWorkedExamples) {
  EXPECT_EQ(ScaleVertical(100, AspectX, AspectY), 129);
  EXPECT_EQ(ScaleVertical(150, AspectX, AspectY), 193);

  struct Case {
    int x0, y0, x, y;
    int band, tile, vertical;
  };
  const Case cases[] = {
      {100, 100, 150, 100, 50, 10, 7},  // 50 pixels right of the centre
      {100, 100, 50, 100, 50, 10, 7},   // and left
      {100, 100, 100, 150, 64, 12, 9},  // 50 pixels down: B = 64 squared
      {100, 100, 100, 100, 0, 0, 0},    // no movement: radius 0
      {100, 100, 107, 106, 10, 1, 0},   // a and b shrink to 1 each before they combine
      {120, 60, 150, 100, 60, 12, 9},   // A = 900, B = 52 squared: sqrt(36 + 100)
  };
  for (const Case& c : cases) {
    const EllipseSpan span = MeasureEllipseSpan(c.x0, c.y0, c.x, c.y, AspectX, AspectY);
    EXPECT_EQ(RubberBandRadius(span), c.band) << c.x << "," << c.y;
    EXPECT_EQ(TileRadius(span), c.tile) << c.x << "," << c.y;
    EXPECT_EQ(VerticalRadius(TileRadius(span), AspectX, AspectY), c.vertical) << c.x << "," << c.y;
  }
}

TEST(EllipseMath, NearestRoundsHalvesAwayFromZero) {
  EXPECT_EQ(Nearest(2.5), 3);
  EXPECT_EQ(Nearest(-2.5), -3);
  EXPECT_EQ(Nearest(2.49), 2);
  EXPECT_EQ(Nearest(-0.4), 0);
}

TEST(EllipseMath, DotsGoAroundTheCentreFromStraightBelow) {
  EXPECT_EQ(CircleDotPositions(100, 100, 0, AspectX, AspectY).count, 0);

  const CircleDots dots = CircleDotPositions(100, 100, 40, AspectX, AspectY);
  ASSERT_EQ(dots.count, 36);
  EXPECT_EQ(dots.dots[0], (ScreenPoint{100, 131}));  // 40 * 0.775 = 31 below
  EXPECT_EQ(dots.dots[9], (ScreenPoint{140, 100}));  // 90 degrees: right
  EXPECT_EQ(dots.dots[18], (ScreenPoint{100, 69}));  // above, truncated toward zero
  EXPECT_EQ(dots.dots[27], (ScreenPoint{60, 100}));  // left
  for (int i = 1; i < 18; ++i) {
    // Mirror images about the vertical axis.
    EXPECT_EQ(dots.dots[i].x - 100, 100 - dots.dots[36 - i].x) << i;
    EXPECT_EQ(dots.dots[i].y, dots.dots[36 - i].y) << i;
  }
}

}  // namespace
