// zanstats: the report of a file with every board flagged, written to
// /dev/null, and the load of such a file. The whole process is timed by
// bench/zanstats_report.sh.

#include "stats/board_entry.h"
#include "stats/report.h"
#include "stats/stats_file.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

namespace {

// Every board flagged with the same value: 0x55 all played, 0xAA all won,
// 0xFF both bits, so each board appears in both lists.
GameStats AllBoardsFlagged(std::uint8_t byte) {
  GameStats stats;
  stats.boardFlags.fill(byte);
  stats.gamesWon = 1;  // both list headings
  return stats;
}

void ReportOfAllBoards(benchmark::State& state) {
  const GameStats stats = AllBoardsFlagged(static_cast<std::uint8_t>(state.range(0)));
  std::FILE* out = std::fopen("/dev/null", "w");
  for (auto _ : state) PrintReport(out, "zanstats", stats, UnpagedLinesPerScreen);
  std::fclose(out);
}
BENCHMARK(ReportOfAllBoards)->Arg(0x55)->Arg(0xAA)->Arg(0xFF)->Unit(benchmark::kMillisecond);

void LoadAndSaveAFullFile(benchmark::State& state) {
  const std::string path = (std::filesystem::temp_directory_path() / "zanstats-bench").string();
  GameStats stats = AllBoardsFlagged(0xFF);
  SaveStats(path, stats);
  for (auto _ : state) {
    LoadStats(path, stats);
    RecountGames(stats);
    benchmark::DoNotOptimize(SaveStats(path, stats));
  }
  std::filesystem::remove(path);
}
BENCHMARK(LoadAndSaveAFullFile)->Unit(benchmark::kMicrosecond);

}  // namespace
