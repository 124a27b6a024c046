#include "stats/board_flags.h"

#include <utility>

namespace {

int Shift(std::uint16_t board) { return 2 * (board % 4); }

template <typename Counted>
int CountBoards(const GameStats& stats, Counted counted) {
  int count = 0;
  for (std::uint8_t byte : stats.boardFlags)
    for (int shift = 0; shift < 8; shift += 2) count += counted((byte >> shift) & 3) ? 1 : 0;
  return count;
}

}  // namespace

int BoardFlag(const GameStats& stats, std::uint16_t board) { return (stats.boardFlags[board / 4] >> Shift(board)) & 3; }

int BoardFlag(GameStats& stats, std::uint16_t board, int value) {
  if (value >= 1 && value <= 3) {
    std::uint8_t& byte = stats.boardFlags[board / 4];
    byte = static_cast<std::uint8_t>((byte & ~(3 << Shift(board))) | (value << Shift(board)));
  }
  return BoardFlag(std::as_const(stats), board);
}

int CountBoardsPlayed(const GameStats& stats) {
  return CountBoards(stats, [](int flag) { return flag != 0; });
}

int CountBoardsWon(const GameStats& stats) {
  return CountBoards(stats, [](int flag) { return flag == 2; });
}
