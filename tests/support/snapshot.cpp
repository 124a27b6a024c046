#include "tests/support/snapshot.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace testsupport {

Snapshot ReadSnapshot(const std::string& path) {
  Snapshot snapshot;
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return snapshot;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return Snapshot{};
  }
  png_init_io(png, file.get());
  png_read_info(png, info);
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE || png_get_bit_depth(png, info) != 8) {
    png_destroy_read_struct(&png, &info, nullptr);
    return snapshot;
  }
  const int width = static_cast<int>(png_get_image_width(png, info));
  const int height = static_cast<int>(png_get_image_height(png, info));
  png_colorp colours = nullptr;
  int count = 0;
  png_get_PLTE(png, info, &colours, &count);
  for (int i = 0; i < count; ++i)
    snapshot.palette.push_back((std::uint32_t(colours[i].red) << 16) | (std::uint32_t(colours[i].green) << 8) |
                               colours[i].blue);
  snapshot.pixels.resize(static_cast<std::size_t>(width) * height);
  std::vector<png_bytep> rows(height);
  for (int y = 0; y < height; ++y) rows[y] = snapshot.pixels.data() + static_cast<std::size_t>(y) * width;
  png_read_image(png, rows.data());
  png_destroy_read_struct(&png, &info, nullptr);
  snapshot.width = width;
  snapshot.height = height;
  return snapshot;
}

int CountColour(const Snapshot& s, int x1, int y1, int x2, int y2, int colour) {
  int count = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (s.at(x, y) == colour) ++count;
  return count;
}

}  // namespace testsupport
