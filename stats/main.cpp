// zanstats: shows the player's statistics file of the game, and records lists
// of boards won and played into it.
//
// Exit status: 0 after the report (or the usage or version); 1 when nothing
// could be loaded (a load error, a name or mode word too long) or the report
// could not be written; 2 when the report was printed but the edits could
// not be stored; 64 for an option we do not know.

#include "hostfile/terminal_text.h"
#include "stats/board_entry.h"
#include "stats/command_line.h"
#include "stats/console_key.h"
#include "stats/host_path.h"
#include "stats/report.h"
#include "stats/stats_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* CreditLine = "by the Orvale developers, released 14 December 2026";
constexpr int BadOptionStatus = 64;

void PrintUsage() {
  std::puts(
      "Usage: zanstats [options] [file [mode [paging]]]\n"
      "\n"
      "  file               the statistics file (default \"zanstats\"), at most 63\n"
      "                     characters, used exactly as given\n"
      "  mode               /E: enter the boards won and played, with prompts;\n"
      "                     /B: the same without prompts (lists from a file or\n"
      "                     pipe); anything else only shows the report\n"
      "  paging             /N: no pause after each screenful\n"
      "\n"
      "With no arguments zanstats asks for the file and the mode.\n"
      "\n"
      "Options:\n"
      "  --help             show this text\n"
      "  --version          show the version");
}

// The classic one-line load errors name neither the file nor the cause; a
// second line on standard error does.
int ReportLoadFailure(LoadResult result, const std::string& statsFileName, const std::string& reason) {
  std::printf(result == LoadResult::NoMemory ? "\nNot enough memory.\n\n" : "\nI/O error: cannot load stats file.\n\n");
  std::fflush(stdout);
  std::fprintf(stderr, "zanstats: %s: %s\n", hostfile::ForTerminal(statsFileName).c_str(),
               hostfile::ForTerminal(reason).c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  KeepStandardStreamsBinary();
  const OwnOptions own = TakeOwnOptions({argv + 1, argv + argc});
  if (!own.error.empty()) {
    std::fprintf(stderr, "zanstats: %s\nTry 'zanstats --help'.\n", own.error.c_str());
    return BadOptionStatus;
  }
  if (own.showHelp) {
    PrintUsage();
    return 0;
  }
  if (own.showVersion) {
    std::puts("Zanstats 2.1 (console build " ZANSTATS_BUILD_ID ")");
    return 0;
  }

  std::printf("\n\nZanthi v4.2 Statistics Generator\n%s\n\n", CreditLine);

  StatsOptions options;
  const std::string optionsError = TakeOptions(own.arguments, stdin, stdout, options);
  if (!optionsError.empty()) {
    std::fflush(stdout);
    std::fprintf(stderr, "\n%s\n", optionsError.c_str());
    return 1;
  }
  // A pause only helps someone reading along; into a file or down a pipe it
  // would wait for a key nobody knows is wanted.
  if (!IsTerminal(stdout)) options.linesPerScreen = UnpagedLinesPerScreen;

  GameStats stats;
  std::string reason;
  if (const LoadResult loaded = LoadStats(options.statsFileName, stats, &reason); loaded != LoadResult::Loaded)
    return ReportLoadFailure(loaded, options.statsFileName, reason);

  int status = 0;
  if (options.mode != StatsMode::Display) {
    const BoardLists lists = EnterBoardLists(stdin, stdout, options.mode == StatsMode::Edit, stats);
    // Marked again in the file as it is now: another program may have
    // written it since it was loaded, and its edits stay.
    const SaveResult saved = SaveStatsChange(
        options.statsFileName, [&lists](GameStats& current) { MarkBoardLists(lists, current); }, stats);
    if (!saved.saved) {
      // The report still follows, but it must not pass for what is on
      // disk; and what was typed is not lost.
      std::fflush(stdout);
      std::fprintf(stderr,
                   "\nI/O error: cannot save stats file %s: %s\n"
                   "The boards entered, to enter again with /B: %s\n",
                   hostfile::ForTerminal(options.statsFileName).c_str(), hostfile::ForTerminal(saved.reason).c_str(),
                   BoardListsAsInput(lists).c_str());
      status = 2;
    }
  }

  // The name as given, but no escape sequence in it reaches the terminal.
  PrintReport(stdout, hostfile::ForTerminal(options.statsFileName), stats, options.linesPerScreen);
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "\nI/O error: cannot write the report: %s\n", std::strerror(errno));
    return 1;
  }
  return status;
}
