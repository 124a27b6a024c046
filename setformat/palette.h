#pragma once
// What a tile's colour indices look like. The EGA's palette registers hold
// 6-bit values rgbRGB; the editor loads its own 16 at start-up, and the
// window, the snapshots and tilset's PNG sheets all show the same RGB for
// them, taken from here.

#include <array>
#include <cstdint>

// The 24-bit RGB colour an EGA register value shows: the low three bits give
// two thirds of full intensity, the high three one third.
constexpr std::uint32_t EgaToRgb(int egaValue) {
  auto level = [egaValue](int strongBit, int weakBit) -> std::uint32_t {
    return ((egaValue >> strongBit) & 1 ? 0xAAu : 0u) + ((egaValue >> weakBit) & 1 ? 0x55u : 0u);
  };
  return (level(2, 5) << 16) | (level(1, 4) << 8) | level(0, 3);
}

inline constexpr int TileColourCount = 16;

// The editor's palette registers for colour indices 0..15. Indices 2 and
// 10..14 differ from the adapter's default palette: the tile artists wanted
// a dark green, a plain green and the full-intensity hues.
inline constexpr std::array<int, TileColourCount> PaletteTable = {0,  1,  16, 3,  4,  5,  20, 7,
                                                                  56, 57, 2,  27, 36, 45, 54, 63};

// The RGB of colour index 0..15 as the editor's window shows it.
constexpr std::uint32_t TileColourRgb(int index) { return EgaToRgb(PaletteTable[static_cast<std::size_t>(index)]); }
