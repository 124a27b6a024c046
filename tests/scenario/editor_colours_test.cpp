// Choosing colours: the keys, the swatches, the right button, and the
// "Color=" readout.

#include <gtest/gtest.h>

#include "tests/scenario/editor_screen_support.h"

namespace {

using namespace editortest;
using testsupport::RunScript;
using testsupport::Script;
using testsupport::TempDir;

// The glyph of one 8x8 character cell as a mask of its non-black pixels.
std::array<bool, 64> Glyph(const Snapshot& s, int left, int bottom) {
  std::array<bool, 64> mask{};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) mask[static_cast<std::size_t>(y * 8 + x)] = s.at(left + x, bottom - 7 + y) != 0;
  return mask;
}

struct Readout {
  int digit = -1;   // the colour the readout names, read by its glyph
  int colour = -1;  // the colour the text is written in
};

// Reads the "Color=" readout: its last character is compared with the
// swatch labels, which show the same digits and letters.
Readout ReadColourReadout(const Snapshot& s) {
  Readout readout;
  const int digitLeft = ColourReadout.x1 + 8 * 6;  // after "Color="
  const auto digit = Glyph(s, digitLeft, ColourReadout.y2);
  for (int i = 0; i < 16; ++i)
    if (Glyph(s, SwatchLabelLeft, SwatchLabelBottom(i)) == digit) readout.digit = i;
  // "Col" and the digit: a pointer left on the lowest swatches can cover
  // the characters between them.
  for (int y = ColourReadout.y2 - 7; y <= ColourReadout.y2; ++y)
    for (int x = ColourReadout.x1; x < digitLeft + 8; ++x)
      if ((x < ColourReadout.x1 + 8 * 3 || x >= digitLeft) && s.at(x, y) != 0) readout.colour = s.at(x, y);
  return readout;
}

TEST(Colours, KeysSwatchesRightButtonAndReadout) {
  struct Step {
    const char* lines;
    int current;
    const char* what;
  };
  const Step steps[] = {
      {"key 4\n", 4, "key 4"},
      {"click 150 150 right\n", 0, "right button swaps"},
      {"click 150 150 right\n", 4, "right button swaps back"},
      {"key 5\nkey 5\n", 5, "5 twice"},
      {"click 150 150 right\n", 5, "both colours 5: the swap changes nothing"},
      {"key a\n", 10, "a selects 10"},
      {"key F\n", 15, "F selects 15"},
      {"click 300 38\n", 0, "lowest row of swatch 0"},
      {"click 300 248\n", 15, "lowest row of swatch 15"},
      {"click 300 24\n", 15, "the inner frame above the swatches"},
      {"key 9\nclick 300 249\n", 9, "the inner frame below the swatches"},
      {"click 300 53 both\n", 2, "a chord on the palette picks a colour"},
      {"key c\n", 12, "c selects 12"},
  };
  TempDir dir;
  Script script = Script().LeaveTitle();
  for (std::size_t i = 0; i < std::size(steps); ++i) script.Then(steps[i].lines).Snap(dir.file(NumberedPng("c", i)));
  script.Click(150, 150).Move(600, 334);  // the pencil, in the colour now current
  const auto run = RunScript(script);
  EXPECT_EQ(run.result.exitCode, 2) << run.result.err;
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    const Snapshot s = testsupport::ReadSnapshot(dir.file(NumberedPng("c", i)));
    ASSERT_TRUE(s.valid()) << i;
    const Readout readout = ReadColourReadout(s);
    EXPECT_EQ(readout.digit, steps[i].current) << steps[i].what;
    // Black is written in light grey so that it shows.
    EXPECT_EQ(readout.colour, steps[i].current == 0 ? 7 : steps[i].current) << steps[i].what;
  }
  // The right presses on the canvas drew nothing; the last left click drew
  // one pixel in bright red at cell (19, 25).
  Tile expected = BlankTile();
  At(expected, 19, 25) = 12;
  ASSERT_TRUE(run.snapshot.valid());
  EXPECT_TRUE(SameTile(Preview(run.snapshot), expected));
  EXPECT_TRUE(CanvasShowsPreview(run.snapshot));
  EXPECT_EQ(run.soundLog, "");
}

}  // namespace
