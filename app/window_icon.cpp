#include "app/window_icon.h"

#include "setformat/palette.h"

std::vector<std::uint32_t> WindowIconPixels() {
  std::uint8_t indices[TilePixels];
  UnpackTile(WindowIconRecord.data(), indices, TileSide);
  std::vector<std::uint32_t> pixels(TilePixels);
  for (int i = 0; i < TilePixels; ++i) pixels[static_cast<std::size_t>(i)] = 0xFF000000u | TileColourRgb(indices[i]);
  return pixels;
}
