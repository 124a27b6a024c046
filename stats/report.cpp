#include "stats/report.h"

#include "stats/board_flags.h"
#include "stats/console_key.h"
#include "stats/numbers.h"

#include <cstring>
#include <memory>
#include <string_view>

namespace {

constexpr std::int32_t TicksPerSecond = 18;
constexpr std::int32_t TicksPerMinute = 1080;
constexpr int BoardsPerRow = 10;
constexpr std::size_t BoardNumberWidth = 7;  // as "%7u"
// The lists are made in memory and written in blocks of this size: a full
// table lists 131,072 numbers, and a write (or even a locked stdio call)
// for each would cost more than making the text.
constexpr std::size_t ListBlockBytes = 64 * 1024;

// Counts the lines printed since the last pause, and the numbers on the row;
// holds the text of the lists not yet written.
struct Pager {
  std::FILE* out = nullptr;
  int linesPerScreen = 0;
  int lineCounter = 10;  // the report's lines above the lists
  int rowCounter = 0;
  char text[ListBlockBytes];
  std::size_t length = 0;
};

void WriteHeld(Pager& pager) {
  std::fwrite(pager.text, 1, pager.length, pager.out);
  pager.length = 0;
}

void Put(Pager& pager, std::string_view text) {
  if (pager.length + text.size() > sizeof pager.text) WriteHeld(pager);
  text.copy(pager.text + pager.length, text.size());
  pager.length += text.size();
}

void StartList(Pager& pager, const char* heading) {
  Put(pager, heading);
  pager.lineCounter += 3;
  pager.rowCounter = 0;
}

// "00" to "99", for writing numbers two digits at a time.
constexpr auto DigitPairs = [] {
  struct Pairs {
    char text[200];
  } pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs.text[2 * i] = static_cast<char>('0' + i / 10);
    pairs.text[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Puts `board` as fprintf's "%7u" would (board numbers have at most 5 digits).
void PutBoardNumber(Pager& pager, unsigned board) {
  if (pager.length + BoardNumberWidth + 1 > sizeof pager.text) WriteHeld(pager);
  char* field = pager.text + pager.length;
  std::memcpy(field, "       ", BoardNumberWidth);
  char* at = field + BoardNumberWidth;
  while (board >= 100) {
    at -= 2;
    std::memcpy(at, DigitPairs.text + 2 * (board % 100), 2);
    board /= 100;
  }
  if (board >= 10) {
    at -= 2;
    std::memcpy(at, DigitPairs.text + 2 * board, 2);
  } else {
    *--at = static_cast<char>('0' + board);
  }
  pager.length += BoardNumberWidth;
}

void ListBoard(Pager& pager, unsigned board) {
  PutBoardNumber(pager, board);
  if (++pager.rowCounter < BoardsPerRow) return;
  pager.text[pager.length++] = '\n';  // PutBoardNumber left room for it
  pager.rowCounter = 0;
  // A heading can step the counter past the limit; pause then at the next row.
  if (++pager.lineCounter < pager.linesPerScreen) return;
  // Everything up to the pause shows before it waits.
  WriteHeld(pager);
  std::fputs("Hit a key to continue...", pager.out);
  std::fflush(pager.out);
  WaitForConsoleKey();
  pager.lineCounter = 0;
  Put(pager, "\n");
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
  // The room for the text is not cleared: only what is put in it is written.
  auto pager = std::make_unique_for_overwrite<Pager>();
  pager->out = out;
  pager->linesPerScreen = linesPerScreen;
  if (stats.gamesWon != 0) {
    StartList(*pager, "\nList of Boards Won:\n\n");
    ListBoards(*pager, stats, 2);
  }
  StartList(*pager, stats.gamesWon != 0 ? "\n\nAdditional Boards Played:\n\n" : "\nBoards Played:\n\n");
  ListBoards(*pager, stats, 1);
  Put(*pager, "\n\n");
  WriteHeld(*pager);
}
