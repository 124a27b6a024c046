// Fuzzing the statistics file as zanstats uses it: any file is loaded,
// board lists are entered, the file is saved and loaded again, and the
// report is printed. What comes back must be exactly what was saved, and the
// save must keep every byte the game stores after our part of the file.
//
// An input is the board list text, a zero byte, then the file; without a
// zero byte the whole input is the file and no boards are entered. The seeds
// in corpus/stats/ are the sample files of data/ behind short lists, made as
//
//   printf '7 12 -1 40 65543 -5\0' | cat - data/zanstats > fuzz/corpus/stats/binary
//
// with binary-16404 (the file cut to 16,404 bytes) and binary-tail (bytes
// added after it) made alike, text from data/zanstats.txt, and text-alone,
// that file without lists.
//
// Inputs a little longer than a full file (-max_len=17000) reach the tail.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "stats/board_entry.h"
#include "stats/report.h"
#include "stats/stats_file.h"

namespace {

// A folder of this process's own, on a memory file system where there is
// one (every save syncs its file to the disk), removed at exit.
struct WorkFolder {
  std::string path;
  WorkFolder() {
    const std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    path = base + "/stats-fuzz-XXXXXX";
    if (!mkdtemp(path.data())) std::abort();
  }
  ~WorkFolder() { std::filesystem::remove_all(path); }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
};

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) std::abort();
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool SameStats(const GameStats& a, const GameStats& b) {
  return a.boardFlags == b.boardFlags && a.gamesPlayed == b.gamesPlayed && a.averageScore == b.averageScore &&
         a.bestGame == b.bestGame && a.worstGame == b.worstGame && a.gamesWon == b.gamesWon &&
         a.fastestWin == b.fastestWin;
}

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t zero = input.find('\0');
  const std::string_view lists = zero == std::string_view::npos ? std::string_view() : input.substr(0, zero);
  const std::string_view file = zero == std::string_view::npos ? input : input.substr(zero + 1);

  static const WorkFolder folder;
  const std::string path = folder.path + "/zanstats";
  WriteFile(path, file);
  GameStats stats;
  std::string reason;
  // A regular file of ours that we may write always loads.
  Check(LoadStats(path, stats, &reason) == LoadResult::Loaded);

  if (!lists.empty()) {
    // fmemopen wants a buffer it may keep; the lists are read, not written.
    std::string text(lists);
    std::FILE* in = fmemopen(text.data(), text.size(), "r");
    std::FILE* prompts = std::fopen("/dev/null", "w");
    Check(in && prompts);
    EnterBoardLists(in, prompts, text.size() % 2 == 1, stats);
    std::fclose(in);
    std::fclose(prompts);
  }

  const SaveResult saved = SaveStats(path, stats);
  Check(saved.saved);
  const std::string after = ReadFile(path);
  Check(after.size() == std::max(file.size(), OwnedStatsSize));
  if (file.size() > OwnedStatsSize)
    Check(after.compare(OwnedStatsSize, std::string::npos, file.substr(OwnedStatsSize)) == 0);

  GameStats reloaded;
  Check(LoadStats(path, reloaded, &reason) == LoadResult::Loaded);
  // A text file comes back in the binary form, which holds every counter.
  Check(SameStats(reloaded, stats));

  char* report = nullptr;
  std::size_t reportSize = 0;
  std::FILE* out = open_memstream(&report, &reportSize);
  Check(out != nullptr);
  PrintReport(out, "zanstats", reloaded, UnpagedLinesPerScreen);
  std::fclose(out);
  const std::string_view text(report, reportSize);
  Check(text.starts_with("\nStatistics from file zanstats:\n\n") && text.ends_with("\n\n"));
  std::free(report);
  return 0;
}
