// The stamping fonts: every glyph at every squeeze level has the width the
// width table gives, stays inside 5 columns, and the drawings that are
// fixed by example look exactly as given.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/base/ascii.h"
#include "tools/glyphs.h"

namespace {

// Widths at levels 1, 2, 3 for codes 33..95, three digits per character.
constexpr std::string_view SmallWidths =
    "111333555554553555111222222555533222"
    "432111533543321543543543543543543544"
    "543111221333543333543544553543543543"
    "543543544543311532544543555554543543"
    "544543543533543553555553553554222533"
    "222333543";
constexpr std::string_view LargeWidths =
    "111333555555555555111222222555533222"
    "443111553543322543543543543543543543"
    "543111222433543433543544543543543543"
    "543543544543311533544543555555543543"
    "544543543553543555555553553543222533"
    "222533543";

// A glyph drawn back as "#.#/..." art.
std::string Art(const Glyph& glyph) {
  std::string art;
  for (int row = 0; row < glyph.height; ++row) {
    if (row > 0) art += '/';
    for (int column = 0; column < glyph.width; ++column) art += glyph.Set(row, column) ? '#' : '.';
  }
  return art;
}

std::string ArtOf(StampFont font, int level, char c) {
  const Glyph* glyph = FindGlyph(font, level, c);
  return glyph ? Art(*glyph) : "<none>";
}

TEST(StampGlyphs, EveryGlyphHasItsTabledWidthAndStaysWithinFiveColumns) {
  for (StampFont font : {SmallFont, LargeFont}) {
    const std::string_view widths = font == SmallFont ? SmallWidths : LargeWidths;
    ASSERT_EQ(widths.size(), 3u * (LastGlyphCode - FirstGlyphCode + 1));
    for (int code = FirstGlyphCode; code <= LastGlyphCode; ++code) {
      for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE("font " + std::to_string(font) + " level " + std::to_string(level) + " char " +
                     std::string(1, static_cast<char>(code)));
        const Glyph* glyph = FindGlyph(font, level, code);
        ASSERT_NE(glyph, nullptr);
        EXPECT_EQ(glyph->width, widths[3 * (code - FirstGlyphCode) + level - 1] - '0');
        EXPECT_EQ(glyph->height, font == SmallFont ? 5 : 7);
        const int unused = (1 << (MaxGlyphWidth - glyph->width)) - 1;
        bool inked = false;
        for (int row = 0; row < glyph->height; ++row) {
          EXPECT_EQ(glyph->rows[row] & ~0x1F, 0) << "beyond 5 columns in row " << row;
          EXPECT_EQ(glyph->rows[row] & unused, 0) << "beyond its width in row " << row;
          inked = inked || glyph->rows[row] != 0;
        }
        EXPECT_TRUE(inked);
        for (int row = glyph->height; row < MaxGlyphHeight; ++row) EXPECT_EQ(glyph->rows[row], 0);
      }
    }
  }
}

TEST(StampGlyphs, NarrowerLevelsLookAsGiven) {
  struct Case {
    StampFont font;
    int level;
    char c;
    const char* art;
  };
  const Case cases[] = {
      {SmallFont, 3, 'A', ".#./#.#/#.#/###/#.#"},
      {SmallFont, 2, '0', ".##./#..#/#..#/#..#/.##."},
      {SmallFont, 3, '0', ".#./#.#/#.#/#.#/.#."},
      {SmallFont, 2, 'I', "#/#/#/#/#"},
      {SmallFont, 3, 'I', "#/#/#/#/#"},
      {LargeFont, 2, 'A', ".##./#..#/#..#/#..#/####/#..#/#..#"},
      {LargeFont, 3, 'A', ".#./#.#/#.#/#.#/###/#.#/#.#"},
      {SmallFont, 2, '_', "..../..../..../..../####"},
      {SmallFont, 3, '_', ".../.../.../.../###"},
      {LargeFont, 2, '_', "..../..../..../..../..../..../####"},
      {LargeFont, 3, '_', ".../.../.../.../.../.../###"},
      // Level 1 as the font table draws it.
      {SmallFont, 1, 'H', "#...#/#...#/#####/#...#/#...#"},
      {LargeFont, 1, 'Q', ".###./#...#/#...#/#...#/#.#.#/#..##/.####"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ArtOf(c.font, c.level, c.c), c.art) << "font " << c.font << " level " << c.level << " " << c.c;
  // M and W keep their level-1 drawing at every level.
  for (StampFont font : {SmallFont, LargeFont}) {
    for (char c : {'M', 'W'}) {
      EXPECT_EQ(ArtOf(font, 2, c), ArtOf(font, 1, c));
      EXPECT_EQ(ArtOf(font, 3, c), ArtOf(font, 1, c));
    }
  }
}

TEST(StampGlyphs, OnlyCodes33To95AreGlyphsAndOnlyAsciiLettersAreUpperCased) {
  EXPECT_EQ(FindGlyph(SmallFont, 1, ' '), nullptr);
  EXPECT_EQ(FindGlyph(SmallFont, 1, '`'), nullptr);
  EXPECT_EQ(FindGlyph(LargeFont, 1, 'a'), nullptr);
  EXPECT_EQ(FindGlyph(SmallFont, 1, 0), nullptr);
  EXPECT_NE(FindGlyph(SmallFont, 1, '!'), nullptr);
  EXPECT_NE(FindGlyph(LargeFont, 3, '_'), nullptr);
  EXPECT_EQ(UpperAscii('a'), 'A');
  EXPECT_EQ(UpperAscii('z'), 'Z');
  EXPECT_EQ(UpperAscii('{'), '{');
  EXPECT_EQ(UpperAscii(0xE4), 0xE4);
  EXPECT_EQ(UpperAscii('5'), '5');
}

}  // namespace
