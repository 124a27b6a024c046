// zanstats: shows the player's statistics file of the game, and records lists
// of boards won and played into it.
//
// Exit status: 0 after the report; 1 when nothing could be loaded (a load
// error, a name or mode word too long) or the report could not be written;
// 2 when the report was printed but the edits could not be stored.

#include "stats/board_entry.h"
#include "stats/command_line.h"
#include "stats/report.h"
#include "stats/stats_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* CreditLine = "by the Orvale developers, released 14 December 2026";

}  // namespace

int main(int argc, char** argv) {
  std::printf("\n\nZanthi v4.2 Statistics Generator\n%s\n\n", CreditLine);

  StatsOptions options;
  const std::string optionsError = TakeOptions({argv + 1, argv + argc}, stdin, stdout, options);
  if (!optionsError.empty()) {
    std::fflush(stdout);
    std::fprintf(stderr, "\n%s\n", optionsError.c_str());
    return 1;
  }

  GameStats stats;
  switch (LoadStats(options.statsFileName, stats)) {
    case LoadResult::CannotRead: std::printf("\nI/O error: cannot load stats file.\n\n"); return 1;
    case LoadResult::NoMemory: std::printf("\nNot enough memory.\n\n"); return 1;
    case LoadResult::Loaded: break;
  }

  int status = 0;
  if (options.mode != StatsMode::Display) {
    EnterBoardLists(stdin, stdout, options.mode == StatsMode::Edit, stats);
    // The report still follows, but it must not pass for what is on disk.
    if (const SaveResult saved = SaveStats(options.statsFileName, stats); !saved.saved) {
      std::fflush(stdout);
      std::fprintf(stderr, "\nI/O error: cannot save stats file %s: %s\n", options.statsFileName.c_str(),
                   saved.reason.c_str());
      status = 2;
    }
  }

  PrintReport(stdout, options.statsFileName, stats, options.linesPerScreen);
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "\nI/O error: cannot write the report: %s\n", std::strerror(errno));
    return 1;
  }
  return status;
}
