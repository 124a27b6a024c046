#pragma once
// The report: the counters, then the numbers of the boards won and played,
// ten to a line, pausing for a key after each screenful.

#include "stats/stats_file.h"

#include <cstdio>
#include <string>

inline constexpr int PagedLinesPerScreen = 23;
inline constexpr int UnpagedLinesPerScreen = 32767;

// Prints the whole report on `out`. A pause prints "Hit a key to continue..."
// and waits for a key on the terminal (no wait without one).
void PrintReport(std::FILE* out, const std::string& statsFileName, const GameStats& stats, int linesPerScreen);

// part * 100 / whole in the game's 32-bit arithmetic, 0 when whole is 0.
std::int32_t Percentage(std::int32_t part, std::int32_t whole);
