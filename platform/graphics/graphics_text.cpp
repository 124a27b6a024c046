// Text in the 8x8 bitmap font and in the triplex stroked font.
//
// Placement, for a text of width W and height H (TextWidth, TextHeight):
//   horizontal  left: first column x;  centre: x - W/2;  right: x - W
//               (the last column is then x - 1)
//   vertical    bitmap font: bottom: rows y-H+1..y;  top: rows y..y+H-1;
//               centre: top row y - H/2
//               triplex: "bottom" is the baseline (descenders hang below),
//               H is the height of a capital (cap line to baseline, both
//               rows counted); top puts the cap line on y; centre puts the
//               cap line on y - H/2, so the baseline is on y + (H-1)/2
// Text is always drawn in the current colour in copy mode, only where the
// glyph has pixels.

#include <algorithm>
#include <array>
#include <limits>

#include "platform/graphics/fonts/font8x8.h"
#include "platform/graphics/fonts/triplex.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_internal.h"

namespace gfx {

namespace {

struct Ratio {
  int numerator;
  int denominator;
};

// Pixels per font unit of the stroked font for sizes 1..10, as the old
// library scaled it: size 4 draws one unit per pixel.
constexpr std::array<Ratio, 10> TriplexScale = {
    {{3, 5}, {2, 3}, {3, 4}, {1, 1}, {4, 3}, {5, 3}, {2, 1}, {8, 3}, {3, 1}, {10, 3}}};

Ratio CurrentScale() { return TriplexScale[static_cast<std::size_t>(detail::State().textSize - 1)]; }

int Scaled(int units) {
  const Ratio scale = CurrentScale();
  return detail::ScaleRound(units, scale.numerator, scale.denominator);
}

const fonts::StrokeGlyph* TriplexGlyph(char c) {
  const int code = static_cast<unsigned char>(c);
  if (code < fonts::TriplexFirstChar || code > fonts::TriplexLastChar) return nullptr;
  return &fonts::TriplexGlyphs[code - fonts::TriplexFirstChar];
}

int TriplexAdvance(const fonts::StrokeGlyph& glyph) { return Scaled(glyph.right - glyph.left); }

// The left column of a text drawn at x.
std::int64_t TextLeft(std::int64_t x, int width) {
  switch (detail::State().horizontal) {
    case HorizontalJustify::Left: return x;
    case HorizontalJustify::Centre: return x - width / 2;
    case HorizontalJustify::Right: return x - width;
  }
  return x;
}

// The top row of a text (of the cap line, for the triplex font) drawn at y.
std::int64_t TextTop(std::int64_t y, int height) {
  switch (detail::State().vertical) {
    case VerticalJustify::Bottom: return y - height + 1;
    case VerticalJustify::Centre: return y - height / 2;
    case VerticalJustify::Top: return y;
  }
  return y;
}

void FillBlock(std::uint8_t* page, const detail::ClipRect& clip, std::int64_t x, std::int64_t y, int size,
               std::uint8_t colour) {
  const std::int64_t left = std::max<std::int64_t>(x, clip.left);
  const std::int64_t right = std::min<std::int64_t>(x + size - 1, clip.right);
  const std::int64_t top = std::max<std::int64_t>(y, clip.top);
  const std::int64_t bottom = std::min<std::int64_t>(y + size - 1, clip.bottom);
  for (std::int64_t row = top; row <= bottom; ++row) {
    for (std::int64_t column = left; column <= right; ++column) {
      page[row * ScreenWidth + column] = colour;
    }
  }
}

void DrawBitmapText(std::int64_t left, std::int64_t top, std::string_view text) {
  const int size = detail::State().textSize;
  const int cell = 8 * size;
  const detail::ClipRect clip = detail::DrawingClip();
  if (top > clip.bottom || top + cell - 1 < clip.top) return;
  std::uint8_t* page = detail::ActivePixels();
  const auto colour = static_cast<std::uint8_t>(detail::State().colour);
  std::int64_t x = left;
  for (char c : text) {
    if (x > clip.right) break;
    if (x + cell - 1 >= clip.left) {
      const auto& glyph = fonts::Font8x8[static_cast<unsigned char>(c)];
      for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
          if (glyph[row] & (0x80u >> column)) {
            FillBlock(page, clip, x + column * size, top + row * size, size, colour);
          }
        }
      }
    }
    x += cell;
  }
}

// Where the strokes went: every point they joined lies in it.
struct StrokeExtent {
  std::int64_t left = std::numeric_limits<std::int64_t>::max();
  std::int64_t top = std::numeric_limits<std::int64_t>::max();
  std::int64_t right = std::numeric_limits<std::int64_t>::min();
  std::int64_t bottom = std::numeric_limits<std::int64_t>::min();
};

StrokeExtent DrawTriplexText(std::int64_t left, std::int64_t baseline, std::string_view text) {
  const detail::ClipRect clip = detail::DrawingClip();
  StrokeExtent extent;
  const auto colour = static_cast<std::uint8_t>(detail::State().colour);
  // Strokes reach a little beyond their cell (the tail of J, the underscore).
  const int margin = Scaled(8);
  std::int64_t penX = left;
  for (char c : text) {
    const fonts::StrokeGlyph* glyph = TriplexGlyph(c);
    if (glyph == nullptr) continue;
    const int advance = TriplexAdvance(*glyph);
    if (penX - margin > clip.right) break;
    if (penX + advance + margin >= clip.left) {
      bool penDown = false;
      std::int64_t lastX = 0;
      std::int64_t lastY = 0;
      for (int i = 0; i < glyph->count; ++i) {
        const fonts::StrokePoint& point = fonts::TriplexPoints[glyph->first + i];
        if (point.x == fonts::PenUp) {
          penDown = false;
          continue;
        }
        // A stroke reaching the edge of its cell (the underscore, or any
        // glyph after rounding at small sizes) stays inside the cell, so
        // the text keeps within its width.
        const std::int64_t x = penX + std::clamp(Scaled(point.x - glyph->left), 0, std::max(advance - 1, 0));
        const std::int64_t y = baseline + Scaled(point.y - fonts::TriplexBaseline);
        if (penDown) detail::DrawLine(lastX, lastY, x, y, colour, false, clip);
        extent = {std::min(extent.left, x), std::min(extent.top, y), std::max(extent.right, x),
                  std::max(extent.bottom, y)};
        penDown = true;
        lastX = x;
        lastY = y;
      }
    }
    penX += advance;
  }
  return extent;
}

void DrawText(std::int64_t x, std::int64_t y, std::string_view text) {
  const int width = TextWidth(text);
  const int height = TextHeight(text);
  const std::int64_t left = TextLeft(x, width);
  const std::int64_t top = TextTop(y, height);
  const detail::ClipRect clip = detail::DrawingClip();
  if (detail::State().font == TextFont::Triplex) {
    const StrokeExtent drawn = DrawTriplexText(left, top + height - 1, text);
    detail::ActivePageChanged(drawn.left, drawn.top, drawn.right, drawn.bottom, clip);
  } else {
    DrawBitmapText(left, top, text);
    detail::ActivePageChanged(left, top, left + width - 1, top + 8 * detail::State().textSize - 1, clip);
  }
}

}  // namespace

void SetTextStyle(TextFont font, int size) {
  detail::State().font = font;
  detail::State().textSize = std::clamp(size, 1, 10);
}

void SetTextJustify(HorizontalJustify horizontal, VerticalJustify vertical) {
  detail::State().horizontal = horizontal;
  detail::State().vertical = vertical;
}

int TextWidth(std::string_view text) {
  const detail::GraphicsState& state = detail::State();
  std::int64_t width = 0;
  if (state.font == TextFont::Triplex) {
    for (char c : text) {
      if (const fonts::StrokeGlyph* glyph = TriplexGlyph(c)) width += TriplexAdvance(*glyph);
    }
  } else {
    width = static_cast<std::int64_t>(text.size()) * 8 * state.textSize;
  }
  return static_cast<int>(std::min<std::int64_t>(width, std::numeric_limits<int>::max()));
}

int TextHeight(std::string_view) {
  const detail::GraphicsState& state = detail::State();
  if (state.font == TextFont::Triplex) {
    return Scaled(fonts::TriplexBaseline - fonts::TriplexCapLine) + 1;
  }
  return 8 * state.textSize;
}

void OutTextXY(int x, int y, std::string_view text) { DrawText(detail::PageX(x), detail::PageY(y), text); }

void OutText(std::string_view text) {
  detail::GraphicsState& state = detail::State();
  DrawText(detail::PageX(state.currentX), detail::PageY(state.currentY), text);
  // The old library moved the current position only for left-justified text.
  if (state.horizontal == HorizontalJustify::Left) {
    const std::int64_t x = static_cast<std::int64_t>(state.currentX) + TextWidth(text);
    state.currentX = static_cast<int>(std::min<std::int64_t>(x, std::numeric_limits<int>::max()));
  }
}

}  // namespace gfx
