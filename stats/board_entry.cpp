#include "stats/board_entry.h"

#include "stats/board_flags.h"
#include "stats/console_input.h"
#include "stats/numbers.h"

#include <string>

namespace {

// A word that is not a number is echoed only this far: enough to find it in
// the input, not a whole stray file on the screen.
constexpr std::size_t EchoedWordLength = 24;

void NoteSkippedWord(std::FILE* out, const std::string& word) {
  std::fflush(out);
  const bool cut = word.size() > EchoedWordLength;
  std::fprintf(stderr, "Not a board number, ignored: %.*s%s\n", static_cast<int>(cut ? EchoedWordLength : word.size()),
               word.c_str(), cut ? "..." : "");
}

void EnterBoardList(std::FILE* in, std::FILE* out, bool prompts, std::vector<std::uint16_t>& boards) {
  std::string word;
  for (;;) {
    if (prompts) {
      std::fputs("Enter board number or -1 to quit: ", out);
      std::fflush(out);
    }
    if (!ReadWord(in, word)) return;
    std::int32_t number = 0;
    if (ParseInt32(word, number) != word.size()) {
      NoteSkippedWord(out, word);
      continue;
    }
    if (number < 0) return;
    // Numbers past the last board wrap around, as the game's own did.
    boards.push_back(static_cast<std::uint16_t>(number % BoardCount));
  }
}

}  // namespace

BoardLists EnterBoardLists(std::FILE* in, std::FILE* out, bool prompts, GameStats& stats) {
  BoardLists lists;
  if (prompts)
    std::fputs(
        "\nEnter the list of boards that you have won.\n"
        "Type one board per line, quit by entering -1.\n\n",
        out);
  EnterBoardList(in, out, prompts, lists.won);
  if (prompts)
    std::fputs(
        "\nNow, enter the list of boards that you have played but not won.\n"
        "Type one board per line, quit by entering -1.\n\n",
        out);
  EnterBoardList(in, out, prompts, lists.played);
  MarkBoardLists(lists, stats);
  return lists;
}

void MarkBoardLists(const BoardLists& lists, GameStats& stats) {
  for (std::uint16_t board : lists.won) BoardFlag(stats, board, 2);
  // A board in both lists ends as played, not won.
  for (std::uint16_t board : lists.played) BoardFlag(stats, board, 1);
  RecountGames(stats);
}

std::string BoardListsAsInput(const BoardLists& lists) {
  std::string text;
  for (std::uint16_t board : lists.won) text += std::to_string(board) + " ";
  text += "-1";
  for (std::uint16_t board : lists.played) text += " " + std::to_string(board);
  return text + " -1";
}

void RecountGames(GameStats& stats) {
  stats.gamesPlayed = CountBoardsPlayed(stats);
  stats.gamesWon = CountBoardsWon(stats);
  if (stats.gamesWon != 0) stats.bestGame = 0;
}
