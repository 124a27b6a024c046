#pragma once
// The two pixel fonts words are stamped with: characters 33 ("!") to 95
// ("_"), each at three squeeze levels, level 1 the widest. A small glyph is
// 5 rows high, a large one 7; a glyph is 1 to 5 columns wide.

#include <array>
#include <cstdint>

// The values of textFont.
enum StampFont : int { SmallFont = 1, LargeFont = 2 };
inline constexpr int SqueezeLevels = 3;
inline constexpr int MaxGlyphWidth = 5;
inline constexpr int MaxGlyphHeight = 7;
inline constexpr int FirstGlyphCode = 33;
inline constexpr int LastGlyphCode = 95;

// Each row is a 5-bit pattern; bit 16 is the leftmost column, and a glyph of
// width w uses only its w leftmost columns.
struct Glyph {
  int width = 0;
  int height = 0;
  std::array<std::uint8_t, MaxGlyphHeight> rows{};
  bool Set(int row, int column) const { return (rows[row] >> (4 - column)) & 1; }
};

// The glyph of an already upper-cased character, or nullptr for a code the
// fonts do not define (the space among them). font is SmallFont or
// LargeFont, level 1..3.
const Glyph* FindGlyph(StampFont font, int level, int code);
