// Where stamped words land: the cell checks, the room each justification
// leaves, the squeezing order, the start column and the pixels set.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tools/glyphs.h"
#include "tools/squeeze.h"
#include "tools/stamp_layout.h"

namespace {

constexpr TextOptions StartOptions{};  // Left, Small, border on

TextOptions With(TextJustify justify, StampFont font = SmallFont, int border = 1) {
  return TextOptions{justify, font, border};
}

std::vector<TilePixel> Stamp(const std::string& word, const TextOptions& options, int column, int row) {
  const StampPlan plan = PlanStamp(word, options, column);
  EXPECT_TRUE(plan.fits) << word;
  return StampPixels(word, options.textFont, plan.squeezeLevel, plan.startColumn, row);
}

// The pixels of "#.#/..." art placed with its top-left at (column, row).
std::vector<TilePixel> Place(std::string_view art, int column, int row) {
  std::vector<TilePixel> pixels;
  int r = row;
  int c = column;
  for (char ch : art) {
    if (ch == '/') {
      ++r;
      c = column;
      continue;
    }
    if (ch == '#') pixels.push_back({c, r});
    ++c;
  }
  return pixels;
}

std::set<int> Columns(const std::vector<TilePixel>& pixels) {
  std::set<int> columns;
  for (const TilePixel& p : pixels) columns.insert(p.column);
  return columns;
}

std::set<int> Span(std::initializer_list<std::pair<int, int>> ranges) {
  std::set<int> columns;
  for (auto [first, last] : ranges)
    for (int c = first; c <= last; ++c) columns.insert(c);
  return columns;
}

TEST(StampLayout, HiLeftRightAndCentred) {
  const std::string h = "#...#/#...#/#####/#...#/#...#";
  const std::string i = "###/.#./.#./.#./###";
  std::vector<TilePixel> expected = Place(h, 6, 2);
  for (const TilePixel& p : Place(i, 12, 2)) expected.push_back(p);
  EXPECT_EQ(Stamp("HI", StartOptions, 6, 2), expected);
  // Lower case stamps capitals.
  EXPECT_EQ(Stamp("hi", StartOptions, 6, 2), expected);

  const StampPlan right = PlanStamp("HI", With(JustifyRight), 20);
  EXPECT_EQ(right.available, 15);
  expected = Place(h, 12, 2);
  for (const TilePixel& p : Place(i, 18, 2)) expected.push_back(p);
  EXPECT_EQ(Stamp("HI", With(JustifyRight), 20, 2), expected);

  const StampPlan centred = PlanStamp("I", With(JustifyCentred), 30);
  EXPECT_EQ(centred.width, 3);
  EXPECT_EQ(centred.startColumn, 20);
  EXPECT_EQ(Stamp("I", With(JustifyCentred), 30, 9), Place(i, 21, 9));
}

TEST(StampLayout, SqueezingFollowsTheOrderAndStopsAtTheFirstFit) {
  // TILES from column 18: I, E, L, T, then S narrow to level 2.
  StampPlan plan = PlanStamp("TILES", StartOptions, 18);
  EXPECT_EQ(plan.available, 20);
  EXPECT_TRUE(plan.fits);
  EXPECT_EQ(plan.width, 20);
  EXPECT_EQ(plan.squeezeLevel, (std::vector<int>{2, 2, 2, 2, 2}));
  EXPECT_EQ(Columns(Stamp("TILES", StartOptions, 18, 3)), Span({{18, 20}, {22, 22}, {24, 27}, {29, 32}, {34, 37}}));
  std::vector<int> level1(5, 1);
  EXPECT_EQ(WordWidth("TILES", SmallFont, level1), 27);

  // WIND from column 20: I then D narrow, W and N stay wide.
  plan = PlanStamp("WIND", StartOptions, 20);
  EXPECT_EQ(plan.available, 18);
  EXPECT_EQ(plan.width, 18);
  EXPECT_EQ(plan.squeezeLevel, (std::vector<int>{1, 2, 1, 2}));
  EXPECT_EQ(Columns(Stamp("WIND", StartOptions, 20, 3)), Span({{20, 24}, {26, 26}, {28, 32}, {34, 37}}));

  // AWAY has no character of the order: pass 2 gains nothing, pass 3 fits
  // once the last position is raised.
  plan = PlanStamp("AWAY", StartOptions, 20);
  EXPECT_TRUE(plan.fits);
  EXPECT_EQ(plan.width, 17);
  EXPECT_EQ(plan.squeezeLevel, (std::vector<int>{3, 3, 3, 3}));
  EXPECT_EQ(Columns(Stamp("AWAY", StartOptions, 20, 3)), Span({{20, 22}, {24, 28}, {30, 32}, {34, 36}}));
}

TEST(StampLayout, WordsThatDoNotFitReportTheExcessAtLevelThree) {
  struct Case {
    std::string word;
    TextOptions options;
    int column;
    int width;
    int available;
  };
  const Case cases[] = {
      {std::string(20, 'M'), With(JustifyCentred), 10, 119, 32},  // M never narrows: 87 too wide
      {"WIND", StartOptions, 23, 16, 15},                         // 1 too wide
      {"I", StartOptions, 39, 1, -1},                             // beyond the right limit: W + 1
  };
  for (const Case& c : cases) {
    const StampPlan plan = PlanStamp(c.word, c.options, c.column);
    EXPECT_FALSE(plan.fits) << c.word;
    EXPECT_EQ(plan.width, c.width) << c.word;
    EXPECT_EQ(plan.available, c.available) << c.word;
    EXPECT_EQ(plan.squeezeLevel, std::vector<int>(c.word.size(), 3)) << c.word;
  }
  EXPECT_EQ(PlanStamp(std::string(20, 'M'), With(JustifyCentred), 10).width - 32, 87);
}

TEST(StampLayout, EmptyWordSpacesAndForeignCharacters) {
  StampPlan plan = PlanStamp("", StartOptions, 6);
  EXPECT_TRUE(plan.fits);
  EXPECT_EQ(plan.width, -1);
  EXPECT_TRUE(StampPixels("", SmallFont, plan.squeezeLevel, plan.startColumn, 2).empty());

  // A space advances 4 - level; characters the fonts lack stamp as spaces.
  EXPECT_EQ(WordWidth("I I", SmallFont, {1, 1, 1}), 4 + 3 + 4 - 1);
  EXPECT_EQ(WordWidth("I I", SmallFont, {1, 3, 1}), 4 + 1 + 4 - 1);
  EXPECT_EQ(WordWidth("I{I", SmallFont, {1, 2, 1}), WordWidth("I I", SmallFont, {1, 2, 1}));
  EXPECT_TRUE(StampsAsSpace('`'));
  EXPECT_TRUE(StampsAsSpace(static_cast<unsigned char>(0xE9)));
  EXPECT_TRUE(StampsAsSpace(0));
  EXPECT_FALSE(StampsAsSpace('z'));
  const std::vector<int> levels{1, 1, 1};
  EXPECT_EQ(StampPixels("I~I", SmallFont, levels, 5, 2), StampPixels("I I", SmallFont, levels, 5, 2));
}

TEST(StampLayout, CellChecksAndTheBottomOfTheTile) {
  EXPECT_EQ(StampCellRefusal(5, 10, 1), "Sorry, cursor is too far left.");
  EXPECT_EQ(StampCellRefusal(5, 10, 0), "");
  EXPECT_EQ(StampCellRefusal(4, 10, 0), "Sorry, cursor is too far left.");
  EXPECT_EQ(StampCellRefusal(10, 0, 0), "Sorry, cursor is too high.");
  EXPECT_EQ(StampCellRefusal(10, 1, 1), "Sorry, cursor is too high.");
  EXPECT_EQ(StampCellRefusal(10, 1, 0), "");
  // The column test comes first and applies to every justification.
  EXPECT_EQ(StampCellRefusal(0, 0, 1), "Sorry, cursor is too far left.");

  // Large font on row 36: glyph rows 36..39 are drawn, the rest dropped.
  const std::vector<TilePixel> pixels = Stamp("H", With(JustifyLeft, LargeFont), 10, 36);
  int lowest = 0;
  for (const TilePixel& p : pixels) lowest = std::max(lowest, p.row);
  EXPECT_EQ(lowest, 39);
  EXPECT_EQ(pixels, Place("#...#/#...#/#...#/#####", 10, 36));
}

}  // namespace
