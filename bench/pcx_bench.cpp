// Decoding the sample picture (640x350, 16 colours, 4 planes), against the
// practical limit, a plain four-plane expansion loop. These are quick
// looks; bench/pcx_compare.sh times the decoder, the limit and Pillow in
// the same rounds and reports the ratios.

#include <benchmark/benchmark.h>

#include "bench/pcx_workloads.h"

namespace {

void BM_DecodeToPage(benchmark::State& state) {
  const auto file = pcxbench::PictureBytes();
  if (file.size() <= PcxHeaderSize) return state.SkipWithError("no picture");
  for (auto _ : state) {
    benchmark::DoNotOptimize(pcxbench::DecodeToPage(file));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_DecodeToPage)->Unit(benchmark::kMicrosecond);

void BM_DecodeToMemory(benchmark::State& state) {
  const auto file = pcxbench::PictureBytes();
  if (file.size() <= PcxHeaderSize) return state.SkipWithError("no picture");
  static pcxbench::PixelMemory memory;
  for (auto _ : state) {
    benchmark::DoNotOptimize(pcxbench::DecodeToMemory(file, memory));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DecodeToMemory)->Unit(benchmark::kMicrosecond);

void BM_ExpandPlanes(benchmark::State& state) {
  static pcxbench::PlainExpansion expansion;
  for (auto _ : state) {
    expansion.Run();
    benchmark::DoNotOptimize(expansion.pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ExpandPlanes)->Unit(benchmark::kMicrosecond);

}  // namespace
