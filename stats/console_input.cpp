#include "stats/console_input.h"

#include <cctype>

bool ReadWord(std::FILE* in, std::string& word) {
  word.clear();
  int c = std::fgetc(in);
  while (c != EOF && std::isspace(c)) c = std::fgetc(in);
  while (c != EOF && !std::isspace(c)) {
    word.push_back(static_cast<char>(c));
    c = std::fgetc(in);
  }
  return !word.empty();
}
