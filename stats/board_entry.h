#pragma once
// Recording boards: the user lists the boards won, then the boards played but
// not won, and the game counters are recounted from the board table.

#include "stats/stats_file.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The boards the user typed, each list in the order typed.
struct BoardLists {
  std::vector<std::uint16_t> won;
  std::vector<std::uint16_t> played;
};

// Reads both lists from `in`; each ends at the first negative number or at
// the end of input. With `prompts` (edit mode) every list and number is asked
// for on `out`; without (batch mode) nothing is printed. A word that is not a
// number is skipped with a note on standard error. Marks the boards in
// `stats` and recounts at the end; returns the lists, to be marked again in
// the file as it is when it is saved.
BoardLists EnterBoardLists(std::FILE* in, std::FILE* out, bool prompts, GameStats& stats);

// Marks the lists' boards (won first, so a board in both lists ends as
// played, not won) and recounts.
void MarkBoardLists(const BoardLists& lists, GameStats& stats);

// The lists as they would be typed again in batch mode: the boards won, -1,
// the boards played, -1.
std::string BoardListsAsInput(const BoardLists& lists);

// gamesPlayed becomes the number of boards flagged at all, gamesWon the
// number flagged exactly as won; with any win recorded bestGame becomes 0, so
// the report shows the games-won lines.
void RecountGames(GameStats& stats);
