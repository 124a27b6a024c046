#include "stats/report.h"

#include "stats/board_flags.h"
#include "stats/console_key.h"
#include "stats/numbers.h"

namespace {

constexpr std::int32_t TicksPerSecond = 18;
constexpr std::int32_t TicksPerMinute = 1080;
constexpr int BoardsPerRow = 10;

// Counts the lines printed since the last pause, and the numbers on the row.
struct Pager {
  std::FILE* out;
  int linesPerScreen;
  int lineCounter = 10;  // the report's lines above the lists
  int rowCounter = 0;
};

void StartList(Pager& pager, const char* heading) {
  std::fputs(heading, pager.out);
  pager.lineCounter += 3;
  pager.rowCounter = 0;
}

// Prints `board` as fprintf's "%7u" would; done by hand because a full table
// lists 131,072 numbers and the format would be parsed for every one.
void PrintBoardNumber(std::FILE* out, unsigned board) {
  char text[] = "       ";
  std::size_t at = sizeof text - 1;
  do {
    text[--at] = static_cast<char>('0' + board % 10);
    board /= 10;
  } while (board != 0);  // board numbers have at most 5 digits
  std::fwrite(text, 1, sizeof text - 1, out);
}

void ListBoard(Pager& pager, unsigned board) {
  PrintBoardNumber(pager.out, board);
  if (++pager.rowCounter < BoardsPerRow) return;
  std::fputc('\n', pager.out);
  pager.rowCounter = 0;
  // A heading can step the counter past the limit; pause then at the next row.
  if (++pager.lineCounter < pager.linesPerScreen) return;
  std::fputs("Hit a key to continue...", pager.out);
  std::fflush(pager.out);
  WaitForConsoleKey();
  pager.lineCounter = 0;
  std::fputc('\n', pager.out);
}

// Lists, in increasing order, every board whose flag has `bit` set.
void ListBoards(Pager& pager, const GameStats& stats, int bit) {
  for (unsigned board = 0; board < BoardCount; ++board)
    if (BoardFlag(stats, static_cast<std::uint16_t>(board)) & bit) ListBoard(pager, board);
}

}  // namespace

std::int32_t Percentage(std::int32_t part, std::int32_t whole) {
  return whole == 0 ? 0 : TruncatingDivide(WrappingMultiply(part, 100), whole);
}

void PrintReport(std::FILE* out, const std::string& statsFileName, const GameStats& stats, int linesPerScreen) {
  const int boardsPlayed = CountBoardsPlayed(stats);
  std::fprintf(out, "\nStatistics from file %s:\n\n", statsFileName.c_str());
  std::fprintf(out, "            Games Played: %5d\n", stats.gamesPlayed);
  std::fprintf(out, " Different Boards Played: %5d\n", boardsPlayed);
  std::fprintf(out, "           Average Score: %5d\n", stats.averageScore / 100);
  if (stats.bestGame != 0) {
    std::fprintf(out, "               Best game: %5d\n", stats.bestGame);
  } else {
    std::fprintf(out, "               Games won: %5d\n", stats.gamesWon);
    std::fprintf(out, " Percentage of games won:    %d%%\n", Percentage(stats.gamesWon, stats.gamesPlayed));
    std::fprintf(out, "Percentage of boards won:    %d%%\n", Percentage(stats.gamesWon, boardsPlayed));
    // Both 0 and 65,535 mean that no win was timed.
    if (stats.fastestWin >= 1 && stats.fastestWin <= 65534) {
      std::fprintf(out, "             Fastest win: %2d:", stats.fastestWin / TicksPerMinute);
      std::fprintf(out, "%02d\n", stats.fastestWin / TicksPerSecond % 60);
    } else {
      std::fputs("             Fastest win:    no timed wins recorded\n", out);
    }
  }
  std::fprintf(out, "              Worst game: %5d\n", stats.worstGame);

  // The headings follow the gamesWon counter, not the flags.
  Pager pager{out, linesPerScreen};
  if (stats.gamesWon != 0) {
    StartList(pager, "\nList of Boards Won:\n\n");
    ListBoards(pager, stats, 2);
  }
  StartList(pager, stats.gamesWon != 0 ? "\n\nAdditional Boards Played:\n\n" : "\nBoards Played:\n\n");
  ListBoards(pager, stats, 1);
  std::fputs("\n\n", out);
}
