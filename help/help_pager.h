#pragma once
// Walking the pages of the help file. The start of every page passed is
// noted, so going back a page is one seek to where it starts, however far
// into the file the viewer is; the file is read in blocks.

#include <cstdint>
#include <vector>

#include "help/help_file.h"
#include "platform/dos/text_lines.h"

struct HelpPager {
  dos::TextReader text;
  int currentPage = 1;
  int pageCount = 0;
  // Where pages 1, 2, ... start (their line-count lines), as far as the
  // viewer has read.
  std::vector<std::int64_t> pageStarts;
};

// The help file's lines, as the page reader takes them.
HelpLineSource HelpLinesOf(HelpPager& pager);

// Reads the page count and notes where page 1 starts. False when the file
// does not begin with a count.
bool BeginHelpPages(HelpPager& pager);
// Reads the current page, noting where it starts. False when its count is
// not a number or the file ends before its lines.
bool ReadCurrentHelpPage(HelpPager& pager, HelpPage& page);
// PREV: the current page becomes the one before it (page 1 stays page 1)
// and the next page read is that one.
void SeekHelpPage(HelpPager& pager);
