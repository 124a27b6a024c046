#include "help/help_file.h"

bool ParseHelpCount(std::string_view line, int& count) {
  auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t first = 0;
  while (first < line.size() && isBlank(line[first])) ++first;
  std::size_t last = line.size();
  while (last > first && isBlank(line[last - 1])) --last;
  if (first == last) return false;
  int value = 0;
  for (std::size_t i = first; i < last; ++i) {
    const char c = line[i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
    if (value > HelpMaxCount) return false;
  }
  count = value;
  return true;
}

void JoinHelpLine(std::string& paragraph, std::string_view line) {
  paragraph.append(line);
  if (!paragraph.empty() && paragraph.back() != ' ') paragraph.push_back(' ');
}

int HelpTitleColour(std::string_view title) {
  if (title.size() < 2 || title[0] != '!') return 0;
  const int colour = static_cast<unsigned char>(title[1]) - 64;
  return colour >= 1 && colour <= 15 ? colour : 0;
}

std::string_view HelpTitleText(std::string_view title) {
  return title.size() <= 2 ? std::string_view{} : title.substr(2);
}

bool ReadHelpCount(const HelpLineSource& next, int& count) {
  std::string line;
  return next(line) && ParseHelpCount(line, count);
}

bool ReadHelpPage(const HelpLineSource& next, HelpPage& page) {
  page.title.clear();
  page.paragraph.clear();
  int lines = 0;
  if (!ReadHelpCount(next, lines)) return false;
  std::string line;
  for (int k = 0; k < lines; ++k) {
    if (!next(line)) return false;
    if (k == 0 && !line.empty() && line[0] == '!')
      page.title = line;
    else
      JoinHelpLine(page.paragraph, line);
  }
  page.paragraph.push_back(HelpEndMark);
  return true;
}

bool SkipHelpPage(const HelpLineSource& next) {
  int lines = 0;
  if (!ReadHelpCount(next, lines)) return false;
  std::string line;
  for (int k = 0; k < lines; ++k)
    if (!next(line)) return false;
  return true;
}
