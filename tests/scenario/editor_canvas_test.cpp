// The canvas from the keyboard and the mouse: the cursor keys, plotting
// with the mirror modes, plot-and-step, the pencil's continuous drawing,
// and the pointer staying put when a blocked arrow redraws nothing.

#include <gtest/gtest.h>

#include "tests/scenario/editor_screen_support.h"

namespace {

using namespace editortest;
using testsupport::RunScript;
using testsupport::Script;
using testsupport::ScriptOptions;
using testsupport::TempDir;

ScriptOptions KeyboardOnly() {
  ScriptOptions options;
  options.extraArguments = {"--no-mouse"};
  return options;
}

// Pixels of a colour left of the palette and above the tool panel, outside
// the preview and the canvas.
int CountBesideTileAndCanvas(const Snapshot& s, int colour) {
  return Count(s, 0, 0, 262, 240, colour) - Count(s, PreviewArea, colour) - Count(s, CanvasArea, colour);
}

int CountLines(const std::string& text, const std::string& line) {
  int count = 0;
  for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
  return count;
}

TEST(CursorKeys, EachKeyMovesAsItsRuleSays) {
  struct Step {
    const char* key;
    Cell expected;
  };
  const Step steps[] = {
      {"Up", {0, 0}},       {"Left", {0, 0}},        {"Right", {1, 0}},      {"Down", {1, 1}},   {"Home", {0, 0}},
      {"Home", {0, 0}},     {"Ctrl-Right", {39, 0}}, {"Right", {39, 0}},     {"PgUp", {39, 0}},  {"PgDn", {39, 1}},
      {"End", {38, 2}},     {"Ctrl-PgDn", {39, 39}}, {"Down", {39, 39}},     {"PgDn", {39, 39}}, {"Ctrl-End", {0, 39}},
      {"Home", {0, 38}},    {"PgUp", {1, 37}},       {"Ctrl-Left", {0, 37}}, {"End", {0, 38}},   {"Ctrl-PgUp", {39, 0}},
      {"Center", {20, 20}}, {"Up", {20, 19}},        {"Left", {19, 19}},     {"PgDn", {20, 20}}, {"Ctrl-Home", {0, 0}},
  };
  TempDir dir;
  Script script = Script().LeaveTitle();
  for (std::size_t i = 0; i < std::size(steps); ++i) script.Key(steps[i].key).Snap(dir.file(NumberedPng("step", i)));
  const auto run = RunScript(script, KeyboardOnly());
  EXPECT_EQ(run.result.exitCode, 2) << run.result.err;
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    const Snapshot s = testsupport::ReadSnapshot(dir.file(NumberedPng("step", i)));
    ASSERT_TRUE(s.valid()) << i;
    EXPECT_EQ(FindCursorMark(s), steps[i].expected) << "step " << i << " key " << steps[i].key;
    // One mark only: XOR drawn and erased in pairs leaves no trace behind.
    EXPECT_EQ(Count(s, CanvasArea, 14), 20) << "step " << i << " key " << steps[i].key;
  }
  // Cursor keys are in the table: not one beep.
  EXPECT_EQ(run.soundLog, "");
}

// Plots from the keyboard with every mirror mode, and the images that fall
// outside the tile, which must change nothing.
TEST(PlotAtCursor, MirrorModesAndImagesOutsideTheTile) {
  TempDir dir;
  Script script = Script().LeaveTitle();
  script.Keys({"4", "M"});                                                  // red, mirror left/right
  script.Key("Right", 5).Key("Down", 10).Keys({"F9", "Space"});             // (5,10)
  script.Key("Right", 16).Keys({"F9", "Space"});                            // (21,10)
  script.Keys({"M", "Alt-M", "Ctrl-Home"});                                 // mirror top/bottom only
  script.Key("Right", 7).Keys({"Down", "F9", "Space"});                     // (7,1)
  script.Key("Down", 16).Keys({"F9", "Space"});                             // (7,17)
  script.Key("M");                                                          // both
  script.Key("Right", 3).Key("Up", 7).Keys({"F9", "Space"});                // (10,10)
  script.Keys({"Alt-M", "2", "Down", "Down", "Ctrl-Left", "F9", "Space"});  // (0,12), left/right
  script.Keys({"Right", "Space", "Space", "Space"});                        // (1..3,12)
  script.Snap(dir.file("three.png"));
  script.Keys({"M", "Alt-M", "Ctrl-End"}).Key("Right", 12).Key("Up", 4);  // (12,35)
  script.Keys({"Down", "Space", "Space", "Space", "F9", "Space"});        // (12,36..39)
  script.Keys({"G", "q", "y"});
  const auto run = RunScript(script, KeyboardOnly());
  EXPECT_EQ(run.result.exitCode, 0) << run.result.err;

  Tile expected = BlankTile();
  struct Plot {
    int column, row, colour;
  };
  const Plot plots[] = {
      {5, 10, 4},  {38, 10, 4},                            // left/right: column 5 with 38
      {21, 10, 4}, {22, 10, 4},                            // 21 with 22
      {7, 1, 4},   {7, 34, 4},                             // top/bottom: row 1 with 34
      {7, 17, 4},  {7, 18, 4},                             // 17 with 18
      {10, 10, 4}, {33, 10, 4}, {10, 25, 4}, {33, 25, 4},  // both: four pixels
      {0, 12, 2},  {1, 12, 2},  {2, 12, 2},  {3, 12, 2},   // images at columns 43..40
      {12, 36, 2}, {12, 37, 2}, {12, 38, 2}, {12, 39, 2},  // images at rows -1..-4
  };
  for (const Plot& p : plots) At(expected, p.column, p.row) = p.colour;

  const Snapshot& s = run.snapshot;
  ASSERT_TRUE(s.valid());
  EXPECT_TRUE(SameTile(Preview(s), expected));
  EXPECT_TRUE(CanvasShowsPreview(s));
  // Nothing red or green anywhere else on the left of the screen above the
  // tool panel: the images outside the tile were dropped.
  const int outside = CountBesideTileAndCanvas(s, 4) + CountBesideTileAndCanvas(s, 2);
  EXPECT_EQ(outside, 0);
  // The frames beside the images are intact, the gaps still black.
  EXPECT_EQ(Count(s, 0, 19, 43, 19, 7), 44);
  EXPECT_EQ(Count(s, 43, 19, 43, 62, 7), 44);
  EXPECT_EQ(Count(s, 1, 20, 42, 20, 0), 42);
  EXPECT_EQ(Count(s, 42, 20, 42, 61, 0), 42);
  EXPECT_EQ(Count(s, 252, 20, 252, 222, 7), 203);
  EXPECT_EQ(Count(s, 253, 20, 262, 222, 0), 10 * 203);
  EXPECT_EQ(Count(s, 0, 12, 262, 18, 0), 263 * 7);

  // Right, then three spaces: three pixels and the cursor one cell beyond.
  const Snapshot three = testsupport::ReadSnapshot(dir.file("three.png"));
  ASSERT_TRUE(three.valid());
  EXPECT_EQ(FindCursorMark(three), (Cell{4, 12}));
  EXPECT_EQ(At(Preview(three), 3, 12), 2);
  EXPECT_EQ(At(Preview(three), 4, 12), 0);
  // The final cursor stands where the last space left it.
  EXPECT_EQ(FindCursorMark(s), (Cell{12, 39}));

  // F9 (in no table) and "G" beep, seven times and once; nothing else sounds.
  EXPECT_EQ(CountLines(run.soundLog, "tone 440 250"), 8) << run.soundLog;
  EXPECT_EQ(CountLines(run.soundLog, "\n"), 8) << run.soundLog;
  // Keyboard only: no pointer at its start position (the hand's left
  // columns would show there, beside swatch 7).
  EXPECT_EQ(Count(s, 290, 125, 292, 140, 0), 3 * 16);
  EXPECT_EQ(Count(s, 294, 125, 305, 136, 7), 12 * 12);
}

TEST(Pencil, PaintsWhileHeldWithGapsAndNotOnToolButtons) {
  TempDir dir;
  Script script = Script().LeaveTitle();
  script.Key("4");
  script.Move(60, 30).Press();   // cell (1,1)
  script.Move(100, 30).Wait(2);  // cell (9,1), still held
  script.Move(101, 31).Release();
  script.Move(20, 260).Press().Wait(3).Release();  // the Pencil's own button
  script.Move(600, 334);
  const auto run = RunScript(script);
  EXPECT_EQ(run.result.exitCode, 2) << run.result.err;
  const Snapshot& s = run.snapshot;
  ASSERT_TRUE(s.valid());
  Tile expected = BlankTile();
  At(expected, 1, 1) = 4;
  At(expected, 9, 1) = 4;
  EXPECT_TRUE(SameTile(Preview(s), expected));
  EXPECT_TRUE(CanvasShowsPreview(s));
  // The Pencil's button took a snapshot of the tile as the undo step.
  EXPECT_TRUE(SameTile(UndoSlot(s, 1), expected));
  EXPECT_TRUE(SameTile(UndoSlot(s, 2), Tile{}));
  // The pencil does not move the cursor.
  EXPECT_EQ(FindCursorMark(s), (Cell{0, 0}));
}

// A blocked arrow key does nothing at all: the pointer that a shift left
// showing as PointingPointer stays so, while Home (which always redraws the
// mark) shows it again with the canvas's ArrowPointer.
TEST(CursorKeys, BlockedArrowRedrawsNothing) {
  TempDir dir;
  Script script = Script().LeaveTitle();
  script.Move(100, 70);  // snapped to (98,68), over cell (9,9)
  script.Key("-").Snap(dir.file("shifted.png"));
  script.Key("Up").Snap(dir.file("blocked.png"));
  script.Key("Home").Snap(dir.file("home.png"));
  const auto run = RunScript(script);
  EXPECT_EQ(run.result.exitCode, 2) << run.result.err;
  struct Case {
    const char* file;
    bool pointing;
  };
  for (const Case& c : {Case{"shifted.png", true}, Case{"blocked.png", true}, Case{"home.png", false}}) {
    const Snapshot s = testsupport::ReadSnapshot(dir.file(c.file));
    ASSERT_TRUE(s.valid()) << c.file;
    // Row 1 of PointingPointer is "8f8", of ArrowPointer "88".
    EXPECT_EQ(s.at(98, 69), 8) << c.file;
    EXPECT_EQ(s.at(99, 69), c.pointing ? 15 : 8) << c.file;
    EXPECT_EQ(FindCursorMark(s), (Cell{0, 0})) << c.file;
  }
}

}  // namespace
