// Pull-down menus, shown with the File menu's items.

#include <gtest/gtest.h>

#include "app/menus.h"
#include "platform/input/mouse.h"
#include "tests/unit/ui_session.h"
#include "ui/menu.h"
#include "ui/pointer.h"

namespace {

using testsupport::Snapshot;
using uitest::CountLines;
using uitest::PageCopy;
using uitest::PaintPattern;
using uitest::UiSession;

int OpenFileMenu() { return PullDownMenu(9, 9, 108, 12, "Select:", MenuItemTexts(FileMenuItems)); }

TEST(UiMenu, FileMenuGeometry) {
  UiSession session("snap @/menu.png\nkey Esc\n", /*noMouse=*/true);
  PaintPattern();
  const auto before = PageCopy();
  pointer.pointerForced = true;
  EXPECT_EQ(OpenFileMenu(), 9);
  HidePointer();
  pointer.pointerForced = false;
  EXPECT_EQ(PageCopy(), before);

  const Snapshot s = session.Snap("menu.png");
  // The panel (108,12)-(336,222), light grey with a brown inner frame.
  EXPECT_EQ(s.at(108, 12), 8);
  EXPECT_EQ(s.at(336, 222), 8);
  EXPECT_EQ(s.at(337, 222), before[222 * 640 + 337]);
  EXPECT_EQ(s.at(108, 223), before[223 * 640 + 108]);
  EXPECT_EQ(s.at(111, 14), 6);
  EXPECT_EQ(s.at(333, 220), 6);
  EXPECT_EQ(s.at(112, 15), 7);
  // Item 1's number button (120,43)-(132,53), its number and text in blue.
  EXPECT_EQ(s.at(120, 43), 8);
  EXPECT_EQ(s.at(132, 44), 15);
  EXPECT_EQ(s.at(121, 53), 15);
  EXPECT_GT(testsupport::CountColour(s, 123, 45, 130, 52, 1), 0);
  EXPECT_TRUE(uitest::ShowsText(s, 142, 53, "New (X)", 1));
  EXPECT_TRUE(uitest::ShowsText(s, 142, 213, "Abort", 1));
  // The title in light green.
  EXPECT_GT(testsupport::CountColour(s, 124, 24, 180, 32, 10), 0);
  // The forced pointer on "Abort": its tip at (125, 208).
  EXPECT_EQ(s.at(125, 208), 8);
  EXPECT_EQ(s.at(126, 209), 15);
}

TEST(UiMenu, ChoicesFromKeysAndClicks) {
  struct Case {
    const char* script;
    int result;
  };
  // Item i's region: x 120..(165 + 8 * length), y (21 + 20i)..(35 + 20i).
  const Case cases[] = {
      {"key Esc\n", 9},
      {"key Enter\n", 9},  // the pointer starts on "Abort"
      {"key Space\n", 9},
      {"key 7\n", 7},
      {"key 0\n", 0},
      {"key Up\nkey Enter\n", 8},
      {"key Down\nkey Enter\n", 9},  // nothing below the last item
      {"key Up\nkey Up\nkey Up\nkey Space\n", 6},
      {"move 500 300\nkey Enter\n", 0},
      {"move 500 300\nkey Down\nkey Enter\n", 1},
      {"move 125 48\nkey Up\nkey Enter\n", 1},  // nothing above the first
      {"key Alt-D\n", 9},                       // scan code 32 acts as Space
      {"key Alt-N\n", 1},                       // scan code 49 acts as "1"
      {"move 221 48\nclick 221 48\n", 1},       // the right edge of "New (X)"
      {"move 150 68\nclick 150 68\n", 2},
      {"move 120 55\nclick 120 55\n", 1},
      {"move 120 58\nclick 120 58\n", 0},  // between items 1 and 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // The menu's first read of the mouse, while it waits for the buttons to
    // be up, takes the first move; the pointer is then put on "Abort".
    UiSession session(std::string("move 600 330\n") + c.script);
    PaintPattern();
    const auto before = PageCopy();
    EXPECT_EQ(OpenFileMenu(), c.result);
    HidePointer();
    EXPECT_EQ(PageCopy(), before);
  }
}

TEST(UiMenu, AClickOutsideReturnsAtOnce) {
  UiSession session("move 600 330\nmove 500 300\npress left\n");
  EXPECT_EQ(OpenFileMenu(), 0);
  // The button is still held, but the state says none is down, so the main
  // loop takes the press as a new click.
  EXPECT_EQ(mouse::CurrentButtons(), 1);
  EXPECT_EQ(pointer.pointerState.buttons, 0);
  EXPECT_EQ(session.SoundLog(), "click\n");
}

TEST(UiMenu, AClickOnAnItemWaitsForTheRelease) {
  UiSession session("move 600 330\nmove 150 68\npress left\nrelease\n");
  EXPECT_EQ(OpenFileMenu(), 2);
  EXPECT_EQ(mouse::CurrentButtons(), 0);
  EXPECT_EQ(session.SoundLog(), "click\n");
}

TEST(UiMenu, TitleWiderThanItemsSetsTheWidth) {
  UiSession session("snap @/wide.png\nkey Esc\n", true);
  PaintPattern();
  const auto before = PageCopy();
  const std::vector<std::string> items = {"One", "Abort"};
  EXPECT_EQ(PullDownMenu(2, 2, 50, 12, "A rather long title", items), 2);
  const Snapshot s = session.Snap("wide.png");
  // columns = 19 + 2 = 21: x2 = 50 + 12 + 168 = 230; y2 = 12 + 30 + 40 = 82.
  EXPECT_EQ(s.at(230, 82), 8);
  EXPECT_EQ(s.at(230, 12), 8);
  EXPECT_EQ(s.at(231, 40), before[40 * 640 + 231]);
}

}  // namespace
