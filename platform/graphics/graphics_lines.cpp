// Lines, the current position and rectangle outlines.
//
// Lines are clipped arithmetically: the loop runs only over the part of the
// line's major axis that lies inside the clip rectangle, starting with the
// error term the line has there, so coordinates far off the page cost
// nothing and the pixels drawn are the same as those of the unclipped line.

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_internal.h"

namespace gfx {

namespace detail {

namespace {

// Steps along the major axis from `start` (page coordinate) by `step`
// (+1 or -1) for `length` + 1 pixels; returns the first and last step
// numbers whose major coordinate lies in [low, high], or first > last.
void MajorRange(std::int64_t start, int step, std::int64_t length, int low, int high, std::int64_t& first,
                std::int64_t& last) {
  if (step > 0) {
    first = low - start;
    last = high - start;
  } else {
    first = start - high;
    last = start - low;
  }
  first = std::max<std::int64_t>(first, 0);
  last = std::min<std::int64_t>(last, length);
}

inline void PutLinePixel(std::uint8_t* page, std::int64_t x, std::int64_t y, std::uint8_t colour, bool xorMode) {
  std::uint8_t& pixel = page[y * ScreenWidth + x];
  pixel = xorMode ? static_cast<std::uint8_t>(pixel ^ colour) : colour;
}

}  // namespace

void DrawLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::uint8_t colour, bool xorMode,
              const ClipRect& clip) {
  std::uint8_t* page = ActivePixels();
  // Always walk in the positive direction of the major axis, so a line
  // and its reverse cover the same pixels.
  if (std::abs(x2 - x1) >= std::abs(y2 - y1) ? x2 < x1 : y2 < y1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const std::int64_t dx = x2 - x1;
  const std::int64_t dy = y2 - y1;
  const std::int64_t adx = std::abs(dx);
  const std::int64_t ady = std::abs(dy);
  const int sx = dx < 0 ? -1 : 1;
  const int sy = dy < 0 ? -1 : 1;
  // Step i along the major axis puts the minor coordinate at the nearest
  // pixel: offset = floor((2 * i * minor + major) / (2 * major)); `remainder`
  // carries the fraction so the loop needs no division.
  const bool xMajor = adx >= ady;
  const std::int64_t major = xMajor ? adx : ady;
  const std::int64_t minor = xMajor ? ady : adx;
  std::int64_t first = 0;
  std::int64_t last = 0;
  if (xMajor) {
    MajorRange(x1, sx, major, clip.left, clip.right, first, last);
  } else {
    MajorRange(y1, sy, major, clip.top, clip.bottom, first, last);
  }
  if (first > last) return;
  std::int64_t offset = 0;
  std::int64_t remainder = 0;
  const std::int64_t denominator = 2 * major;
  if (major > 0) {
    // 2 * first * minor can exceed 64 bits for coordinates near the ends
    // of the int range.
    const __int128 numerator = static_cast<__int128>(2) * first * minor + major;
    offset = static_cast<std::int64_t>(numerator / denominator);
    remainder = static_cast<std::int64_t>(numerator % denominator);
  }
  for (std::int64_t i = first; i <= last; ++i) {
    const std::int64_t x = xMajor ? x1 + sx * i : x1 + sx * offset;
    const std::int64_t y = xMajor ? y1 + sy * offset : y1 + sy * i;
    if (Inside(clip, x, y)) PutLinePixel(page, x, y, colour, xorMode);
    remainder += 2 * minor;
    if (remainder >= denominator) {
      remainder -= denominator;
      ++offset;
    }
  }
}

}  // namespace detail

namespace {

bool XorMode() { return detail::State().writeMode == WriteMode::Xor; }

std::uint8_t Colour() { return static_cast<std::uint8_t>(detail::State().colour); }

}  // namespace

void Line(int x1, int y1, int x2, int y2) {
  const std::int64_t px1 = detail::PageX(x1), py1 = detail::PageY(y1);
  const std::int64_t px2 = detail::PageX(x2), py2 = detail::PageY(y2);
  const detail::ClipRect clip = detail::DrawingClip();
  detail::DrawLine(px1, py1, px2, py2, Colour(), XorMode(), clip);
  detail::ActivePageChanged(std::min(px1, px2), std::min(py1, py2), std::max(px1, px2), std::max(py1, py2), clip);
}

void MoveTo(int x, int y) {
  detail::State().currentX = x;
  detail::State().currentY = y;
}

int GetX() { return detail::State().currentX; }
int GetY() { return detail::State().currentY; }

void Rectangle(int x1, int y1, int x2, int y2) {
  // Drawn as four edges that share no pixel, so in XOR mode every pixel of
  // the outline, the corners included, flips exactly once.
  const std::int64_t left = detail::PageX(std::min(x1, x2));
  const std::int64_t right = detail::PageX(std::max(x1, x2));
  const std::int64_t top = detail::PageY(std::min(y1, y2));
  const std::int64_t bottom = detail::PageY(std::max(y1, y2));
  const detail::ClipRect clip = detail::DrawingClip();
  const std::uint8_t colour = Colour();
  const bool xorMode = XorMode();
  detail::DrawLine(left, top, right, top, colour, xorMode, clip);
  if (bottom != top) detail::DrawLine(left, bottom, right, bottom, colour, xorMode, clip);
  if (bottom - top >= 2) {
    detail::DrawLine(left, top + 1, left, bottom - 1, colour, xorMode, clip);
    if (right != left) detail::DrawLine(right, top + 1, right, bottom - 1, colour, xorMode, clip);
  }
  // Four thin marks: a large outline does not make its inside a change.
  detail::ActivePageChanged(left, top, right, top, clip);
  detail::ActivePageChanged(left, bottom, right, bottom, clip);
  detail::ActivePageChanged(left, top, left, bottom, clip);
  detail::ActivePageChanged(right, top, right, bottom, clip);
}

}  // namespace gfx
