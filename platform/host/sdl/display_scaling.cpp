// Nearest-neighbour scaling of the screen into window pixels.

#include "platform/host/sdl/display_scaling.h"

#include <algorithm>
#include <cstring>

namespace display {

int NearestSource(int i, int from, int to) {
  // SDL's software stretch: a 16.16 step of from/to, starting half a step in.
  const std::uint32_t step = (static_cast<std::uint32_t>(from) << 16) / static_cast<std::uint32_t>(to);
  const std::uint32_t position = step / 2 + static_cast<std::uint32_t>(i) * step;
  return std::min(static_cast<int>(position >> 16), from - 1);
}

namespace {

// The sources of every window pixel of a stretch, and for every source the
// first window pixel that shows it or a later one.
template <std::size_t Sources>
void MapAxis(int from, int to, std::vector<int>& source, std::array<int, Sources>& first) {
  source.resize(static_cast<std::size_t>(to));
  for (int i = 0; i < to; ++i) source[static_cast<std::size_t>(i)] = NearestSource(i, from, to);
  int i = 0;
  for (int s = 0; s <= from; ++s) {
    while (i < to && source[static_cast<std::size_t>(i)] < s) ++i;
    first[static_cast<std::size_t>(s)] = i;
  }
}

void FillRect(PixelTarget target, int x, int y, int width, int height, std::uint32_t colour) {
  if (width <= 0 || height <= 0) return;
  for (int row = y; row < y + height; ++row) {
    std::uint32_t* line = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(target.pixels) +
                                                           static_cast<std::ptrdiff_t>(row) * target.pitch);
    std::fill(line + x, line + x + width, colour);
  }
}

}  // namespace

ScreenScale ScaleScreen(const Placement& placement) {
  ScreenScale scale;
  scale.placement = placement;
  MapAxis(gfx::ScreenWidth, placement.width, scale.sourceColumn, scale.firstColumn);
  MapAxis(gfx::ScreenHeight, placement.height, scale.sourceRow, scale.firstRow);
  return scale;
}

WindowRect WindowArea(const ScreenScale& scale, const gfx::ScreenRect& area) {
  const int left = std::max(area.left, 0);
  const int top = std::max(area.top, 0);
  const int right = std::min(area.right, gfx::ScreenWidth - 1);
  const int bottom = std::min(area.bottom, gfx::ScreenHeight - 1);
  if (left > right || top > bottom) return {};
  const int x0 = scale.firstColumn[static_cast<std::size_t>(left)];
  const int x1 = scale.firstColumn[static_cast<std::size_t>(right + 1)];
  const int y0 = scale.firstRow[static_cast<std::size_t>(top)];
  const int y1 = scale.firstRow[static_cast<std::size_t>(bottom + 1)];
  if (x0 >= x1 || y0 >= y1) return {};
  return {scale.placement.x + x0, scale.placement.y + y0, x1 - x0, y1 - y0};
}

WindowRect DrawScaled(const ScreenScale& scale, const std::uint8_t* page, const std::array<std::uint32_t, 16>& colours,
                      const gfx::ScreenRect& area, PixelTarget target) {
  const WindowRect drawn = WindowArea(scale, area);
  if (drawn.width == 0) return drawn;
  const int left = std::max(area.left, 0);
  const int right = std::min(area.right, gfx::ScreenWidth - 1);
  auto windowRow = [&](int y) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(target.pixels) +
                                            static_cast<std::ptrdiff_t>(y) * target.pitch) +
           drawn.x;
  };
  int lastSource = -1;
  for (int y = drawn.y; y < drawn.y + drawn.height; ++y) {
    const int sourceY = scale.sourceRow[static_cast<std::size_t>(y - scale.placement.y)];
    std::uint32_t* out = windowRow(y);
    if (sourceY == lastSource) {
      // A screen row shown on several window rows is converted once.
      std::memcpy(out, windowRow(y - 1), static_cast<std::size_t>(drawn.width) * sizeof(std::uint32_t));
      continue;
    }
    lastSource = sourceY;
    const std::uint8_t* in = page + static_cast<std::ptrdiff_t>(sourceY) * gfx::ScreenWidth;
    for (int x = left; x <= right; ++x) {
      const int count =
          scale.firstColumn[static_cast<std::size_t>(x + 1)] - scale.firstColumn[static_cast<std::size_t>(x)];
      out = std::fill_n(out, count, colours[in[x] & 15]);
    }
  }
  return drawn;
}

void FillBars(const Placement& placement, int windowWidth, int windowHeight, std::uint32_t colour, PixelTarget target) {
  const Placement& p = placement;
  FillRect(target, 0, 0, windowWidth, p.y, colour);
  FillRect(target, 0, p.y + p.height, windowWidth, windowHeight - p.y - p.height, colour);
  FillRect(target, 0, p.y, p.x, p.height, colour);
  FillRect(target, p.x + p.width, p.y, windowWidth - p.x - p.width, p.height, colour);
}

}  // namespace display
