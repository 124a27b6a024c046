// The File, Edit and Options menus and the New and Quit questions, driven
// through the real editor: from the keys, the Alt keys and the menu bar,
// with and without a mouse.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/scenario/editor_screen_support.h"

namespace {

using namespace editortest;
using testsupport::ReadSnapshot;
using testsupport::RunScript;
using testsupport::ScriptOptions;
using testsupport::TempDir;

const ScriptOptions NoMouse{{"--no-mouse"}, "", {}};

// A few red pixels right of the centre, so that flips and shifts show.
const std::string Drawing = "key 4\nkey Center\nkey Right\nkey Space\nkey Space\nkey Down\nkey Space\n";

std::string Snap(const TempDir& dir, const std::string& name) { return "snap " + dir.file(name) + "\n"; }

TEST(UiMenus, QuitAsksFirst) {
  struct Case {
    const char* script;
    int exitCode;  // 0: quit; 2: still running when the script ran out
    bool noMouse;
  };
  // A click in a box follows a move: the box's first read of the mouse
  // only learns where it is.
  const Case cases[] = {
      {"key Q\nkey y\n", 0, false},
      {"key q\nkey n\n", 2, false},
      {"key Q\nkey Esc\nkey N\n", 2, false},
      {"key F10\nkey Y\n", 0, false},
      {"key Alt-Q\nkey n\n", 2, false},
      {"key Alt-Q\nkey Enter\n", 0, false},  // the pointer starts on YES
      {"key Q\nkey Right\nkey Enter\n", 2, false},
      {"move 380 6\nclick 380 6\nmove 388 57\nclick 388 57\n", 0, false},  // the Quit title, then YES
      {"move 380 6\nclick 380 6\nmove 455 57\nclick 455 57\n", 2, false},  // ... then NO
      {"key q\nkey Enter\n", 0, true},
      {"key F10\nkey Right\nkey Space\n", 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const auto run = RunScript(std::string(testsupport::LeaveTitle) + c.script, c.noMouse ? NoMouse : ScriptOptions{});
    EXPECT_EQ(run.result.exitCode, c.exitCode) << run.result.err;
  }
}

TEST(UiMenus, QuitAndClearBoxesSayWhetherTheTileIsSaved) {
  TempDir dir;
  std::string script = testsupport::LeaveTitle;
  script += "move 600 334\n" + Snap(dir, "start.png");
  script += "key Q\n" + Snap(dir, "quit.png") + "key n\n";
  script += "key X\n" + Snap(dir, "clear.png") + "key n\n";
  script += Drawing + "move 600 334\n" + Snap(dir, "drawn.png");
  script += "key Q\n" + Snap(dir, "quit2.png") + "key n\n";
  script += "key x\n" + Snap(dir, "clear2.png") + "key n\n";
  script += "move 600 334\n" + Snap(dir, "kept.png");
  script += "key X\nkey y\nmove 600 334\n";
  const auto run = RunScript(script);
  EXPECT_EQ(run.result.exitCode, 2) << run.result.err;

  // One line: (356,12)-(486,72) and (240,100)-(370,160); two lines: 10 more.
  const Snapshot quit = ReadSnapshot(dir.file("quit.png"));
  const Snapshot clear = ReadSnapshot(dir.file("clear.png"));
  const Snapshot quit2 = ReadSnapshot(dir.file("quit2.png"));
  const Snapshot clear2 = ReadSnapshot(dir.file("clear2.png"));
  ASSERT_TRUE(quit.valid() && clear.valid() && quit2.valid() && clear2.valid());
  EXPECT_EQ(quit.at(356, 12), 8);
  EXPECT_EQ(quit.at(486, 72), 8);
  EXPECT_EQ(quit.at(373, 51), 8);  // YES
  EXPECT_EQ(clear.at(240, 100), 8);
  EXPECT_EQ(clear.at(370, 160), 8);
  EXPECT_EQ(quit2.at(486, 82), 8);
  EXPECT_EQ(quit2.at(373, 61), 8);
  EXPECT_EQ(clear2.at(370, 170), 8);
  EXPECT_EQ(clear2.at(257, 149), 8);
  // Boxes leave the screen as it was.
  const Snapshot start = ReadSnapshot(dir.file("start.png"));
  const Snapshot drawn = ReadSnapshot(dir.file("drawn.png"));
  const Snapshot kept = ReadSnapshot(dir.file("kept.png"));
  ASSERT_TRUE(start.valid() && drawn.valid() && kept.valid());
  EXPECT_EQ(drawn.pixels, kept.pixels);
  EXPECT_FALSE(SameTile(Preview(drawn), BlankTile()));
  EXPECT_TRUE(SameTile(Preview(start), BlankTile()));
  // Yes clears the tile.
  ASSERT_TRUE(run.snapshot.valid());
  EXPECT_TRUE(SameTile(Preview(run.snapshot), BlankTile()));
}

TEST(UiMenus, OpenFromKeysAltKeysAndTheMenuBar) {
  struct Case {
    const char* opener;
    int x;      // the panel's left edge
    int right;  // its right edge
    int count;  // items
  };
  const Case cases[] = {
      {"key F3", 108, 336, 9}, {"key Alt-F", 108, 336, 9}, {"move 130 6\nclick 130 6", 108, 336, 9},
      {"key F4", 164, 384, 9}, {"key Alt-E", 164, 384, 9}, {"move 190 6\nclick 190 6", 164, 384, 9},
      {"key F5", 220, 520, 4}, {"key Alt-O", 220, 520, 4}, {"move 250 6\nclick 250 6", 220, 520, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opener);
    TempDir dir;
    std::string script = testsupport::LeaveTitle;
    // The menu polls first while it waits for the buttons to be up, before
    // it puts the pointer on its last item: the snapshot waits a little.
    script += "move 600 334\n" + Snap(dir, "before.png") + c.opener + "\nwait 2\n" + Snap(dir, "open.png");
    script += "key Esc\nmove 600 334\n";
    const auto run = RunScript(script);
    EXPECT_EQ(run.result.exitCode, 2) << run.result.err;
    const Snapshot open = ReadSnapshot(dir.file("open.png"));
    const Snapshot before = ReadSnapshot(dir.file("before.png"));
    ASSERT_TRUE(open.valid() && before.valid() && run.snapshot.valid());
    const int bottom = 12 + 30 + 20 * c.count;
    EXPECT_EQ(open.at(c.x, 12), 8);
    EXPECT_EQ(open.at(c.x + 3, 14), 6);
    EXPECT_EQ(open.at(c.right, bottom), 8);
    EXPECT_EQ(open.at(c.right - 3, bottom - 2), 6);
    // The pointer waits on "Abort", the last item.
    EXPECT_EQ(open.at(c.x + 17, 12 + 16 + 20 * c.count), 8);
    EXPECT_EQ(open.at(c.x + 18, 12 + 17 + 20 * c.count), 15);
    // Esc closes it and leaves the screen as it was.
    EXPECT_EQ(run.snapshot.pixels, before.pixels);
    // Only presses inside a menu click; the one that opens it does not.
    EXPECT_EQ(run.soundLog, "");
  }
}

TEST(UiMenus, WithoutAMouseTheArrowKeysSteerTheForcedPointer) {
  TempDir dir;
  std::string script = testsupport::LeaveTitle;
  script += Snap(dir, "before.png") + "key F3\n" + Snap(dir, "open.png") + "key Up\n" + Snap(dir, "up.png");
  script += "key Esc\n";
  const auto run = RunScript(script, NoMouse);
  EXPECT_EQ(run.result.exitCode, 2) << run.result.err;
  const Snapshot open = ReadSnapshot(dir.file("open.png"));
  const Snapshot up = ReadSnapshot(dir.file("up.png"));
  const Snapshot before = ReadSnapshot(dir.file("before.png"));
  ASSERT_TRUE(open.valid() && up.valid() && before.valid() && run.snapshot.valid());
  EXPECT_EQ(open.at(125, 208), 8);
  EXPECT_EQ(open.at(126, 209), 15);
  EXPECT_EQ(up.at(125, 188), 8);
  EXPECT_EQ(up.at(126, 189), 15);
  EXPECT_NE(up.at(126, 209), 15);
  // The pointer goes away with the menu.
  EXPECT_EQ(run.snapshot.pixels, before.pixels);
}

TEST(UiMenus, EditItemsDoWhatTheirKeysDo) {
  struct Case {
    const char* item;
    const char* key;
  };
  const Case cases[] = {{"1", "<"}, {"2", ">"}, {"3", "@"}, {"4", "-"},
                        {"5", "+"}, {"6", "^"}, {"7", "|"}, {"8", "U"}};
  const std::string start = std::string(testsupport::LeaveTitle) + Drawing;
  const auto plain = RunScript(start, NoMouse);
  ASSERT_TRUE(plain.snapshot.valid());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const auto byMenu = RunScript(start + "key F4\nkey " + c.item + "\n", NoMouse);
    const auto byKey = RunScript(start + "key " + c.key + "\n", NoMouse);
    ASSERT_TRUE(byMenu.snapshot.valid() && byKey.snapshot.valid());
    EXPECT_EQ(byMenu.snapshot.pixels, byKey.snapshot.pixels);
    EXPECT_FALSE(SameTile(Preview(byMenu.snapshot), Preview(plain.snapshot)));
  }
  // "Abort", Esc and a digit beyond the items do nothing.
  for (const char* item : {"9", "Esc", "0"}) {
    const auto run = RunScript(start + "key F4\nkey " + item + "\n", NoMouse);
    ASSERT_TRUE(run.snapshot.valid());
    EXPECT_EQ(run.snapshot.pixels, plain.snapshot.pixels) << item;
  }
}

TEST(UiMenus, EditItemByMouseClicks) {
  // Item 1 of the Edit menu lies at x 176..397, y 41..55.
  const std::string start = std::string(testsupport::LeaveTitle) + Drawing;
  const auto byMenu = RunScript(start + "move 190 6\nclick 190 6\nmove 200 48\nclick 200 48\nmove 600 334\n");
  const auto byKey = RunScript(start + "key <\nmove 600 334\n");
  ASSERT_TRUE(byMenu.snapshot.valid() && byKey.snapshot.valid());
  EXPECT_TRUE(SameTile(Preview(byMenu.snapshot), Preview(byKey.snapshot)));
  EXPECT_EQ(byMenu.soundLog, "click\n");
}

TEST(UiMenus, OptionsItemsToggleTheModesWithCheckMarks) {
  // Snap is on at start: item 1 carries the mark, right after its text.
  TempDir dir;
  std::string script = testsupport::LeaveTitle;
  script += "key F5\n" + Snap(dir, "on.png") + "key 1\nkey F5\n" + Snap(dir, "off.png") + "key Esc\n";
  script += "key Alt-O\nkey 2\nkey F5\n" + Snap(dir, "mirror.png") + "key 4\n";
  const auto run = RunScript(script, NoMouse);
  EXPECT_EQ(run.result.exitCode, 2) << run.result.err;
  const Snapshot on = ReadSnapshot(dir.file("on.png"));
  const Snapshot off = ReadSnapshot(dir.file("off.png"));
  const Snapshot mirror = ReadSnapshot(dir.file("mirror.png"));
  ASSERT_TRUE(on.valid() && off.valid() && mirror.valid());
  const int mark1 = 220 + 34 + 8 * 23;  // after "Snap Cursor on/off (#)" and a space
  const int mark2 = 220 + 34 + 8 * 29;  // after "Mirror left/right on/off (M)" and a space
  EXPECT_GT(Count(on, mark1, 46, mark1 + 7, 53, 1), 0);
  EXPECT_EQ(Count(on, mark2, 66, mark2 + 7, 73, 1), 0);
  EXPECT_EQ(Count(off, mark1, 46, mark1 + 7, 53, 1), 0);
  EXPECT_GT(Count(mirror, mark2, 66, mark2 + 7, 73, 1), 0);

  // A mode set from the menu acts as the same mode set by its key.
  const auto neither = RunScript(std::string(testsupport::LeaveTitle) + Drawing, NoMouse);
  ASSERT_TRUE(neither.snapshot.valid());
  for (const auto& [item, key] : {std::pair{"2", "M"}, std::pair{"3", "Alt-M"}}) {
    SCOPED_TRACE(key);
    const std::string start = std::string(testsupport::LeaveTitle);
    const auto byMenu = RunScript(start + "key F5\nkey " + item + "\n" + Drawing, NoMouse);
    const auto byKey = RunScript(start + "key " + key + "\n" + Drawing, NoMouse);
    ASSERT_TRUE(byMenu.snapshot.valid() && byKey.snapshot.valid());
    EXPECT_TRUE(SameTile(Preview(byMenu.snapshot), Preview(byKey.snapshot)));
    EXPECT_FALSE(SameTile(Preview(byMenu.snapshot), Preview(neither.snapshot)));
  }
}

TEST(UiMenus, FileMenuNewAsksFirst) {
  const std::string start = std::string(testsupport::LeaveTitle) + Drawing;
  const auto no = RunScript(start + "key F3\nkey 1\nkey n\n", NoMouse);
  const auto yes = RunScript(start + "key F3\nkey 1\nkey y\n", NoMouse);
  const auto abort = RunScript(start + "key F3\nkey 9\n", NoMouse);
  const auto drawn = RunScript(start, NoMouse);
  ASSERT_TRUE(no.snapshot.valid() && yes.snapshot.valid() && abort.snapshot.valid() && drawn.snapshot.valid());
  EXPECT_EQ(no.snapshot.pixels, drawn.snapshot.pixels);
  EXPECT_EQ(abort.snapshot.pixels, drawn.snapshot.pixels);
  EXPECT_TRUE(SameTile(Preview(yes.snapshot), BlankTile()));
}

}  // namespace
