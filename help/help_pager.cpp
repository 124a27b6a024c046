#include "help/help_pager.h"

HelpLineSource HelpLinesOf(HelpPager& pager) {
  return [&pager](std::string& line) { return dos::NextTextLine(pager.text, line); };
}

bool BeginHelpPages(HelpPager& pager) {
  pager.currentPage = 1;
  pager.pageStarts.clear();
  if (!ReadHelpCount(HelpLinesOf(pager), pager.pageCount)) return false;
  pager.pageStarts.push_back(dos::TextOffset(pager.text));
  return true;
}

bool ReadCurrentHelpPage(HelpPager& pager, HelpPage& page) {
  // Pages are reached one after another, so the start of every page before
  // the current one is known; the current one's is noted the first time.
  const auto known = static_cast<int>(pager.pageStarts.size());
  if (pager.currentPage > known) pager.pageStarts.push_back(dos::TextOffset(pager.text));
  return ReadHelpPage(HelpLinesOf(pager), page);
}

void SeekHelpPage(HelpPager& pager) {
  if (pager.currentPage > 1) --pager.currentPage;
  const auto index = static_cast<std::size_t>(pager.currentPage - 1);
  if (index < pager.pageStarts.size()) dos::SeekText(pager.text, pager.pageStarts[index]);
}
