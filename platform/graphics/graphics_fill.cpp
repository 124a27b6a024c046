// Border-bounded flood fill.
//
// Fills the 4-connected area around the seed up to pixels of the border
// colour and the edges of the clip rectangle, with the fill style. A map
// of visited pixels decides what still needs filling, so a fill colour
// equal to the border, or a pattern whose pixels look like the area's own,
// can never make it run on; the work list is a plain vector of spans.

#include <vector>

#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_internal.h"

namespace gfx {

void FloodFill(int x, int y, int borderColour) {
  const detail::ClipRect clip = detail::DrawingClip();
  const std::int64_t seedX = detail::PageX(x);
  const std::int64_t seedY = detail::PageY(y);
  if (!detail::Inside(clip, seedX, seedY)) return;

  std::uint8_t* page = detail::ActivePixels();
  const int width = clip.right - clip.left + 1;
  const int height = clip.bottom - clip.top + 1;
  std::vector<std::uint8_t> visited(static_cast<std::size_t>(width) * height, 0);
  const auto border = static_cast<std::uint8_t>(borderColour & 0x0F);
  auto open = [&](int px, int py) {
    return !visited[static_cast<std::size_t>(py - clip.top) * width + (px - clip.left)] &&
           page[py * ScreenWidth + px] != border;
  };

  struct Seed {
    int x;
    int y;
  };
  std::vector<Seed> seeds;
  seeds.push_back({static_cast<int>(seedX), static_cast<int>(seedY)});
  detail::ClipRect filled{clip.right, clip.bottom, clip.left, clip.top};  // nothing yet
  while (!seeds.empty()) {
    const Seed seed = seeds.back();
    seeds.pop_back();
    if (!open(seed.x, seed.y)) continue;
    int left = seed.x;
    int right = seed.x;
    while (left > clip.left && open(left - 1, seed.y)) --left;
    while (right < clip.right && open(right + 1, seed.y)) ++right;
    std::uint8_t* mark = visited.data() + static_cast<std::size_t>(seed.y - clip.top) * width;
    for (int px = left; px <= right; ++px) mark[px - clip.left] = 1;
    detail::FillSpan(seed.y, left, right);
    filled = {std::min(filled.left, left), std::min(filled.top, seed.y), std::max(filled.right, right),
              std::max(filled.bottom, seed.y)};
    // One seed for every run of open pixels above and below the span.
    for (int row : {seed.y - 1, seed.y + 1}) {
      if (row < clip.top || row > clip.bottom) continue;
      bool inRun = false;
      for (int px = left; px <= right; ++px) {
        const bool isOpen = open(px, row);
        if (isOpen && !inRun) seeds.push_back({px, row});
        inRun = isOpen;
      }
    }
  }
  detail::ActivePageChanged(filled.left, filled.top, filled.right, filled.bottom);
}

}  // namespace gfx
