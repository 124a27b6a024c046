#include "stats/command_line.h"

#include "stats/console_input.h"

#include <cctype>

namespace {

char SecondCharacter(const std::string& word) { return word.size() >= 2 ? word[1] : '\0'; }

std::string CheckFileName(const std::string& name) {
  if (name.size() <= MaxFileNameLength) return "";
  return "File name too long (at most " + std::to_string(MaxFileNameLength) + " characters).";
}

std::string AskOptions(std::FILE* in, std::FILE* out, StatsOptions& options) {
  std::string word;
  std::fputs("Enter name of statistics file: ", out);
  std::fflush(out);
  if (ReadWord(in, word)) options.statsFileName = word;
  if (std::string error = CheckFileName(options.statsFileName); !error.empty()) return error;

  // Here the mode is the first character of the answer; batch is accepted too.
  std::fputs("\n\nDisplay or edit stats (D/E): ", out);
  std::fflush(out);
  if (!ReadWord(in, word)) return "";
  if (word.size() > MaxModeWordLength)
    return "Mode word too long (at most " + std::to_string(MaxModeWordLength) + " characters).";
  options.mode = ModeFromLetter(word[0]);
  return "";
}

}  // namespace

OwnOptions TakeOwnOptions(const std::vector<std::string>& words) {
  OwnOptions options;
  for (const std::string& word : words) {
    if (!word.starts_with("--") || word == "--") {
      options.arguments.push_back(word);
    } else if (word == "--help") {
      options.showHelp = true;
    } else if (word == "--version") {
      options.showVersion = true;
    } else {
      options.error = "unknown option " + word;
      break;
    }
  }
  return options;
}

StatsMode ModeFromLetter(char letter) {
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'E': return StatsMode::Edit;
    case 'B': return StatsMode::Batch;
    default: return StatsMode::Display;
  }
}

std::string TakeOptions(const std::vector<std::string>& arguments, std::FILE* in, std::FILE* out,
                        StatsOptions& options) {
  if (arguments.empty()) return AskOptions(in, out, options);
  options.statsFileName = arguments[0];
  if (arguments.size() > 1) options.mode = ModeFromLetter(SecondCharacter(arguments[1]));
  if (arguments.size() > 2 && std::toupper(static_cast<unsigned char>(SecondCharacter(arguments[2]))) == 'N')
    options.linesPerScreen = UnpagedLinesPerScreen;
  return CheckFileName(options.statsFileName);
}
