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
      {1920, 1050, false, 933, 700}, {2560, 1400, false, 1400, 1050}, {1366, 728, false, 467, 350},
      {1920, 1050, true, 1280, 700}, {3840, 2100, false, 2333, 1750}, {0, 0, false, 933, 700},
      {800, 1200, false, 467, 350},
  };
  for (const Case& c : cases) {
    int w = 0, h = 0;
    display::DefaultWindowSize(c.usableW, c.usableH, c.square, w, h);
    EXPECT_EQ(w, c.w) << c.usableW << "x" << c.usableH;
    EXPECT_EQ(h, c.h) << c.usableW << "x" << c.usableH;
  }
}

}  // namespace
