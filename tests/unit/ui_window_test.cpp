// Windows, panels, bevelled boxes, buttons, justified lines and numbers.

#include <gtest/gtest.h>

#include "platform/graphics/graphics.h"
#include "tests/unit/ui_session.h"
#include "ui/window.h"

namespace {

using uitest::PageCopy;
using uitest::PaintPattern;
using uitest::UiSession;

int Pixel(int x, int y) { return gfx::GetPixel(x, y); }

TEST(UiWindow, OpenThenCloseLeavesTheScreenAsItWas) {
  UiSession session("");
  PaintPattern();
  const auto before = PageCopy();
  gfx::SetColour(8);
  OpenWindow(commandSlot, 100, 80, 300, 200, 7);
  // A box window may open over a command window and close again first.
  gfx::SetColour(14);
  OpenWindow(boxSlot, 150, 120, 400, 260, 7);
  EXPECT_NE(PageCopy(), before);
  CloseWindow(boxSlot, 150, 120, 400, 260);
  CloseWindow(commandSlot, 100, 80, 300, 200);
  EXPECT_EQ(PageCopy(), before);
  EXPECT_EQ(gfx::GetColour(), 8);
}

TEST(UiWindow, BorderAndInnerFrameTakeTheCurrentColour) {
  UiSession session("");
  PaintPattern();
  for (int frame : {8, 14}) {
    gfx::SetColour(frame);
    OpenWindow(boxSlot, 100, 100, 326, 143, 7);
    // Two dark grey pixels of border, then the fill.
    EXPECT_EQ(Pixel(100, 120), 8);
    EXPECT_EQ(Pixel(101, 120), 8);
    EXPECT_EQ(Pixel(102, 120), 7);
    EXPECT_EQ(Pixel(326, 143), 8);
    EXPECT_EQ(Pixel(325, 142), 8);
    // The inner frame, 4 in from the sides and 3 from top and bottom.
    EXPECT_EQ(Pixel(104, 103), frame);
    EXPECT_EQ(Pixel(322, 140), frame);
    EXPECT_EQ(Pixel(200, 103), frame);
    EXPECT_EQ(Pixel(103, 110), 7);
    EXPECT_EQ(Pixel(105, 110), 7);
    EXPECT_EQ(Pixel(200, 102), 7);
    EXPECT_EQ(gfx::GetColour(), 8);
    CloseWindow(boxSlot, 100, 100, 326, 143);
  }
}

TEST(UiWindow, BevelBoxAndButtonBoxEdges) {
  UiSession session("");
  PaintPattern();
  const int inside = Pixel(25, 25);
  DrawBevelBox(10, 10, 40, 40, 16, 8, 15);
  EXPECT_EQ(Pixel(25, 25), inside);  // fill 16: nothing filled
  EXPECT_EQ(Pixel(40, 10), 8);       // the right edge starts one pixel down
  EXPECT_EQ(Pixel(40, 11), 15);
  EXPECT_EQ(Pixel(40, 40), 15);
  EXPECT_EQ(Pixel(10, 40), 8);  // the bottom edge starts one pixel right
  EXPECT_EQ(Pixel(11, 40), 15);
  EXPECT_EQ(Pixel(10, 10), 8);
  EXPECT_EQ(gfx::GetColour(), 15);

  DrawBevelBox(50, 10, 80, 40, 7, 8, 15);
  EXPECT_EQ(Pixel(65, 25), 7);

  DrawButtonBox(90, 10, 120, 40);
  EXPECT_EQ(Pixel(120, 10), 15);
  EXPECT_EQ(Pixel(90, 40), 15);
}

TEST(UiWindow, PanelFillsFramesAndOutlines) {
  UiSession session("");
  PaintPattern();
  DrawPanel(200, 100, 300, 150, 7, 6);
  EXPECT_EQ(Pixel(200, 100), 8);
  EXPECT_EQ(Pixel(300, 150), 8);
  EXPECT_EQ(Pixel(203, 102), 6);
  EXPECT_EQ(Pixel(297, 148), 6);
  EXPECT_EQ(Pixel(201, 101), 7);
  EXPECT_EQ(Pixel(250, 125), 7);
  EXPECT_EQ(gfx::GetColour(), 8);
}

TEST(UiWindow, OkAndCancelButtons) {
  UiSession session("");
  gfx::SetFillStyle(gfx::FillPattern::Solid, 3);
  gfx::Bar(0, 0, 639, 349);
  DrawOkButton(247, 180);
  EXPECT_EQ(Pixel(236, 180), 8);
  EXPECT_EQ(Pixel(258, 180), 15);
  EXPECT_EQ(Pixel(236, 192), 15);
  EXPECT_EQ(Pixel(235, 186), 3);
  EXPECT_EQ(Pixel(259, 186), 3);
  EXPECT_EQ(Pixel(247, 193), 3);
  // "OK" in black, centred on 247, bottom row 191.
  int left = 640, right = -1, bottom = -1;
  for (int y = 181; y <= 191; ++y)
    for (int x = 237; x <= 257; ++x)
      if (Pixel(x, y) == 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
  EXPECT_GE(left, 239);
  EXPECT_LE(right, 254);
  EXPECT_LE(bottom, 191);

  DrawCancelButton(300, 200);
  EXPECT_EQ(Pixel(300, 200), 8);
  EXPECT_EQ(Pixel(355, 212), 15);
  EXPECT_EQ(Pixel(356, 206), 3);
}

// Draws `text` plainly character by character at the given x offsets, the
// way a justified line must come out.
void ClearScreen() {
  gfx::SetFillStyle(gfx::FillPattern::Solid, 0);
  gfx::Bar(0, 0, 639, 349);
}

std::vector<std::uint8_t> Expected(int x, int y, const std::string& text, const std::vector<int>& offsets) {
  ClearScreen();
  gfx::SetColour(15);
  for (std::size_t i = 0; i < text.size(); ++i) gfx::OutTextXY(x + offsets[i], y, text.substr(i, 1));
  return PageCopy();
}

std::vector<std::uint8_t> Justified(int x, int y, int width, const std::string& text) {
  ClearScreen();
  gfx::SetColour(15);
  DrawJustifiedLine(x, y, width, text);
  return PageCopy();
}

TEST(UiWindow, JustifiedLines) {
  UiSession session("");
  struct Case {
    const char* text;
    int width;
    std::vector<int> offsets;
  };
  const Case cases[] = {
      // As wide as the width: plain text.
      {"abc", 24, {0, 8, 16}},
      // A full stop may hang 2 pixels past the margin: still plain.
      {"ab.", 22, {0, 8, 16}},
      // An "l" at the end may hang one pixel.
      {"al", 15, {0, 8}},
      // 4 spaces, 3 pixels of surplus: the first three spaces widen.
      {"a b c d e", 75, {0, 8, 17, 25, 34, 42, 51, 59, 67}},
      // No spaces: the gaps after the first switchAt characters are one
      // wider than the later ones, and the line ends at the margin.
      {"abc", 30, {0, 11, 22}},
      // More surplus than spaces: every space one wider, then the rest.
      {"a b", 29, {0, 10, 21}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
    EXPECT_EQ(Justified(40, 100, c.width, c.text), Expected(40, 100, c.text, c.offsets));
  }
}

TEST(UiWindow, IntToText) {
  EXPECT_EQ(IntToText(-5), "-5");
  EXPECT_EQ(IntToText(0), "0");
  EXPECT_EQ(IntToText(42), "42");
  EXPECT_EQ(IntToText(-2147483647 - 1), "-2147483648");
}

}  // namespace
