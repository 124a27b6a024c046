#pragma once
// Each board has a 2-bit flag in the table: 0 never played, 1 played, 2 won,
// 3 both bits set. Board n lives in byte n / 4, bits 2 * (n % 4) and the one
// above it.

#include "stats/stats_file.h"

#include <cstdint>

// Returns the flag of `board`.
int BoardFlag(const GameStats& stats, std::uint16_t board);

// Value 0 only reads; values 1 to 3 first store the value as the board's
// flag, leaving the other boards of its byte alone. Returns the flag after
// the call.
int BoardFlag(GameStats& stats, std::uint16_t board, int value);

// Boards whose flag is not 0.
int CountBoardsPlayed(const GameStats& stats);

// Boards whose flag is exactly 2 (a board with both bits set is not a win).
int CountBoardsWon(const GameStats& stats);
