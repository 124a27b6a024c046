// Pixels and filled bars.

#include <algorithm>

#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_internal.h"

namespace gfx {

namespace detail {

void FillSpan(int y, int x1, int x2) {
  std::uint8_t* row = ActivePixels() + static_cast<std::ptrdiff_t>(y) * ScreenWidth;
  const GraphicsState& state = State();
  const auto colour = static_cast<std::uint8_t>(state.fillColour);
  switch (state.fillPattern) {
    case FillPattern::Empty: std::fill(row + x1, row + x2 + 1, std::uint8_t{0}); break;
    case FillPattern::Solid: std::fill(row + x1, row + x2 + 1, colour); break;
    case FillPattern::Interleave: {
      // 8x8 pattern with rows CC and 33 alternating; a 1 bit takes the fill
      // colour, a 0 bit colour 0. Anchored to the page, so neighbouring
      // fills line up.
      const unsigned pattern = (y & 1) ? 0x33u : 0xCCu;
      for (int x = x1; x <= x2; ++x) row[x] = (pattern & (0x80u >> (x & 7))) ? colour : 0;
      break;
    }
  }
}

}  // namespace detail

namespace {

// Fills the rectangle (any corner order, viewport-relative) with the fill
// style, clipped before the loop.
void FillRectangle(int x1, int y1, int x2, int y2) {
  const detail::ClipRect clip = detail::DrawingClip();
  const std::int64_t left = std::max<std::int64_t>(detail::PageX(std::min(x1, x2)), clip.left);
  const std::int64_t right = std::min<std::int64_t>(detail::PageX(std::max(x1, x2)), clip.right);
  const std::int64_t top = std::max<std::int64_t>(detail::PageY(std::min(y1, y2)), clip.top);
  const std::int64_t bottom = std::min<std::int64_t>(detail::PageY(std::max(y1, y2)), clip.bottom);
  if (left > right || top > bottom) return;
  for (auto y = static_cast<int>(top); y <= bottom; ++y) {
    detail::FillSpan(y, static_cast<int>(left), static_cast<int>(right));
  }
  detail::ActivePageChanged(left, top, right, bottom);
}

}  // namespace

void Bar(int x1, int y1, int x2, int y2) { FillRectangle(x1, y1, x2, y2); }

void Bar3D(int x1, int y1, int x2, int y2) {
  // Depth 0: the front face only, filled, then outlined like Rectangle.
  FillRectangle(x1, y1, x2, y2);
  Rectangle(x1, y1, x2, y2);
}

void PutPixel(int x, int y, int colour) {
  const std::int64_t px = detail::PageX(x);
  const std::int64_t py = detail::PageY(y);
  if (!detail::Inside(detail::DrawingClip(), px, py)) return;
  detail::ActivePixels()[py * ScreenWidth + px] = static_cast<std::uint8_t>(colour & 0x0F);
  detail::ActivePageChanged(px, py, px, py);
}

int GetPixel(int x, int y) {
  const std::int64_t px = detail::PageX(x);
  const std::int64_t py = detail::PageY(y);
  if (!detail::Inside(detail::ClipRect{}, px, py)) return 0;
  return detail::ActivePixels()[py * ScreenWidth + px];
}

}  // namespace gfx
