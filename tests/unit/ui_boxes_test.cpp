// The confirmation box, the message box and the key-or-click waits.

#include <gtest/gtest.h>

#include "platform/graphics/graphics.h"
#include "platform/input/keyboard.h"
#include "platform/input/mouse.h"
#include "tests/unit/ui_session.h"
#include "ui/boxes.h"
#include "ui/pointer.h"

namespace {

using testsupport::Snapshot;
using uitest::CountLines;
using uitest::PageCopy;
using uitest::PaintPattern;
using uitest::UiSession;

// The extent of one colour's pixels inside a rectangle.
struct Extent {
  int left = 10000, right = -1, top = 10000, bottom = -1;
};
Extent ExtentOf(const Snapshot& s, int x1, int y1, int x2, int y2, int colour) {
  Extent e;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (s.at(x, y) == colour) {
        e.left = std::min(e.left, x);
        e.right = std::max(e.right, x);
        e.top = std::min(e.top, y);
        e.bottom = std::max(e.bottom, y);
      }
  return e;
}

TEST(UiConfirmBox, GeometryOfConfirmSwap) {
  UiSession session("snap @/box.png\nkey Enter\n", /*noMouse=*/true);
  PaintPattern();
  const auto before = PageCopy();
  // The pointer starts on YES, so Enter at once answers YES.
  EXPECT_TRUE(ConfirmBox(90, 94, "Confirm Swap"));
  EXPECT_EQ(PageCopy(), before);

  const Snapshot s = session.Snap("box.png");
  ASSERT_TRUE(s.valid());
  EXPECT_EQ(s.at(90, 94), 8);
  EXPECT_EQ(s.at(220, 154), 8);
  EXPECT_EQ(s.at(92, 96), 7);
  EXPECT_EQ(s.at(94, 97), 8);  // inner frame in dark grey
  EXPECT_NE(s.at(221, 155), 7);
  // The line, light green on its dark grey shadow, centred on x = 155 with
  // its bottom on row 118.
  const Extent text = ExtentOf(s, 95, 98, 215, 130, 10);
  EXPECT_GE(text.left, 107);
  EXPECT_LE(text.right, 202);
  EXPECT_LE(text.bottom, 118);
  EXPECT_GE(text.bottom, 116);
  EXPECT_NEAR((text.left + text.right) / 2.0, 155, 4);
  // YES (107,133)-(137,145) and NO (173,133)-(203,145), bevelled.
  EXPECT_EQ(s.at(107, 133), 8);
  EXPECT_EQ(s.at(137, 133), 8);
  EXPECT_EQ(s.at(137, 134), 15);
  EXPECT_EQ(s.at(108, 145), 15);
  EXPECT_EQ(s.at(173, 133), 8);
  EXPECT_EQ(s.at(203, 145), 15);
  EXPECT_EQ(s.at(172, 140), 7);
  // A red Y and a red N, each followed by blue letters.
  EXPECT_GT(testsupport::CountColour(s, 110, 134, 117, 144, 4), 0);
  EXPECT_GT(testsupport::CountColour(s, 118, 134, 133, 144, 1), 0);
  EXPECT_GT(testsupport::CountColour(s, 177, 134, 184, 144, 4), 0);
  EXPECT_GT(testsupport::CountColour(s, 185, 134, 193, 144, 1), 0);
}

TEST(UiConfirmBox, TwoLinesMakeTheBoxTenPixelsTaller) {
  UiSession session("snap @/one.png\nkey n\nsnap @/two.png\nkey n\n", true);
  PaintPattern();
  EXPECT_FALSE(ConfirmBox(356, 12, "Confirm quit?"));
  EXPECT_FALSE(ConfirmBox(356, 12, "Tile not saved!\rConfirm quit?"));
  const Snapshot one = session.Snap("one.png");
  const Snapshot two = session.Snap("two.png");
  EXPECT_EQ(one.at(486, 72), 8);
  EXPECT_EQ(one.at(420, 73), PageCopy()[73 * 640 + 420]);
  EXPECT_EQ(two.at(486, 82), 8);
  EXPECT_EQ(two.at(420, 81), 8);  // the bottom border, one row up
  // YES starts at y 51 with one line, at 61 with two.
  EXPECT_EQ(one.at(373, 51), 8);
  EXPECT_EQ(one.at(374, 63), 15);
  EXPECT_EQ(two.at(373, 61), 8);
  EXPECT_EQ(two.at(374, 73), 15);
  EXPECT_EQ(two.at(374, 63), 7);
}

TEST(UiConfirmBox, AnswersFromKeysAndClicks) {
  struct Case {
    const char* script;
    bool yes;
    bool clicked;
  };
  // The box of "Confirm Swap": YES (107,133)-(137,145), NO (173,133)-(203,145).
  const Case cases[] = {
      {"key Enter\n", true, false},
      {"key Space\n", true, false},
      {"key y\n", true, false},
      {"key Y\n", true, false},
      {"key n\n", false, false},
      {"key N\n", false, false},
      {"key Esc\nkey y\n", true, false},  // Esc does nothing
      {"key Esc\nkey n\n", false, false},
      {"key Right\nkey Enter\n", false, false},
      {"key Right\nkey Space\n", false, false},
      {"key Right\nkey Left\nkey Enter\n", true, false},
      {"key Right\nkey y\n", true, false},
      {"move 120 139\nclick 120 139\n", true, true},
      {"move 180 139\nclick 180 139\n", false, true},
      {"move 30 30\nclick 30 30\n", false, true},   // outside both buttons
      {"move 150 139\nkey Enter\n", false, false},  // beside both buttons
      {"move 150 139\nkey Space\n", false, false},
  };
  // A click is preceded by a move: the box's first read of the mouse only
  // learns where the pointer is, and a button already down then is no press.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    UiSession session(c.script);
    PaintPattern();
    const auto before = PageCopy();
    EXPECT_EQ(ConfirmBox(90, 94, "Confirm Swap"), c.yes);
    EXPECT_TRUE(pointer.pointerVisible);
    HidePointer();
    EXPECT_EQ(PageCopy(), before);
    EXPECT_EQ(CountLines(session.SoundLog(), "click"), c.clicked ? 1 : 0);
  }
}

TEST(UiConfirmBox, WithoutAMouseTheForcedPointerShowsOnYes) {
  UiSession session("snap @/forced.png\nkey Right\nsnap @/right.png\nkey Enter\n", true);
  PaintPattern();
  pointer.pointerForced = true;
  EXPECT_FALSE(ConfirmBox(90, 94, "Confirm Swap"));
  // The pointing hand's tip (dark grey) stands at the hot spot.
  EXPECT_EQ(session.Snap("forced.png").at(122, 138), 8);
  EXPECT_EQ(session.Snap("forced.png").at(123, 139), 15);
  EXPECT_EQ(session.Snap("right.png").at(191, 138), 8);
  EXPECT_EQ(session.Snap("right.png").at(192, 139), 15);
}

TEST(UiMessageBox, GeometryAndAnyKeyCloses) {
  UiSession session("snap @/msg.png\nkey F1\n", true);
  PaintPattern();
  const auto before = PageCopy();
  MessageBox(120, 42, 4, "Sorry, cursor is too far left.");
  EXPECT_EQ(PageCopy(), before);
  EXPECT_EQ(keyboard::WaitingCount(), 0);  // both codes of F1 were read

  const Snapshot s = session.Snap("msg.png");
  EXPECT_EQ(s.at(120, 42), 8);
  EXPECT_EQ(s.at(380, 97), 8);
  EXPECT_EQ(s.at(122, 44), 7);
  // Red text centred on x = 250.
  const Extent text = ExtentOf(s, 125, 46, 375, 70, 4);
  EXPECT_GE(text.left, 130);
  EXPECT_LE(text.right, 369);
  EXPECT_NEAR((text.left + text.right) / 2.0, 250, 4);
  EXPECT_LE(text.bottom, 66);
  // The OK button (239,76)-(261,88) with "OK" in black.
  EXPECT_EQ(s.at(239, 76), 8);
  EXPECT_EQ(s.at(261, 76), 8);
  EXPECT_EQ(s.at(261, 77), 15);
  EXPECT_EQ(s.at(240, 88), 15);
  EXPECT_GT(testsupport::CountColour(s, 240, 77, 260, 87, 0), 0);
}

TEST(UiMessageBox, AClickAnywhereClosesWithAClick) {
  UiSession session("move 600 300\nclick 600 300\n");
  PaintPattern();
  const auto before = PageCopy();
  MessageBox(120, 42, 4, "Sorry, cursor is too high.");
  HidePointer();
  EXPECT_EQ(PageCopy(), before);
  EXPECT_EQ(CountLines(session.SoundLog(), "click"), 1);
  EXPECT_EQ(pointer.pointerState.buttons, 0);  // let go before returning
}

TEST(UiWaits, ReadKeyOrClickCodes) {
  UiSession session("key a\nkey Left\nkey Right\nkey 1\nkey F1\nmove 10 10\npress left\nrelease\n");
  EXPECT_EQ(ReadKeyOrClick(), 'A');
  EXPECT_EQ(ReadKeyOrClick(), LeftArrowCode);
  EXPECT_EQ(ReadKeyOrClick(), RightArrowCode);
  EXPECT_EQ(ReadKeyOrClick(), '1');
  EXPECT_EQ(ReadKeyOrClick(), 59 + 128);
  EXPECT_EQ(session.SoundLog(), "");
  // A press counts only once the button is up again.
  EXPECT_EQ(ReadKeyOrClick(), 0);
  EXPECT_EQ(mouse::CurrentButtons(), 0);
  EXPECT_EQ(session.SoundLog(), "click\n");
}

TEST(UiWaits, WaitForInputLeavesTheKey) {
  UiSession session("key q\nmove 6 6\nclick 5 5\n");
  EXPECT_EQ(WaitForInput(), 1);
  EXPECT_EQ(keyboard::ReadKey(), 'q');
  EXPECT_EQ(WaitForInput(), 0);
  EXPECT_EQ(session.SoundLog(), "click\n");
}

}  // namespace
