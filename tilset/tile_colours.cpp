#include "tilset/tile_colours.h"

#include <array>
#include <cstdio>
#include <limits>

#include "setformat/palette.h"

namespace {

struct WideColour {
  std::uint16_t red, green, blue;
};

constexpr std::uint16_t Wide(std::uint32_t rgb, int shift) {
  return static_cast<std::uint16_t>(((rgb >> shift) & 0xFF) * 257);
}

constexpr std::array<WideColour, TileColourCount> WideTileColours = [] {
  std::array<WideColour, TileColourCount> colours{};
  for (int i = 0; i < TileColourCount; ++i) {
    const std::uint32_t rgb = TileColourRgb(i);
    colours[static_cast<std::size_t>(i)] = {Wide(rgb, 16), Wide(rgb, 8), Wide(rgb, 0)};
  }
  return colours;
}();

}  // namespace

int ExactTileColour(const PngPixel& pixel) {
  if (pixel.alpha != 0xFFFF) return -1;
  for (int i = 0; i < TileColourCount; ++i) {
    const WideColour& c = WideTileColours[static_cast<std::size_t>(i)];
    if (pixel.red == c.red && pixel.green == c.green && pixel.blue == c.blue) return i;
  }
  return -1;
}

int NearestTileColour(const PngPixel& pixel) {
  int best = 0;
  std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
  for (int i = 0; i < TileColourCount; ++i) {
    const WideColour& c = WideTileColours[static_cast<std::size_t>(i)];
    const std::int64_t dr = pixel.red - c.red, dg = pixel.green - c.green, db = pixel.blue - c.blue;
    const std::int64_t distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

bool FullyTransparent(const PngPixel& pixel) { return pixel.alpha == 0; }

std::string DescribeColour(const PngPixel& pixel, int bitDepth) {
  char text[64];
  if (bitDepth == 16) {
    std::snprintf(text, sizeof text, "#%04X%04X%04X", pixel.red, pixel.green, pixel.blue);
    std::string result = text;
    if (pixel.alpha != 0xFFFF) result += " at alpha " + std::to_string(pixel.alpha);
    return result;
  }
  std::snprintf(text, sizeof text, "#%02X%02X%02X", pixel.red / 257, pixel.green / 257, pixel.blue / 257);
  std::string result = text;
  if (pixel.alpha != 0xFFFF) result += " at alpha " + std::to_string(pixel.alpha / 257);
  return result;
}
