#include "help/help_wrap.h"

#include "help/help_file.h"

std::vector<std::string> WrapHelpParagraph(std::string_view paragraph, int width, TextMeasure measure) {
  const std::size_t mark = paragraph.find(HelpEndMark);
  const std::string_view text = mark == std::string_view::npos ? paragraph : paragraph.substr(0, mark);
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    line.push_back(text[i]);
    const bool atEnd = i + 1 == text.size();
    if (text[i] != ' ' && !atEnd) continue;
    // A line is judged without the character just copied: the space after a
    // word (or the paragraph's last character) may hang past the margin.
    if (measure(std::string_view(line).substr(0, line.size() - 1)) > width) {
      const std::size_t space = line.rfind(' ', line.size() - 2);
      if (space != std::string::npos) {
        std::string carried = line.substr(space + 1);
        line.erase(space);
        lines.push_back(std::move(line));
        line = std::move(carried);
      }
    }
    if (atEnd) lines.push_back(std::move(line));
  }
  return lines;
}
