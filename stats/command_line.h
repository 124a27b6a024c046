#pragma once
// What the user asks for: the statistics file, the mode and paging. They come
// from the command line,
//
//   zanstats [file [mode [paging]]]
//
// where the mode is the second character of its word (/E, -B, /D) and a
// paging word with N as its second character (/N) turns paging off; or, with
// no arguments at all, from two questions.

#include "stats/report.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

enum class StatsMode {
  Display,  // report only
  Edit,     // enter board lists with prompts, save, report
  Batch,    // the same without prompts, for lists fed from a file
};

inline constexpr std::size_t MaxFileNameLength = 63;
inline constexpr std::size_t MaxModeWordLength = 15;

struct StatsOptions {
  std::string statsFileName = "zanstats";
  StatsMode mode = StatsMode::Display;
  int linesPerScreen = PagedLinesPerScreen;
};

// Words that start with "--" are options of our own, taken out before the
// rest is read as file, mode and paging.
struct OwnOptions {
  bool showHelp = false;
  bool showVersion = false;
  std::string error;                   // an option we do not know
  std::vector<std::string> arguments;  // everything else, in order
};

OwnOptions TakeOwnOptions(const std::vector<std::string>& words);

// E and B in either case choose edit and batch; anything else displays.
StatsMode ModeFromLetter(char letter);

// Fills `options` from the arguments (without the program name), or asks the
// questions on `out` and reads the answers from `in` when there are none; an
// answer missing at the end of input keeps the default. Returns a message
// for a name or mode word that is too long, "" when the options are usable.
std::string TakeOptions(const std::vector<std::string>& arguments, std::FILE* in, std::FILE* out,
                        StatsOptions& options);
