// Where the screen lies in the window: its place at every window size, the
// pointer's way back to screen pixels, and the window's first size.

#include <gtest/gtest.h>

#include "platform/host/shared/display_geometry.h"

namespace {

TEST(DisplayGeometry, ScreenPlacedWithItsShapeAndCentred) {
  struct Case {
    int w, h;
    bool square;
    display::Placement p;
  };
  const Case cases[] = {
      {640, 480, false, {0, 0, 640, 480}},
      {1920, 1080, false, {240, 0, 1440, 1080}},
      {1000, 1000, false, {0, 125, 1000, 750}},
      {640, 350, true, {0, 0, 640, 350}},
      {1920, 1080, true, {0, 15, 1920, 1050}},
      {933, 700, false, {0, 0, 933, 700}},
      {0, 0, false, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    const display::Placement p = display::PlaceScreen(c.w, c.h, c.square);
    EXPECT_EQ(p.x, c.p.x) << c.w << "x" << c.h;
    EXPECT_EQ(p.y, c.p.y) << c.w << "x" << c.h;
    EXPECT_EQ(p.width, c.p.width) << c.w << "x" << c.h;
    EXPECT_EQ(p.height, c.p.height) << c.w << "x" << c.h;
  }
}

TEST(DisplayGeometry, PointerMapsBackToTheSamePixelAtEverySize) {
  for (bool square : {false, true}) {
    for (int w = 640; w <= 2600; w += 97) {
      const display::Placement p = display::PlaceScreen(w, w, square);
      if (p.width < 640 || p.height < 350) continue;
      for (int x = 0; x < 640; ++x) {
        int wx, wy, sx, sy;
        display::ScreenToWindow(p, x, x % 350, wx, wy);
        display::WindowToScreen(p, wx, wy, sx, sy);
        ASSERT_EQ(sx, x) << "width " << w << " square " << square;
        ASSERT_EQ(sy, x % 350) << "width " << w << " square " << square;
      }
    }
  }
  // The bars and beyond clamp to the screen's edges.
  const display::Placement p = display::PlaceScreen(1920, 1080, false);
  int x, y;
  display::WindowToScreen(p, 10, -5, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  display::WindowToScreen(p, 1900, 5000, x, y);
  EXPECT_EQ(x, 639);
  EXPECT_EQ(y, 349);
  display::WindowToScreen(p, 240 + 720, 540, x, y);  // the middle of the screen
  EXPECT_EQ(x, 320);
  EXPECT_EQ(y, 175);
}

TEST(DisplayGeometry, DefaultWindowSizeOnCommonDesktops) {
  struct Case {
    int usableW, usableH;
    bool square;
    int w, h;
  };
  const Case cases[] = {
      {1920, 1050, false, 933, 700}, {2560, 1400, false, 1400, 1050}, {1366, 728, false, 640, 480},
      {1920, 1050, true, 1280, 700}, {3840, 2100, false, 2333, 1750}, {0, 0, false, 933, 700},
      {800, 1200, false, 640, 480},  {1366, 728, true, 640, 350},
  };
  for (const Case& c : cases) {
    int w = 0, h = 0;
    display::DefaultWindowSize(c.usableW, c.usableH, c.square, w, h);
    EXPECT_EQ(w, c.w) << c.usableW << "x" << c.usableH;
    EXPECT_EQ(h, c.h) << c.usableW << "x" << c.usableH;
  }
}

// The smallest window shows every pixel: 640 columns, and 350 rows with
// square pixels or 480 in the 4:3 shape; and the window opens no smaller.
TEST(DisplayGeometry, MinimumSizeShowsEveryPixel) {
  for (bool square : {false, true}) {
    int w = 0, h = 0;
    display::MinimumWindowSize(square, w, h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, square ? 350 : 480);
    const display::Placement p = display::PlaceScreen(w, h, square);
    EXPECT_GE(p.width, 640);
    EXPECT_GE(p.height, 350);
    for (bool whole : {false, true}) {
      int dw = 0, dh = 0;
      display::DefaultWindowSize(300, 200, square, dw, dh, whole);
      EXPECT_GE(dw, w);
      EXPECT_GE(dh, h);
    }
  }
}

// With integer scaling every screen pixel is the same whole number of
// window pixels across and down, the largest that fits, in the screen's
// shape; full screen or not, only the window's size counts.
TEST(DisplayGeometry, IntegerScaleGivesWholeWindowPixelsPerScreenPixel) {
  struct Case {
    int w, h;
    bool square;
    int across, down;
  };
  const Case cases[] = {
      {933, 700, false, 1, 1},   {1280, 1050, false, 2, 3}, {1920, 1080, false, 2, 3}, {1920, 1400, false, 3, 4},
      {3840, 2160, false, 4, 5}, {1280, 1024, true, 2, 2},  {1920, 1080, true, 3, 3},  {640, 480, false, 1, 1},
      {3000, 700, false, 1, 1},  {1279, 2000, true, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.square ? " square" : ""));
    int across = 0, down = 0;
    display::WholeScale(c.w, c.h, c.square, across, down);
    EXPECT_EQ(across, c.across);
    EXPECT_EQ(down, c.down);
    const display::Placement p = display::PlaceScreen(c.w, c.h, c.square, true);
    EXPECT_EQ(p.width, 640 * c.across);
    EXPECT_EQ(p.height, 350 * c.down);
    EXPECT_EQ(p.x, (c.w - p.width) / 2);
    EXPECT_EQ(p.y, (c.h - p.height) / 2);
    // Every screen pixel maps back from each window pixel it covers.
    for (int x : {0, 1, 319, 639}) {
      int sx = -1, sy = -1;
      display::WindowToScreen(p, p.x + x * c.across, p.y + 10 * c.down, sx, sy);
      EXPECT_EQ(sx, x);
      display::WindowToScreen(p, p.x + x * c.across + c.across - 1, p.y + 10 * c.down + c.down - 1, sx, sy);
      EXPECT_EQ(sx, x);
      EXPECT_EQ(sy, 10);
    }
  }
  // A window too small for 1:1 is fitted as without integer scaling.
  int across = -1, down = -1;
  display::WholeScale(600, 300, true, across, down);
  EXPECT_EQ(across, 0);
  const display::Placement fitted = display::PlaceScreen(600, 300, true, true);
  const display::Placement plain = display::PlaceScreen(600, 300, true);
  EXPECT_EQ(fitted.width, plain.width);
  EXPECT_EQ(fitted.height, plain.height);
}

}  // namespace
