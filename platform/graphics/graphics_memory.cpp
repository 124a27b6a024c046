// Direct display memory: the page pixels themselves, runs of them for a
// picture decoder, and packed tile records.

#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_internal.h"

namespace gfx {

const std::uint8_t* PagePixels(int page) {
  if (page < 0 || page >= PageCount) return nullptr;
  return detail::PageData(page);
}

namespace {

// Marks the pixels firstPixel .. lastPixel (640 to a row, running on into
// the next rows).
void PixelRunChanged(int page, std::int64_t firstPixel, std::int64_t lastPixel) {
  const std::int64_t top = firstPixel / ScreenWidth;
  const std::int64_t bottom = lastPixel / ScreenWidth;
  if (top == bottom) {
    detail::PageChanged(page, firstPixel % ScreenWidth, top, lastPixel % ScreenWidth, bottom);
  } else {
    detail::PageChanged(page, 0, top, ScreenWidth - 1, bottom);
  }
}

}  // namespace

std::uint8_t* PixelRunToWrite(int page, std::int64_t firstPixel, int count) {
  constexpr std::int64_t PixelsPerPage = std::int64_t{ScreenWidth} * ScreenHeight;
  if (page < 0 || page >= PageCount || count < 0 || firstPixel < 0 || firstPixel > PixelsPerPage - count)
    return nullptr;
  if (count > 0) PixelRunChanged(page, firstPixel, firstPixel + count - 1);
  return detail::PageData(page) + firstPixel;
}

void DrawPackedTile(int page, int x, int y, const std::uint8_t* record) {
  if (page < 0 || page >= PageCount || record == nullptr) return;
  std::uint8_t* pixels = detail::PageData(page);
  constexpr int Size = 40;
  constexpr int BytesPerRow = Size / 2;
  for (int row = 0; row < Size; ++row) {
    const std::int64_t py = static_cast<std::int64_t>(y) + row;
    if (py < 0 || py >= ScreenHeight) continue;
    for (int column = 0; column < Size; ++column) {
      const std::int64_t px = static_cast<std::int64_t>(x) + column;
      if (px < 0 || px >= ScreenWidth) continue;
      const std::uint8_t pair = record[row * BytesPerRow + column / 2];
      pixels[py * ScreenWidth + px] = static_cast<std::uint8_t>(column % 2 == 0 ? pair >> 4 : pair & 0x0F);
    }
  }
  detail::PageChanged(page, x, y, static_cast<std::int64_t>(x) + Size - 1, static_cast<std::int64_t>(y) + Size - 1);
}

}  // namespace gfx
