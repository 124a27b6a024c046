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
using testsupport::Script;
using testsupport::ScriptOptions;
using testsupport::TempDir;

const ScriptOptions NoMouse{{"--no-mouse"}, "", {}};

// A few red pixels right of the centre, so that flips and shifts show.
Script Drawing() { return Script().Keys({"4", "Center", "Right", "Space", "Space", "Down", "Space"}); }

// The editor with the drawing made.
Script Drawn() { return Script().LeaveTitle().Then(Drawing()); }

TEST(Menus, QuitAsksFirst) {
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
    const auto run = RunScript(Script().LeaveTitle().Then(c.script), c.noMouse ? NoMouse : ScriptOptions{});
    EXPECT_EQ(run.result.exitCode, c.exitCode) << run.result.err;
  }
}

TEST(Menus, QuitAndClearBoxesSayWhetherTheTileIsSaved) {
  TempDir dir;
  Script script = Script().LeaveTitle();
  script.Move(600, 334).Snap(dir.file("start.png"));
  script.Key("Q").Snap(dir.file("quit.png")).Key("n");
  script.Key("X").Snap(dir.file("clear.png")).Key("n");
  script.Then(Drawing()).Move(600, 334).Snap(dir.file("drawn.png"));
  script.Key("Q").Snap(dir.file("quit2.png")).Key("n");
  script.Key("x").Snap(dir.file("clear2.png")).Key("n");
  script.Move(600, 334).Snap(dir.file("kept.png"));
  script.Keys({"X", "y"}).Move(600, 334);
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

TEST(Menus, OpenFromKeysAltKeysAndTheMenuBar) {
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
    Script script = Script().LeaveTitle();
    // The menu polls first while it waits for the buttons to be up, before
    // it puts the pointer on its last item: the snapshot waits a little.
    script.Move(600, 334).Snap(dir.file("before.png")).Line(c.opener).Wait(2).Snap(dir.file("open.png"));
    script.Key("Esc").Move(600, 334);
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

// A click on another menu's title closes the open menu and opens that one:
// the menu hands its press on to the main loop, however soon the button is
// let go (a scripted click lets go at the main loop's first look).
TEST(Menus, AClickOnAnotherTitleOpensThatMenu) {
  struct Menu {
    int titleX;  // a point of its title in the menu bar
    int x;       // the panel's left edge
    int right;   // its right and bottom edges
    int bottom;
  };
  const Menu file{130, 108, 336, 222}, edit{190, 164, 384, 222}, options{250, 220, 520, 122};
  const Menu text{320, 300, 528, 182};
  const Menu chain[] = {file, edit, options, text, file};
  TempDir dir;
  Script script = Script().LeaveTitle();
  for (std::size_t i = 0; i < std::size(chain); ++i) {
    script.Move(chain[i].titleX, 6).Click(chain[i].titleX, 6).Wait(2);
    script.Snap(dir.file("menu" + std::to_string(i) + ".png"));
  }
  script.Key("Esc");
  const auto run = RunScript(script);
  EXPECT_EQ(run.result.exitCode, 2) << run.result.err;
  for (std::size_t i = 0; i < std::size(chain); ++i) {
    SCOPED_TRACE(i);
    const Snapshot open = ReadSnapshot(dir.file("menu" + std::to_string(i) + ".png"));
    ASSERT_TRUE(open.valid());
    const Menu& m = chain[i];
    EXPECT_EQ(open.at(m.x, 12), 8);
    EXPECT_EQ(open.at(m.x + 3, 14), 6);
    EXPECT_EQ(open.at(m.right, m.bottom), 8);
    EXPECT_EQ(open.at(m.right - 3, m.bottom - 2), 6);
    // The menu before it is gone: its corner shows what lay under it.
    if (i > 0 && chain[i - 1].x < m.x) {
      EXPECT_NE(open.at(chain[i - 1].x + 3, 14), 6);
    }
  }
}

TEST(Menus, WithoutAMouseTheArrowKeysSteerTheForcedPointer) {
  TempDir dir;
  Script script = Script().LeaveTitle();
  script.Snap(dir.file("before.png")).Key("F3").Snap(dir.file("open.png")).Key("Up").Snap(dir.file("up.png"));
  script.Key("Esc");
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

TEST(Menus, EditItemsDoWhatTheirKeysDo) {
  struct Case {
    const char* item;
    const char* key;
  };
  const Case cases[] = {{"1", "<"}, {"2", ">"}, {"3", "@"}, {"4", "-"}, {"5", "+"}, {"6", "^"}, {"7", "|"}, {"8", "U"}};
  const auto plain = RunScript(Drawn(), NoMouse);
  ASSERT_TRUE(plain.snapshot.valid());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const auto byMenu = RunScript(Drawn().Keys({"F4", c.item}), NoMouse);
    const auto byKey = RunScript(Drawn().Key(c.key), NoMouse);
    ASSERT_TRUE(byMenu.snapshot.valid() && byKey.snapshot.valid());
    EXPECT_EQ(byMenu.snapshot.pixels, byKey.snapshot.pixels);
    EXPECT_FALSE(SameTile(Preview(byMenu.snapshot), Preview(plain.snapshot)));
  }
  // "Abort", Esc and a digit beyond the items do nothing.
  for (const char* item : {"9", "Esc", "0"}) {
    const auto run = RunScript(Drawn().Keys({"F4", item}), NoMouse);
    ASSERT_TRUE(run.snapshot.valid());
    EXPECT_EQ(run.snapshot.pixels, plain.snapshot.pixels) << item;
  }
}

TEST(Menus, EditItemByMouseClicks) {
  // Item 1 of the Edit menu lies at x 176..397, y 41..55.
  const auto byMenu = RunScript(Drawn().Move(190, 6).Click(190, 6).Move(200, 48).Click(200, 48).Move(600, 334));
  const auto byKey = RunScript(Drawn().Key("<").Move(600, 334));
  ASSERT_TRUE(byMenu.snapshot.valid() && byKey.snapshot.valid());
  EXPECT_TRUE(SameTile(Preview(byMenu.snapshot), Preview(byKey.snapshot)));
  EXPECT_EQ(byMenu.soundLog, "click\n");
}

TEST(Menus, OptionsItemsToggleTheModesWithCheckMarks) {
  // Snap is on at start: item 1 carries the mark, right after its text.
  TempDir dir;
  Script script = Script().LeaveTitle();
  script.Key("F5").Snap(dir.file("on.png")).Keys({"1", "F5"}).Snap(dir.file("off.png")).Key("Esc");
  script.Keys({"Alt-O", "2", "F5"}).Snap(dir.file("mirror.png")).Key("4");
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
  const auto neither = RunScript(Drawn(), NoMouse);
  ASSERT_TRUE(neither.snapshot.valid());
  for (const auto& [item, key] : {std::pair{"2", "M"}, std::pair{"3", "Alt-M"}}) {
    SCOPED_TRACE(key);
    const auto byMenu = RunScript(Script().LeaveTitle().Keys({"F5", item}).Then(Drawing()), NoMouse);
    const auto byKey = RunScript(Script().LeaveTitle().Key(key).Then(Drawing()), NoMouse);
    ASSERT_TRUE(byMenu.snapshot.valid() && byKey.snapshot.valid());
    EXPECT_TRUE(SameTile(Preview(byMenu.snapshot), Preview(byKey.snapshot)));
    EXPECT_FALSE(SameTile(Preview(byMenu.snapshot), Preview(neither.snapshot)));
  }
}

TEST(Menus, FileMenuNewAsksFirst) {
  const auto no = RunScript(Drawn().Keys({"F3", "1", "n"}), NoMouse);
  const auto yes = RunScript(Drawn().Keys({"F3", "1", "y"}), NoMouse);
  const auto abort = RunScript(Drawn().Keys({"F3", "9"}), NoMouse);
  const auto drawn = RunScript(Drawn(), NoMouse);
  ASSERT_TRUE(no.snapshot.valid() && yes.snapshot.valid() && abort.snapshot.valid() && drawn.snapshot.valid());
  EXPECT_EQ(no.snapshot.pixels, drawn.snapshot.pixels);
  EXPECT_EQ(abort.snapshot.pixels, drawn.snapshot.pixels);
  EXPECT_TRUE(SameTile(Preview(yes.snapshot), BlankTile()));
}

}  // namespace
