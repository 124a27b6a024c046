// Decoding the sample picture (640x350, 16 colours, 4 planes), against the
// practical limit: a plain loop that turns four planes of 28,000 bytes
// into 224,000 pixels. bench/pcx_compare.sh sets these beside Pillow and
// ImageMagick decoding the same file.
//
// The picture is data/SAMPLE.PCX, or the file named by ORVALE_PCX.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "import/pcx_decode.h"
#include "import/pcx_reader.h"
#include "platform/graphics.h"

namespace {

std::vector<std::uint8_t> PictureBytes() {
  const char* named = std::getenv("ORVALE_PCX");
  const std::filesystem::path path =
      named ? std::filesystem::path(named)
            : std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "SAMPLE.PCX";
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() > PcxFileImageSize) bytes.resize(PcxFileImageSize);
  return bytes;
}

// The decoder as the import runs it: into display page 1.
void BM_DecodeToPage(benchmark::State& state) {
  const auto file = PictureBytes();
  if (file.size() <= PcxHeaderSize) return state.SkipWithError("no picture");
  for (auto _ : state) {
    benchmark::DoNotOptimize(DecodePcxImage(file, 0, 0));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_DecodeToPage)->Unit(benchmark::kMicrosecond);

// The run-length decoding alone, its planes copied into memory.
void CopyPlanes(void* context, int offset, const std::uint8_t* bytes, int stride, int count) {
  auto* planes = static_cast<std::array<std::uint8_t, 4 * PcxPlaneBytes>*>(context);
  for (int plane = 0; plane < 4; ++plane)
    std::copy(bytes + plane * stride, bytes + plane * stride + count, planes->begin() + plane * PcxPlaneBytes + offset);
}

void BM_DecodeToPlanes(benchmark::State& state) {
  const auto file = PictureBytes();
  if (file.size() <= PcxHeaderSize) return state.SkipWithError("no picture");
  static std::array<std::uint8_t, 4 * PcxPlaneBytes> planes{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(DecodePcxPlanes(file, 0, 0, PlaneSink{&planes, &CopyPlanes}));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DecodeToPlanes)->Unit(benchmark::kMicrosecond);

// The practical limit: four planes, already in memory, into 224,000
// one-byte pixels, written plainly.
void BM_ExpandPlanes(benchmark::State& state) {
  static std::array<std::uint8_t, 4 * PcxPlaneBytes> planes{};
  for (std::size_t i = 0; i < planes.size(); ++i) planes[i] = static_cast<std::uint8_t>(i * 37 + i / 80);
  static std::array<std::uint8_t, 8 * PcxPlaneBytes> pixels{};
  for (auto _ : state) {
    for (int offset = 0; offset < PcxPlaneBytes; ++offset) {
      const unsigned p0 = planes[offset], p1 = planes[PcxPlaneBytes + offset];
      const unsigned p2 = planes[2 * PcxPlaneBytes + offset], p3 = planes[3 * PcxPlaneBytes + offset];
      std::uint8_t* out = &pixels[static_cast<std::size_t>(offset) * 8];
      for (int bit = 7; bit >= 0; --bit)
        *out++ = static_cast<std::uint8_t>(((p0 >> bit) & 1) | ((p1 >> bit) & 1) << 1 | ((p2 >> bit) & 1) << 2 |
                                           ((p3 >> bit) & 1) << 3);
    }
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ExpandPlanes)->Unit(benchmark::kMicrosecond);

}  // namespace
