#pragma once
// Recording boards: the user lists the boards won, then the boards played but
// not won, and the game counters are recounted from the board table.

#include "stats/stats_file.h"

#include <cstdio>

// Reads both lists from `in`; each ends at the first negative number or at
// the end of input. With `prompts` (edit mode) every list and number is asked
// for on `out`; without (batch mode) nothing is printed. A word that is not a
// number is skipped with a note on standard error. Recounts at the end.
void EnterBoardLists(std::FILE* in, std::FILE* out, bool prompts, GameStats& stats);

// gamesPlayed becomes the number of boards flagged at all, gamesWon the
// number flagged exactly as won; with any win recorded bestGame becomes 0, so
// the report shows the games-won lines.
void RecountGames(GameStats& stats);
