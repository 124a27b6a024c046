#include "platform/host/shared/snapshot.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "hostfile/files.h"
#include "platform/graphics/graphics.h"
#include "setformat/palette.h"

namespace snapshot {

bool WritePng(const std::string& path, const std::uint8_t* pixels, std::string& reason) {
  // Through the link rule: a link another user planted where the snapshot
  // goes is not followed.
  std::unique_ptr<FILE, int (*)(FILE*)> file(hostfile::OpenOutputStream(path, reason), &std::fclose);
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    reason = "out of memory";
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    reason = "write failed";
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, gfx::ScreenWidth, gfx::ScreenHeight, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  for (int i = 0; i < 16; ++i) {
    const std::uint32_t rgb = EgaToRgb(gfx::PaletteValue(i));
    palette[i].red = static_cast<png_byte>(rgb >> 16);
    palette[i].green = static_cast<png_byte>(rgb >> 8);
    palette[i].blue = static_cast<png_byte>(rgb);
  }
  png_set_PLTE(png, info, palette, 16);
  png_write_info(png, info);
  std::vector<png_bytep> rows(gfx::ScreenHeight);
  for (int y = 0; y < gfx::ScreenHeight; ++y)
    rows[y] = const_cast<png_bytep>(pixels + static_cast<std::size_t>(y) * gfx::ScreenWidth);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  if (std::fflush(file.get()) != 0) {
    reason = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace snapshot
