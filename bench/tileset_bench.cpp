// Tile set speed: reading a full 42-tile set into the panel (two opens, one
// read, 42 thumbnails, the author line), and saving one tile (packing the
// preview, writing its record, drawing its thumbnail).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/program_state.h"
#include "platform/dos/dos.h"
#include "platform/graphics/graphics.h"
#include "platform/session/session.h"
#include "tileset/panel.h"
#include "tileset/set_file.h"
#include "tileset/tileset_state.h"

namespace {

// A scratch directory holding a full set, current while the benchmarks run,
// and graphics started without a window.
struct Setup {
  Setup() {
    directory = std::filesystem::temp_directory_path() / "orvale-tileset-bench";
    std::filesystem::create_directories(directory);
    std::filesystem::current_path(directory);
    std::ofstream("bench.script") << "";
    std::string bytes;
    for (int i = 0; i < FullSetSize; ++i) bytes += static_cast<char>((i * 7 + i / 800) & 0xFF);
    bytes.replace(0, 21, std::string("Benchmark") + std::string(12, '\0'));
    std::ofstream("FULL.TIL", std::ios::binary) << bytes;
    session::Options options;
    options.scriptPath = (directory / "bench.script").string();
    session::Begin(options);
    gfx::InitGraphics();
  }
  std::filesystem::path directory;
};

Setup& Scratch() {
  static Setup setup;
  return setup;
}

void BM_LoadFullTileSet(benchmark::State& state) {
  Scratch();
  ResetProgramState();
  LoadTileSet("FULL.TIL");
  if (tileSet.tileCount != MaxTiles) state.SkipWithError("the set was not read");
  for (auto _ : state) LoadTileSet("FULL.TIL");
  benchmark::DoNotOptimize(gfx::PagePixels(0)[20 * 640 + 354]);
}
BENCHMARK(BM_LoadFullTileSet)->Unit(benchmark::kMicrosecond);

void BM_SaveOneTile(benchmark::State& state) {
  Scratch();
  for (auto _ : state) {
    const TileRecord record = PackTileFromScreen(2, 21);
    dos::File file;
    if (dos::Open("FULL.TIL", dos::Access::ReadWrite, file) != 0) {
      state.SkipWithError("FULL.TIL cannot be opened");
      break;
    }
    const int written = WriteTileRecord(file, 17, record);
    if (dos::Close(file) != 0 || written != 0) {
      state.SkipWithError("the record was not written");
      break;
    }
    DrawTileThumbnail(354 + 41 * 2, 20 + 51 * 2, 0, record.data());
  }
}
BENCHMARK(BM_SaveOneTile)->Unit(benchmark::kMicrosecond);

}  // namespace
