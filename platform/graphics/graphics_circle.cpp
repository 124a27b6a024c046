// The aspect-corrected circle: an ellipse outline of horizontal radius r and
// vertical radius r * 7750 / 10000, the pixels of the classic midpoint
// ellipse algorithm.
//
// The midpoint algorithm walks the whole outline, which takes time in
// proportion to the radius. Here each pixel is computed on its own from the
// rule the walk follows, so only the columns and rows that can reach the
// clip rectangle are visited, whatever the radius:
//   - flat part (|slope| < 1, around the top and bottom): one pixel per
//     column x, on the row nearest the curve (a tie goes inwards);
//   - steep part (the sides): one pixel per row y, on the column nearest
//     the curve (a tie goes outwards);
//   - the walk moves at most one row or column per step where the parts
//     meet, which the limits below reproduce.

#include <algorithm>
#include <cmath>

#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_internal.h"

namespace gfx {

namespace {

using Wide = unsigned __int128;

// The largest v >= 0 with v - 1/2 below (tiesUp: not above) sqrt(n / d).
std::int64_t NearestRoot(Wide n, Wide d, bool tiesUp) {
  const long double estimate = std::sqrt(static_cast<long double>(n) / static_cast<long double>(d));
  auto v = static_cast<std::int64_t>(estimate + 0.5L);
  auto fits = [&](std::int64_t candidate) {
    if (candidate <= 0) return true;
    const Wide odd = static_cast<Wide>(2 * candidate - 1);
    const Wide left = odd * odd * d;
    return tiesUp ? left <= 4 * n : left < 4 * n;
  };
  while (fits(v + 1)) ++v;
  while (v > 0 && !fits(v)) --v;
  return v;
}

struct Ellipse {
  std::int64_t a;  // horizontal radius
  std::int64_t b;  // vertical radius

  // Row of the flat part at column x (0 <= x <= a).
  std::int64_t FlatRow(std::int64_t x) const {
    const Wide a2 = static_cast<Wide>(a) * a;
    const Wide b2 = static_cast<Wide>(b) * b;
    return NearestRoot(b2 * (a2 - static_cast<Wide>(x) * x), a2, false);
  }
  // The walk steps down at most one row per column.
  std::int64_t WalkRow(std::int64_t x) const { return x == 0 ? FlatRow(0) : std::max(FlatRow(x), FlatRow(x - 1) - 1); }
  // Column of the steep part at row y (0 <= y <= b).
  std::int64_t SteepColumn(std::int64_t y) const {
    const Wide a2 = static_cast<Wide>(a) * a;
    const Wide b2 = static_cast<Wide>(b) * b;
    return NearestRoot(a2 * (b2 - static_cast<Wide>(y) * y), b2, true);
  }
};

struct Plotter {
  std::uint8_t* page;
  detail::ClipRect clip;
  std::uint8_t colour;
  void operator()(std::int64_t x, std::int64_t y) const {
    if (detail::Inside(clip, x, y)) page[y * ScreenWidth + x] = colour;
  }
};

// Calls visit(offset, side) for every offset in [0, limit] whose point
// centre + side * offset lies in [low, high], for side +1 and -1.
template <typename Visit>
void ForOffsetsInRange(std::int64_t centre, std::int64_t limit, int low, int high, Visit visit) {
  for (int side : {1, -1}) {
    std::int64_t first = side > 0 ? low - centre : centre - high;
    std::int64_t last = side > 0 ? high - centre : centre - low;
    first = std::max<std::int64_t>(first, 0);
    last = std::min(last, limit);
    for (std::int64_t offset = first; offset <= last; ++offset) visit(offset, side);
  }
}

}  // namespace

void Circle(int x, int y, int radius) {
  if (radius < 0) return;
  const std::int64_t cx = detail::PageX(x);
  const std::int64_t cy = detail::PageY(y);
  const detail::ClipRect clip = detail::DrawingClip();
  const Plotter plot{detail::ActivePixels(), clip, static_cast<std::uint8_t>(detail::State().colour)};
  const Ellipse ellipse{radius, static_cast<std::int64_t>(radius) * 7750 / 10000};
  detail::ActivePageChanged(cx - ellipse.a, cy - ellipse.b, cx + ellipse.a, cy + ellipse.b, clip);

  if (ellipse.b == 0) {  // radius 0 and 1: a point or a short dash
    ForOffsetsInRange(cx, ellipse.a, clip.left, clip.right,
                      [&](std::int64_t dx, int side) { plot(cx + side * dx, cy); });
    return;
  }
  // Where the walk leaves the flat part: the first column whose slope
  // reaches 1 (b^2 x >= a^2 y). The test only grows with x.
  const Wide a2 = static_cast<Wide>(ellipse.a) * ellipse.a;
  const Wide b2 = static_cast<Wide>(ellipse.b) * ellipse.b;
  std::int64_t low = 0;
  std::int64_t high = ellipse.a;
  while (low < high) {
    const std::int64_t mid = low + (high - low) / 2;
    if (b2 * static_cast<Wide>(mid) >= a2 * static_cast<Wide>(ellipse.WalkRow(mid))) {
      high = mid;
    } else {
      low = mid + 1;
    }
  }
  const std::int64_t turnX = low;
  const std::int64_t turnY = ellipse.WalkRow(turnX);

  if (turnX > 0) {
    ForOffsetsInRange(cx, turnX - 1, clip.left, clip.right, [&](std::int64_t dx, int side) {
      const std::int64_t dy = ellipse.FlatRow(dx);
      plot(cx + side * dx, cy - dy);
      plot(cx + side * dx, cy + dy);
    });
  }
  ForOffsetsInRange(cy, turnY, clip.top, clip.bottom, [&](std::int64_t dy, int side) {
    const std::int64_t dx = std::min(std::max(turnX, ellipse.SteepColumn(dy)), turnX + (turnY - dy));
    plot(cx - dx, cy + side * dy);
    plot(cx + dx, cy + side * dy);
  });
}

}  // namespace gfx
