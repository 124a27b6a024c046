// Flips, the quarter turn, the shifts and the undo history.

#include <gtest/gtest.h>

#include <functional>

#include "tests/scenario/editor_screen_support.h"

namespace {

using namespace editortest;
using testsupport::RunScript;
using testsupport::Script;
using testsupport::ScriptOptions;
using testsupport::TempDir;

// The face transforms as their definitions state them; outside the face
// (columns 5..38, rows 1..34) nothing moves.
Tile Transform(const Tile& old, const std::function<int(const Tile&, int, int)>& source) {
  Tile result = old;
  for (int c = 5; c <= 38; ++c)
    for (int r = 1; r <= 34; ++r) At(result, c, r) = source(old, c, r);
  return result;
}
Tile FlipLeftRight(const Tile& t) {
  return Transform(t, [](const Tile& o, int c, int r) { return At(o, 43 - c, r); });
}
Tile FlipTopBottom(const Tile& t) {
  return Transform(t, [](const Tile& o, int c, int r) { return At(o, c, 35 - r); });
}
Tile RotateClockwise(const Tile& t) {
  return Transform(t, [](const Tile& o, int c, int r) { return At(o, r + 4, 39 - c); });
}
// A shift moves the face one pixel; the line it leaves takes the colour the
// corner on that side had before.
Tile ShiftRight(const Tile& t) {
  return Transform(t, [](const Tile& o, int c, int r) { return c == 5 ? At(o, 5, 1) : At(o, c - 1, r); });
}
Tile ShiftLeft(const Tile& t) {
  return Transform(t, [](const Tile& o, int c, int r) { return c == 38 ? At(o, 38, 1) : At(o, c + 1, r); });
}
Tile ShiftUp(const Tile& t) {
  return Transform(t, [](const Tile& o, int c, int r) { return r == 34 ? At(o, 5, 34) : At(o, c, r + 1); });
}
Tile ShiftDown(const Tile& t) {
  return Transform(t, [](const Tile& o, int c, int r) { return r == 1 ? At(o, 5, 1) : At(o, c, r - 1); });
}

struct History {
  Tile preview, slot1, slot2, slot3;
};
History HistoryOf(const Snapshot& s) { return {Preview(s), UndoSlot(s, 1), UndoSlot(s, 2), UndoSlot(s, 3)}; }

// A face with a red run along its top row (not at the corner), a blue
// stroke down, a yellow dot and a cyan dot on the right-hand column, and a
// green dot outside the face.
Script Pattern() {
  Script script;
  script.Keys({"Ctrl-Home", "Down"}).Key("Right", 7);                   // (7,1)
  script.Key("4").Key("Space", 6);                                      // (7..12,1)
  script.Key("1").Key("Down", 7);                                       // (13,8)
  script.Key("Space", 3);                                               // (13,8..10)
  script.Keys({"E", "Center"}).Key("PgDn", 5).Keys({"F9", "Space"});    // (25,25)
  script.Keys({"B", "Ctrl-Right", "Up", "Up", "Left", "F9", "Space"});  // (38,23)
  script.Keys({"2", "Ctrl-Left", "Left", "Down", "F9", "Space"});       // (0,24)
  return script;
}

TEST(Transforms, EachStepUndoableAndInversesGiveTheFaceBack) {
  struct Step {
    const char* key;
    Tile (*apply)(const Tile&);
  };
  const Step steps[] = {
      {"<", FlipLeftRight},   {"<", FlipLeftRight},   {">", FlipTopBottom},   {">", FlipTopBottom},
      {"@", RotateClockwise}, {"@", RotateClockwise}, {"@", RotateClockwise}, {"@", RotateClockwise},
      {"-", ShiftRight},      {"+", ShiftLeft},       {"^", ShiftUp},         {"|", ShiftDown},
  };
  TempDir dir;
  Script script = Script().LeaveTitle().Then(Pattern());
  script.Snap(dir.file("start.png"));
  for (std::size_t i = 0; i < std::size(steps); ++i) script.Key(steps[i].key).Snap(dir.file(NumberedPng("t", i)));
  script.Key("U").Snap(dir.file("undo.png")).Keys({"F10", "y"});
  ScriptOptions options;
  options.extraArguments = {"--no-mouse"};
  const auto run = RunScript(script, options);
  EXPECT_EQ(run.result.exitCode, 0) << run.result.err;

  const Snapshot start = testsupport::ReadSnapshot(dir.file("start.png"));
  ASSERT_TRUE(start.valid());
  const Tile pattern = Preview(start);
  // The pattern is what the keys drew.
  EXPECT_EQ(At(pattern, 7, 1), 4);
  EXPECT_EQ(At(pattern, 12, 1), 4);
  EXPECT_EQ(At(pattern, 13, 10), 1);
  EXPECT_EQ(At(pattern, 25, 25), 14);
  EXPECT_EQ(At(pattern, 38, 23), 11);
  EXPECT_EQ(At(pattern, 0, 24), 2);

  History before = HistoryOf(start);
  std::vector<History> after;
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    const Snapshot s = testsupport::ReadSnapshot(dir.file(NumberedPng("t", i)));
    ASSERT_TRUE(s.valid()) << i;
    const History now = HistoryOf(s);
    SCOPED_TRACE(std::string("step ") + std::to_string(i) + " key " + steps[i].key);
    EXPECT_TRUE(SameTile(now.preview, steps[i].apply(before.preview)));
    EXPECT_TRUE(CanvasShowsPreview(s));
    // Slot 1 holds the tile as it was just before the step; the rest moved down.
    EXPECT_TRUE(SameTile(now.slot1, before.preview));
    EXPECT_TRUE(SameTile(now.slot2, before.slot1));
    EXPECT_TRUE(SameTile(now.slot3, before.slot2));
    after.push_back(now);
    before = now;
  }
  // Twice each flip and four quarter turns give the starting face back.
  EXPECT_TRUE(SameTile(after[1].preview, pattern));
  EXPECT_TRUE(SameTile(after[3].preview, pattern));
  EXPECT_TRUE(SameTile(after[7].preview, pattern));
  // Concrete faces: the top row's red run turns into the right-hand column;
  // flipping left to right exchanges columns 5 and 38.
  EXPECT_EQ(At(after[4].preview, 38, 3), 4);
  EXPECT_EQ(At(after[4].preview, 38, 8), 4);
  EXPECT_EQ(At(after[4].preview, 38, 9), 7);
  EXPECT_EQ(At(after[0].preview, 5, 23), 11);
  EXPECT_EQ(At(after[0].preview, 36, 1), 4);
  // Shift right: the cyan dot on column 38 is lost, column 5 takes the
  // face's grey, the red run moves one pixel right.
  const Tile& right = after[8].preview;
  for (int r = 1; r <= 34; ++r) EXPECT_EQ(At(right, 5, r), 7) << r;
  EXPECT_EQ(At(right, 38, 23), 7);
  EXPECT_EQ(At(right, 7, 1), 7);
  EXPECT_EQ(At(right, 13, 1), 4);
  // The green dot outside the face never moved.
  for (const History& h : after) EXPECT_EQ(At(h.preview, 0, 24), 2);

  // U restores slot 1 and leaves every slot as it was.
  const Snapshot undo = testsupport::ReadSnapshot(dir.file("undo.png"));
  ASSERT_TRUE(undo.valid());
  const History restored = HistoryOf(undo);
  EXPECT_TRUE(SameTile(restored.preview, before.slot1));
  EXPECT_TRUE(SameTile(restored.slot1, before.slot1));
  EXPECT_TRUE(SameTile(restored.slot2, before.slot2));
  EXPECT_TRUE(SameTile(restored.slot3, before.slot3));
  EXPECT_TRUE(CanvasShowsPreview(undo));
}

// A shift refills the line it leaves with the colour of the face's corner
// on that side, whatever the rest of the line held.
TEST(Transforms, ShiftRefillTakesTheCornerColour) {
  TempDir dir;
  Script script = Script().LeaveTitle();
  // Three corners of the face in three colours: (38,1) blue, (5,1) red,
  // (5,34) green.
  script.Keys({"Ctrl-Home", "Down", "Ctrl-Right", "Left", "1", "F9", "Space"});    // (38,1) blue
  script.Key("Ctrl-Left").Key("Right", 5).Keys({"4", "F9", "Space"});              // (5,1)
  script.Key("Ctrl-End").Key("Up", 5).Key("Right", 5).Keys({"2", "F9", "Space"});  // (5,34)
  script.Snap(dir.file("s.png"));
  const char* keys[] = {"-", "+", "^", "|"};
  // After each shift, U brings the pattern back from slot 1.
  for (int i = 0; i < 4; ++i) script.Key(keys[i]).Snap(dir.file(NumberedPng("k", i))).Key("U");
  ScriptOptions options;
  options.extraArguments = {"--no-mouse"};
  const auto run = RunScript(script, options);
  EXPECT_EQ(run.result.exitCode, 2) << run.result.err;
  const Snapshot start = testsupport::ReadSnapshot(dir.file("s.png"));
  ASSERT_TRUE(start.valid());
  ASSERT_EQ(At(Preview(start), 5, 1), 4);
  ASSERT_EQ(At(Preview(start), 38, 1), 1);
  ASSERT_EQ(At(Preview(start), 5, 34), 2);
  struct Case {
    Tile (*apply)(const Tile&);
    int column1, row1, column2, row2, colour;  // the refilled line
  };
  const Case cases[] = {
      {ShiftRight, 5, 1, 5, 34, 4},   // top-left corner's red
      {ShiftLeft, 38, 1, 38, 34, 1},  // top-right corner's blue
      {ShiftUp, 5, 34, 38, 34, 2},    // bottom-left corner's green
      {ShiftDown, 5, 1, 38, 1, 4},    // top-left corner's red
  };
  const Tile source = Preview(start);
  for (int i = 0; i < 4; ++i) {
    const Snapshot s = testsupport::ReadSnapshot(dir.file(NumberedPng("k", i)));
    ASSERT_TRUE(s.valid()) << i;
    EXPECT_TRUE(SameTile(UndoSlot(s, 1), source)) << keys[i];
    EXPECT_TRUE(SameTile(Preview(s), cases[i].apply(source))) << keys[i];
    EXPECT_TRUE(CanvasShowsPreview(s)) << keys[i];
    for (int c = cases[i].column1; c <= cases[i].column2; ++c)
      for (int r = cases[i].row1; r <= cases[i].row2; ++r)
        EXPECT_EQ(At(Preview(s), c, r), cases[i].colour) << keys[i] << " at " << c << "," << r;
  }
}

}  // namespace
