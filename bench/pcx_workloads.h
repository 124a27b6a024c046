#pragma once
// What the PCX benchmarks time: our decoder into display page 1 and into
// memory, and the practical limit, a plain loop that turns four planes of
// 28,000 bytes already in memory into 224,000 one-byte pixels.
//
// The picture is data/SAMPLE.PCX, or the file named by ORVALE_PCX (or the
// caller's own path).

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "import/pcx_decode.h"
#include "import/pcx_reader.h"

namespace pcxbench {

inline std::filesystem::path DefaultPicture() {
  if (const char* named = std::getenv("ORVALE_PCX")) return named;
  return std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "SAMPLE.PCX";
}

// The file image as the reader takes it: at most its first 65,520 bytes.
inline std::vector<std::uint8_t> PictureBytes(const std::filesystem::path& path = DefaultPicture()) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() > PcxFileImageSize) bytes.resize(PcxFileImageSize);
  return bytes;
}

// The decoder as the import runs it: into display page 1.
inline std::uint8_t DecodeToPage(const std::vector<std::uint8_t>& file) { return DecodePcxImage(file, 0, 0); }

// The decoder alone, into pixels in memory.
struct PixelMemory {
  std::array<std::uint8_t, PcxPlaneBytes * PcxPixelsPerByte> pixels{};
  static std::uint8_t* Line(void* context, int offset, int) {
    return static_cast<PixelMemory*>(context)->pixels.data() + offset * PcxPixelsPerByte;
  }
};
inline std::uint8_t DecodeToMemory(const std::vector<std::uint8_t>& file, PixelMemory& memory) {
  return DecodePcxLines(file, 0, 0, PcxLineSink{&memory, &PixelMemory::Line});
}

// The limit: four planes already in memory, into one-byte pixels, written
// plainly bit by bit.
struct PlainExpansion {
  std::array<std::uint8_t, 4 * PcxPlaneBytes> planes{};
  std::array<std::uint8_t, PcxPlaneBytes * PcxPixelsPerByte> pixels{};
  PlainExpansion() {
    for (std::size_t i = 0; i < planes.size(); ++i) planes[i] = static_cast<std::uint8_t>(i * 37 + i / 80);
  }
  void Run() {
    for (int offset = 0; offset < PcxPlaneBytes; ++offset) {
      const unsigned p0 = planes[offset], p1 = planes[PcxPlaneBytes + offset];
      const unsigned p2 = planes[2 * PcxPlaneBytes + offset], p3 = planes[3 * PcxPlaneBytes + offset];
      std::uint8_t* out = &pixels[static_cast<std::size_t>(offset) * 8];
      for (int bit = 7; bit >= 0; --bit)
        *out++ = static_cast<std::uint8_t>(((p0 >> bit) & 1) | ((p1 >> bit) & 1) << 1 | ((p2 >> bit) & 1) << 2 |
                                           ((p3 >> bit) & 1) << 3);
    }
  }
};

}  // namespace pcxbench
