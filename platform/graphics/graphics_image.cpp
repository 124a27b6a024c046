// Saving a screen rectangle and putting it back.

#include <algorithm>

#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_internal.h"

namespace gfx {

namespace {

struct Extent {
  std::int64_t left;
  std::int64_t top;
  std::int64_t width;
  std::int64_t height;
};

// The rectangle in page coordinates, corners in any order. A rectangle
// larger than the screen cannot be saved: width and height are then 0.
Extent ImageExtent(int x1, int y1, int x2, int y2) {
  Extent extent{detail::PageX(std::min(x1, x2)), detail::PageY(std::min(y1, y2)),
                static_cast<std::int64_t>(std::max(x1, x2)) - std::min(x1, x2) + 1,
                static_cast<std::int64_t>(std::max(y1, y2)) - std::min(y1, y2) + 1};
  if (extent.width > ScreenWidth || extent.height > ScreenHeight) {
    extent.width = 0;
    extent.height = 0;
  }
  return extent;
}

}  // namespace

std::size_t ImageSize(int x1, int y1, int x2, int y2) {
  // A 4-byte header (width, height) and a byte per pixel; 0 for a
  // rectangle that cannot be saved.
  const Extent extent = ImageExtent(x1, y1, x2, y2);
  if (extent.width == 0) return 0;
  return 4 + static_cast<std::size_t>(extent.width * extent.height);
}

ScreenImage GetImage(int x1, int y1, int x2, int y2) {
  const Extent extent = ImageExtent(x1, y1, x2, y2);
  ScreenImage image;
  image.width = static_cast<int>(extent.width);
  image.height = static_cast<int>(extent.height);
  image.pixels.assign(static_cast<std::size_t>(extent.width * extent.height), 0);
  // Pixels off the page read as colour 0.
  const std::uint8_t* page = detail::ActivePixels();
  const detail::ClipRect screen;
  for (std::int64_t row = 0; row < extent.height; ++row) {
    const std::int64_t y = extent.top + row;
    if (y < screen.top || y > screen.bottom) continue;
    const std::int64_t first = std::max<std::int64_t>(0, screen.left - extent.left);
    const std::int64_t last = std::min<std::int64_t>(extent.width - 1, screen.right - extent.left);
    for (std::int64_t column = first; column <= last; ++column) {
      image.pixels[static_cast<std::size_t>(row * extent.width + column)] =
          page[y * ScreenWidth + extent.left + column];
    }
  }
  return image;
}

void PutImage(int x, int y, const ScreenImage& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() < static_cast<std::size_t>(image.width) * image.height) {
    return;
  }
  const detail::ClipRect clip = detail::DrawingClip();
  const std::int64_t left = detail::PageX(x);
  const std::int64_t top = detail::PageY(y);
  std::uint8_t* page = detail::ActivePixels();
  const std::int64_t firstRow = std::max<std::int64_t>(0, clip.top - top);
  const std::int64_t lastRow = std::min<std::int64_t>(image.height - 1, clip.bottom - top);
  const std::int64_t firstColumn = std::max<std::int64_t>(0, clip.left - left);
  const std::int64_t lastColumn = std::min<std::int64_t>(image.width - 1, clip.right - left);
  if (firstRow > lastRow || firstColumn > lastColumn) return;
  for (std::int64_t row = firstRow; row <= lastRow; ++row) {
    const std::uint8_t* source = image.pixels.data() + row * image.width;
    std::uint8_t* target = page + (top + row) * ScreenWidth + left;
    for (std::int64_t column = firstColumn; column <= lastColumn; ++column) {
      target[column] = source[column] & 0x0F;
    }
  }
  detail::ActivePageChanged(left + firstColumn, top + firstRow, left + lastColumn, top + lastRow);
}

}  // namespace gfx
