// Direct display memory: the page pixels themselves, colour-plane writes
// and packed tile records.

#include "platform/graphics.h"
#include "platform/graphics_internal.h"

namespace gfx {

const std::uint8_t* PagePixels(int page) {
  if (page < 0 || page >= PageCount) return nullptr;
  return detail::PageData(page);
}

void WritePlaneBytes(int page, int offset, int plane, const std::uint8_t* bytes, int count) {
  if (page < 0 || page >= PageCount || plane < 0 || plane > 3 || bytes == nullptr) return;
  std::uint8_t* pixels = detail::PageData(page);
  const auto bit = static_cast<std::uint8_t>(1u << plane);
  for (int i = 0; i < count; ++i) {
    const std::int64_t at = static_cast<std::int64_t>(offset) + i;
    if (at < 0) continue;
    if (at >= PlaneBytesPerPage) break;
    // Byte `at` covers 8 pixels of one row, most significant bit leftmost;
    // 80 bytes per row make the pixel index simply at * 8.
    std::uint8_t* pixel = pixels + at * 8;
    const std::uint8_t value = bytes[i];
    for (int column = 0; column < 8; ++column) {
      if (value & (0x80u >> column)) {
        pixel[column] |= bit;
      } else {
        pixel[column] &= static_cast<std::uint8_t>(~bit);
      }
    }
  }
  detail::PageChanged(page);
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
  detail::PageChanged(page);
}

}  // namespace gfx
