// Direct display memory: the page pixels themselves, colour-plane writes
// and packed tile records.

#include <algorithm>
#include <cstring>

#include "platform/graphics.h"
#include "platform/graphics_internal.h"

namespace gfx {

const std::uint8_t* PagePixels(int page) {
  if (page < 0 || page >= PageCount) return nullptr;
  return detail::PageData(page);
}

namespace {

// For each plane byte, its 8 pixels as bytes of 0 or 1 in screen order, so a
// plane byte lands in 8 pixels with one masked 64-bit update.
struct SpreadTable {
  std::uint64_t spread[256];
  SpreadTable() {
    for (int value = 0; value < 256; ++value) {
      std::uint8_t bytes[8];
      for (int column = 0; column < 8; ++column) bytes[column] = (value & (0x80 >> column)) ? 1 : 0;
      std::memcpy(&spread[value], bytes, sizeof bytes);
    }
  }
};

const SpreadTable& Spread() {
  static const SpreadTable table;
  return table;
}

// The part [first, last) of `count` plane bytes written from `offset` that
// lies on the page; false when none does.
bool ClipPlaneRange(int offset, int count, std::int64_t& first, std::int64_t& last) {
  const std::int64_t start = offset;
  first = start < 0 ? -start : 0;
  last = std::min<std::int64_t>(count, PlaneBytesPerPage - start);
  return first < last;
}

// Marks the pixels of plane bytes [first, last) written from `offset`.
void PlaneBytesChanged(int page, int offset, std::int64_t first, std::int64_t last) {
  const std::int64_t firstPixel = (offset + first) * 8;
  const std::int64_t lastPixel = (offset + last) * 8 - 1;
  const std::int64_t top = firstPixel / ScreenWidth;
  const std::int64_t bottom = lastPixel / ScreenWidth;
  if (top == bottom) {
    detail::PageChanged(page, firstPixel % ScreenWidth, top, lastPixel % ScreenWidth, bottom);
  } else {
    detail::PageChanged(page, 0, top, ScreenWidth - 1, bottom);
  }
}

}  // namespace

void WritePlaneBytes(int page, int offset, int plane, const std::uint8_t* bytes, int count) {
  if (page < 0 || page >= PageCount || plane < 0 || plane > 3 || bytes == nullptr) return;
  std::int64_t first, last;
  if (!ClipPlaneRange(offset, count, first, last)) return;
  std::uint8_t* pixels = detail::PageData(page);
  const SpreadTable& table = Spread();
  const std::uint64_t ones = 0x0101010101010101ull;
  const unsigned shift = static_cast<unsigned>(plane);
  const std::uint64_t keep = ~(ones << shift);
  for (std::int64_t i = first; i < last; ++i) {
    // Byte `offset + i` covers 8 pixels of one row, most significant bit
    // leftmost; 80 bytes per row make the pixel index simply (offset + i) * 8.
    std::uint8_t* pixel = pixels + (static_cast<std::int64_t>(offset) + i) * 8;
    std::uint64_t eight;
    std::memcpy(&eight, pixel, sizeof eight);
    eight = (eight & keep) | (table.spread[bytes[i]] << shift);
    std::memcpy(pixel, &eight, sizeof eight);
  }
  PlaneBytesChanged(page, offset, first, last);
}

void WriteFourPlanes(int page, int offset, const std::uint8_t* planes, int stride, int count) {
  if (page < 0 || page >= PageCount || planes == nullptr) return;
  std::int64_t first, last;
  if (!ClipPlaneRange(offset, count, first, last)) return;
  std::uint8_t* pixels = detail::PageData(page);
  const SpreadTable& table = Spread();
  for (std::int64_t i = first; i < last; ++i) {
    const std::uint64_t eight = table.spread[planes[i]] | (table.spread[planes[i + stride]] << 1) |
                                (table.spread[planes[i + 2 * stride]] << 2) |
                                (table.spread[planes[i + 3 * stride]] << 3);
    std::memcpy(pixels + (static_cast<std::int64_t>(offset) + i) * 8, &eight, sizeof eight);
  }
  PlaneBytesChanged(page, offset, first, last);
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
      pixels[py * ScreenWidth + px] =
          static_cast<std::uint8_t>(column % 2 == 0 ? pair >> 4 : pair & 0x0F);
    }
  }
  detail::PageChanged(page, x, y, static_cast<std::int64_t>(x) + Size - 1, static_cast<std::int64_t>(y) + Size - 1);
}

}  // namespace gfx
