#pragma once
// The triplex stroked font (Hershey Roman Triplex), ASCII 32..126, linked in.

#include <cstddef>
#include <cstdint>

namespace gfx::fonts {

// A stroke point in font units: x to the right, y downwards.
struct StrokePoint {
  std::int8_t x;
  std::int8_t y;
};
// A point whose x is PenUp lifts the pen: the next point starts a new stroke.
inline constexpr std::int8_t PenUp = -128;

struct StrokeGlyph {
  std::int8_t left;     // the character cell runs from left to right;
  std::int8_t right;    // the pen advances by right - left
  std::uint16_t first;  // index of its first point in TriplexPoints
  std::uint16_t count;  // number of points (0 for the space)
};

inline constexpr int TriplexFirstChar = 32;
inline constexpr int TriplexLastChar = 126;
inline constexpr int TriplexGlyphCount = TriplexLastChar - TriplexFirstChar + 1;
// Vertical metrics in font units: capitals stand on the baseline and reach
// up to the cap line; descenders go below the baseline.
inline constexpr int TriplexBaseline = 9;
inline constexpr int TriplexCapLine = -12;

extern const StrokeGlyph TriplexGlyphs[TriplexGlyphCount];
extern const StrokePoint TriplexPoints[];
extern const std::size_t TriplexPointCount;

}  // namespace gfx::fonts
