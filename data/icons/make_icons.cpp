// Makes the program's desktop icons from one tile of the sample set (the
// window shows the same tile as its icon): an RGBA PNG for each size of the
// desktop's hicolor theme, or one Windows icon file holding every size.
//
//   make_icons SET.TIL TILE OUTPUT_DIRECTORY SIZE...
//   make_icons SET.TIL TILE OUTPUT.ico SIZE...
//
// The first writes OUTPUT_DIRECTORY/SIZExSIZE/apps/orvale.png for every
// SIZE; the second one icon file whose images are those PNGs (an icon file
// may hold PNG images of any size up to 256). Sizes that are a multiple of 40, or
// larger than twice it, show the tile's pixels as sharp squares, centred
// with a transparent margin; smaller ones average the pixels each icon
// pixel covers, which keeps a 16x16 icon readable.

#include <png.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "setformat/palette.h"
#include "setformat/tile_record.h"

namespace {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 0;
};

using TileImage = std::array<std::uint8_t, TilePixels>;

std::vector<std::uint8_t> Rendered(const TileImage& tile, int size) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4, 0);
  auto put = [&](int x, int y, const Rgba& c) {
    std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
    p[0] = static_cast<std::uint8_t>(c.r + 0.5);
    p[1] = static_cast<std::uint8_t>(c.g + 0.5);
    p[2] = static_cast<std::uint8_t>(c.b + 0.5);
    p[3] = static_cast<std::uint8_t>(c.a + 0.5);
  };
  auto colour = [&](int column, int row) {
    const std::uint32_t rgb = TileColourRgb(tile[static_cast<std::size_t>(row) * TileSide + column]);
    return Rgba{double(rgb >> 16 & 0xFF), double(rgb >> 8 & 0xFF), double(rgb & 0xFF), 255};
  };
  if (size % TileSide == 0 || size > 2 * TileSide) {
    const int scale = size / TileSide;
    const int margin = (size - scale * TileSide) / 2;
    for (int y = 0; y < scale * TileSide; ++y)
      for (int x = 0; x < scale * TileSide; ++x) put(margin + x, margin + y, colour(x / scale, y / scale));
    return rgba;
  }
  // Each icon pixel covers a square of the tile; every tile pixel counts by
  // the area it shares with that square.
  const double step = double(TileSide) / size;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      Rgba sum;
      double weight = 0;
      for (int row = int(y * step); row < TileSide && row < (y + 1) * step; ++row)
        for (int column = int(x * step); column < TileSide && column < (x + 1) * step; ++column) {
          const double w = (std::min((x + 1) * step, column + 1.0) - std::max(x * step, double(column))) *
                           (std::min((y + 1) * step, row + 1.0) - std::max(y * step, double(row)));
          if (w <= 0) continue;
          const Rgba c = colour(column, row);
          sum.r += c.r * w, sum.g += c.g * w, sum.b += c.b * w, sum.a += c.a * w;
          weight += w;
        }
      put(x, y, Rgba{sum.r / weight, sum.g / weight, sum.b / weight, sum.a / weight});
    }
  return rgba;
}

// The picture as an RGBA PNG, in memory.
bool EncodePng(const std::vector<std::uint8_t>& rgba, int size, std::vector<std::uint8_t>& png) {
  png.clear();
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = writer ? png_create_info_struct(writer) : nullptr;
  bool written = false;
  if (writer && info && setjmp(png_jmpbuf(writer)) == 0) {
    png_set_write_fn(
        writer, &png,
        [](png_structp w, png_bytep data, png_size_t length) {
          auto& out = *static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(w));
          out.insert(out.end(), data, data + length);
        },
        nullptr);
    png_set_IHDR(writer, info, size, size, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(writer, info);
    for (int y = 0; y < size; ++y) png_write_row(writer, &rgba[static_cast<std::size_t>(y) * size * 4]);
    png_write_end(writer, nullptr);
    written = true;
  }
  png_destroy_write_struct(&writer, &info);
  return written;
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.close();
  return !file.fail();
}

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A Windows icon file: a 6-byte header, a 16-byte directory entry for each
// image, then the images. A width or height of 256 is written as 0.
constexpr std::uint32_t IconHeaderSize = 6;
constexpr std::uint32_t IconEntrySize = 16;
constexpr int LargestIconSide = 256;

std::vector<std::uint8_t> IconFile(const std::vector<int>& sizes, const std::vector<std::vector<std::uint8_t>>& pngs) {
  std::vector<std::uint8_t> out;
  PutLittleEndian(out, 0, 2);  // reserved
  PutLittleEndian(out, 1, 2);  // an icon, not a cursor
  PutLittleEndian(out, static_cast<std::uint32_t>(sizes.size()), 2);
  std::uint32_t offset = IconHeaderSize + IconEntrySize * static_cast<std::uint32_t>(sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const std::uint32_t side = sizes[i] == LargestIconSide ? 0 : static_cast<std::uint32_t>(sizes[i]);
    PutLittleEndian(out, side, 1);
    PutLittleEndian(out, side, 1);
    PutLittleEndian(out, 0, 1);   // no palette
    PutLittleEndian(out, 0, 1);   // reserved
    PutLittleEndian(out, 1, 2);   // colour planes
    PutLittleEndian(out, 32, 2);  // bits per pixel
    PutLittleEndian(out, static_cast<std::uint32_t>(pngs[i].size()), 4);
    PutLittleEndian(out, offset, 4);
    offset += static_cast<std::uint32_t>(pngs[i].size());
  }
  for (const auto& png : pngs) out.insert(out.end(), png.begin(), png.end());
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: make_icons SET.TIL TILE OUTPUT_DIRECTORY SIZE...\n");
    return 64;
  }
  std::ifstream set(argv[1], std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(set), {}};
  const int tile = std::atoi(argv[2]);
  if (tile < 1 || tile > TileCountForSize(static_cast<std::int64_t>(bytes.size()))) {
    std::fprintf(stderr, "make_icons: %s holds no tile %s\n", argv[1], argv[2]);
    return 1;
  }
  TileImage image{};
  UnpackTile(&bytes[static_cast<std::size_t>(TileRecordOffset(tile))], image.data(), TileSide);
  const std::string out = argv[3];
  const bool iconFile = out.size() > 4 && out.compare(out.size() - 4, 4, ".ico") == 0;
  std::vector<int> sizes;
  std::vector<std::vector<std::uint8_t>> pngs;
  for (int i = 4; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    std::vector<std::uint8_t> png;
    if (size < 1 || (iconFile && size > LargestIconSide) || !EncodePng(Rendered(image, size), size, png)) {
      std::fprintf(stderr, "make_icons: cannot make an icon of size %s\n", argv[i]);
      return 2;
    }
    if (iconFile) {
      sizes.push_back(size);
      pngs.push_back(std::move(png));
      continue;
    }
    const std::string folder = out + "/" + argv[i] + "x" + argv[i] + "/apps";
    const std::string path = folder + "/orvale.png";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!WriteFile(path, png)) {
      std::fprintf(stderr, "make_icons: cannot write %s\n", path.c_str());
      return 2;
    }
  }
  if (iconFile && !WriteFile(out, IconFile(sizes, pngs))) {
    std::fprintf(stderr, "make_icons: cannot write %s\n", out.c_str());
    return 2;
  }
  return 0;
}
