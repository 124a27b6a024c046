#pragma once
// One byte of a colour plane covers 8 pixels, most significant bit
// leftmost. Spread out, it is those 8 pixels as bytes of 0 or 1 in screen
// order, read as one 64-bit word from memory: shifted left by k it is
// plane k's share of their colour indices, so four spread plane bytes
// ORed together are 8 finished pixels.

#include <array>
#include <bit>
#include <cstdint>

namespace pcx {

static_assert(std::endian::native == std::endian::little, "pixel words are laid out for a little-endian machine");

inline constexpr std::array<std::uint64_t, 256> PlaneByteSpread = [] {
  std::array<std::uint64_t, 256> table{};
  for (int value = 0; value < 256; ++value)
    for (int column = 0; column < 8; ++column)
      if (value & (0x80 >> column)) table[static_cast<std::size_t>(value)] |= std::uint64_t{1} << (8 * column);
  return table;
}();

}  // namespace pcx
