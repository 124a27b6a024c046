// The main loop's command map: quitting, the click regions, the tool
// buttons with their pointer images, and the undo slots.

#include <gtest/gtest.h>

#include "tests/scenario/editor_screen_support.h"

namespace {

using namespace editortest;
using testsupport::RunScript;
using testsupport::Script;
using testsupport::TempDir;

TEST(MainLoop, QuitKeysAndTheQuitTitleEndWithExitCodeZero) {
  // Each asks first; "y" answers yes.
  for (const char* line : {"key q", "key Q", "key F10", "key Alt-Q", "click 380 5"}) {
    const auto run = RunScript(Script().LeaveTitle().Line(line).Keys({"y", "4"}));
    EXPECT_EQ(run.result.exitCode, 0) << line << ": " << run.result.err;
    // The snapshot is written on the way out, before anything after the key.
    ASSERT_TRUE(run.snapshot.valid()) << line;
    EXPECT_GT(Count(run.snapshot, ColourReadout, 7), 40) << line;  // still "Color=0"
    EXPECT_EQ(run.soundLog, "") << line;
  }
}

TEST(MainLoop, MenuBarGapsDoNothing) {
  TempDir dir;
  Script script = Script().LeaveTitle();
  script.Move(600, 334).Snap(dir.file("before.png"));
  for (const int x : {50, 51, 298, 299}) script.Click(x, 5);
  script.Move(600, 334).Snap(dir.file("after.png"));
  const auto run = RunScript(script);
  EXPECT_EQ(run.result.exitCode, 2) << run.result.err;
  const Snapshot before = testsupport::ReadSnapshot(dir.file("before.png"));
  const Snapshot after = testsupport::ReadSnapshot(dir.file("after.png"));
  ASSERT_TRUE(before.valid() && after.valid());
  EXPECT_EQ(before.pixels, after.pixels);
  EXPECT_EQ(run.soundLog, "");
}

TEST(MainLoop, ToolButtonsSelectAndSetTheCanvasPointer) {
  enum Shape { Arrow, Fill, Pencil };
  struct Case {
    const char* click;  // a press on the button (a chord counts too)
    int button;
    Shape shape;
  };
  const Case cases[] = {
      {"click 40 260", 2, Arrow},  {"click 70 270 both", 3, Arrow}, {"click 85 250", 4, Arrow},
      {"click 134 274", 5, Arrow}, {"click 150 260", 6, Arrow},     {"click 170 260", 7, Arrow},
      {"click 190 260", 8, Fill},  {"click 220 260", 9, Pencil},    {"click 20 260", 1, Arrow},
  };
  TempDir dir;
  Script script = Script().LeaveTitle();
  for (std::size_t i = 0; i < std::size(cases); ++i)
    script.Line(cases[i].click).Move(150, 150).Snap(dir.file(NumberedPng("b", i)));
  const auto run = RunScript(script);
  EXPECT_EQ(run.result.exitCode, 2) << run.result.err;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Snapshot s = testsupport::ReadSnapshot(dir.file(NumberedPng("b", i)));
    ASSERT_TRUE(s.valid()) << i;
    SCOPED_TRACE(cases[i].click);
    for (int k = 1; k <= ToolButtonCount; ++k) {
      const int x1 = ToolButtonLeft(k);
      EXPECT_EQ(s.at(x1, ToolButtonTop), k == cases[i].button ? 8 : 15) << "button " << k;
      EXPECT_EQ(s.at(x1 + 23, ToolButtonTop), k == cases[i].button ? 15 : 8) << "button " << k;
    }
    // The pointer stands at (148,148), snapped; its row 1 tells the image:
    // ArrowPointer "88", FillPointer "fff", PencilPointer "87767".
    const int second = s.at(149, 149), fourth = s.at(151, 149);
    switch (cases[i].shape) {
      case Arrow:
        EXPECT_EQ(second, 8);
        EXPECT_EQ(fourth, 8);
        break;
      case Fill:
        EXPECT_EQ(second, 15);
        EXPECT_EQ(fourth, 8);
        break;
      case Pencil:
        EXPECT_EQ(second, 7);
        EXPECT_EQ(fourth, 6);
        break;
    }
    // No tool ran on the canvas.
    EXPECT_TRUE(SameTile(Preview(s), BlankTile()));
  }
}

TEST(MainLoop, ChordOnCanvasMovesTheCursorAndUndoSlotsRestore) {
  TempDir dir;
  Script script = Script().LeaveTitle();
  script.Click(120, 80, "both").Snap(dir.file("chord.png"));  // cell (13,11)
  // Three states A, A+B, A+B+C; the Pencil's button snapshots the first two.
  script.Keys({"4", "Center", "F9", "Space"}).Click(20, 260);
  script.Keys({"PgDn", "F9", "Space"}).Click(20, 260);
  script.Keys({"PgDn", "F9", "Space"}).Move(600, 334).Snap(dir.file("drawn.png"));
  script.Click(20, 140).Move(600, 334).Snap(dir.file("slot2.png"));
  script.Click(20, 190).Move(600, 334).Snap(dir.file("slot3.png"));
  script.Click(20, 90).Move(600, 334).Snap(dir.file("slot1.png"));
  const auto run = RunScript(script);
  EXPECT_EQ(run.result.exitCode, 2) << run.result.err;

  const Snapshot chord = testsupport::ReadSnapshot(dir.file("chord.png"));
  ASSERT_TRUE(chord.valid());
  EXPECT_EQ(FindCursorMark(chord), (Cell{13, 11}));
  EXPECT_TRUE(SameTile(Preview(chord), BlankTile()));

  Tile a = BlankTile();
  At(a, 20, 20) = 4;
  Tile ab = a;
  At(ab, 21, 21) = 4;
  Tile abc = ab;
  At(abc, 22, 22) = 4;
  const Snapshot drawn = testsupport::ReadSnapshot(dir.file("drawn.png"));
  ASSERT_TRUE(drawn.valid());
  EXPECT_TRUE(SameTile(Preview(drawn), abc));

  struct Case {
    const char* file;
    Tile restored;
  };
  // Restoring never changes a slot; slot 3 was never filled and is black.
  for (const Case& c : {Case{"slot2.png", a}, Case{"slot3.png", Tile{}}, Case{"slot1.png", ab}}) {
    const Snapshot s = testsupport::ReadSnapshot(dir.file(c.file));
    ASSERT_TRUE(s.valid()) << c.file;
    EXPECT_TRUE(SameTile(Preview(s), c.restored)) << c.file;
    EXPECT_TRUE(CanvasShowsPreview(s)) << c.file;
    EXPECT_TRUE(SameTile(UndoSlot(s, 1), ab)) << c.file;
    EXPECT_TRUE(SameTile(UndoSlot(s, 2), a)) << c.file;
    EXPECT_TRUE(SameTile(UndoSlot(s, 3), Tile{})) << c.file;
  }
}

}  // namespace

namespace {

// The title screen swallows the whole key that ends it (both codes of an
// extended key: Left's scan code 75 would otherwise reach the loop as "K"
// and beep), and a click ends it with the speaker's click. A button held
// down when the title's wait begins does not end it: the wait first lets
// it go.
TEST(MainLoop, LeavingTheTitleLeavesNothingBehind) {
  struct Case {
    const char* line;
    const char* sound;
  };
  for (const Case& c :
       {Case{"key Left", ""}, Case{"wait 2\nclick 100 100", "click\n"}, Case{"press left\nrelease\nkey Right", ""}}) {
    const auto run = RunScript(std::string(c.line) + "\nmove 600 334\n");
    EXPECT_EQ(run.result.exitCode, 2) << c.line;
    ASSERT_TRUE(run.snapshot.valid()) << c.line;
    EXPECT_TRUE(SameTile(Preview(run.snapshot), BlankTile())) << c.line;
    EXPECT_EQ(FindCursorMark(run.snapshot), (Cell{0, 0})) << c.line;
    EXPECT_EQ(run.soundLog, c.sound) << c.line;
  }
}

}  // namespace
