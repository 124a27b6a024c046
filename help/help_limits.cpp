#include "help/help_limits.h"

HelpPageFault CheckHelpPage(const HelpPage& page, TextMeasure measure) {
  if (!page.title.empty() && HelpTitleColour(page.title) == 0) return HelpPageFault::BadTitle;
  if (page.paragraph.size() > static_cast<std::size_t>(HelpMaxParagraph)) return HelpPageFault::TooLong;
  std::string_view body = page.paragraph;
  body = body.substr(0, body.find(HelpEndMark));
  bool anyWord = false;
  std::size_t start = 0;
  while (start < body.size()) {
    std::size_t end = body.find(' ', start);
    if (end == std::string_view::npos) end = body.size();
    if (end > start) {
      anyWord = true;
      if (measure(body.substr(start, end - start)) > HelpTextWidth) return HelpPageFault::WordTooWide;
    }
    start = end + 1;
  }
  if (!anyWord) return HelpPageFault::NoBodyText;
  if (WrapHelpParagraph(page.paragraph, HelpTextWidth, measure).size() > static_cast<std::size_t>(HelpMaxLines))
    return HelpPageFault::TooManyLines;
  return HelpPageFault::None;
}

const char* HelpPageFaultText(HelpPageFault fault) {
  switch (fault) {
    case HelpPageFault::None: return "fits";
    case HelpPageFault::TooLong: return "more than 999 characters";
    case HelpPageFault::TooManyLines: return "more than 15 lines";
    case HelpPageFault::WordTooWide: return "a word wider than a line";
    case HelpPageFault::NoBodyText: return "no body text";
    case HelpPageFault::BadTitle: return "a title without a colour letter A..O";
  }
  return "unknown";
}
