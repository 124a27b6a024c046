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

void EnterBoardList(std::FILE* in, std::FILE* out, bool prompts, int flag, GameStats& stats) {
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
    BoardFlag(stats, static_cast<std::uint16_t>(number % BoardCount), flag);
  }
}

}  // namespace

void EnterBoardLists(std::FILE* in, std::FILE* out, bool prompts, GameStats& stats) {
  if (prompts)
    std::fputs(
        "\nEnter the list of boards that you have won.\n"
        "Type one board per line, quit by entering -1.\n\n",
        out);
  EnterBoardList(in, out, prompts, 2, stats);
  if (prompts)
    std::fputs(
        "\nNow, enter the list of boards that you have played but not won.\n"
        "Type one board per line, quit by entering -1.\n\n",
        out);
  // A board in both lists ends as played, not won.
  EnterBoardList(in, out, prompts, 1, stats);
  RecountGames(stats);
}

void RecountGames(GameStats& stats) {
  stats.gamesPlayed = CountBoardsPlayed(stats);
  stats.gamesWon = CountBoardsWon(stats);
  if (stats.gamesWon != 0) stats.bestGame = 0;
}
