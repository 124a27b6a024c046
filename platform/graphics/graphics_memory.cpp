// Direct display memory: the page pixels themselves, colour-plane writes
// and packed tile records.

#include <algorithm>
#include <cstring>

#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_internal.h"
#include "platform/graphics/plane_spread.h"

namespace gfx {

const std::uint8_t* PagePixels(int page) {
  if (page < 0 || page >= PageCount) return nullptr;
  return detail::PageData(page);
}

namespace {

// The part [first, last) of `count` plane bytes written from `offset` that
// lies on the page; false when none does.
bool ClipPlaneRange(int offset, int count, std::int64_t& first, std::int64_t& last) {
  const std::int64_t start = offset;
  first = start < 0 ? -start : 0;
  last = std::min<std::int64_t>(count, PlaneBytesPerPage - start);
  return first < last;
}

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

// Marks the pixels of plane bytes [first, last) written from `offset`.
void PlaneBytesChanged(int page, int offset, std::int64_t first, std::int64_t last) {
  PixelRunChanged(page, (offset + first) * 8, (offset + last) * 8 - 1);
}

}  // namespace

void WritePlaneBytes(int page, int offset, int plane, const std::uint8_t* bytes, int count) {
  if (page < 0 || page >= PageCount || plane < 0 || plane > 3 || bytes == nullptr) return;
  std::int64_t first, last;
  if (!ClipPlaneRange(offset, count, first, last)) return;
  std::uint8_t* pixels = detail::PageData(page);
  const std::uint64_t ones = 0x0101010101010101ull;
  const unsigned shift = static_cast<unsigned>(plane);
  const std::uint64_t keep = ~(ones << shift);
  for (std::int64_t i = first; i < last; ++i) {
    // Byte `offset + i` covers 8 pixels of one row, most significant bit
    // leftmost; 80 bytes per row make the pixel index simply (offset + i) * 8.
    std::uint8_t* pixel = pixels + (static_cast<std::int64_t>(offset) + i) * 8;
    std::uint64_t eight;
    std::memcpy(&eight, pixel, sizeof eight);
    eight = (eight & keep) | (PlaneByteSpread[bytes[i]] << shift);
    std::memcpy(pixel, &eight, sizeof eight);
  }
  PlaneBytesChanged(page, offset, first, last);
}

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
