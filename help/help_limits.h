#pragma once
// The limits a help page must keep so that its box fits the screen: what the
// viewer checks before drawing a page, and what the shipped file is tested
// against.

#include "help/help_file.h"
#include "help/help_wrap.h"

enum class HelpPageFault {
  None,
  TooLong,       // paragraph and end mark over HelpMaxParagraph characters
  TooManyLines,  // wraps into more than HelpMaxLines lines
  WordTooWide,   // a word wider than one screen line
  NoBodyText,    // not a single word of body text
  BadTitle,      // no colour letter A..O (a heading of any width is drawn, cut at the box)
};

HelpPageFault CheckHelpPage(const HelpPage& page, TextMeasure measure = gfx::TextWidth);
const char* HelpPageFaultText(HelpPageFault fault);
