#pragma once
// Reading the help file orvale.hlp. The file is plain text: a line with the
// page count, then for every page a line with its line count followed by
// that many lines. A first line beginning with "!" is the page's title
// ("!", a colour letter A..O, the heading); all other lines are joined into
// the page's one paragraph, which the viewer re-flows to its own width.

#include <functional>
#include <string>
#include <string_view>

// Gives the file's next line (already cut to 255 characters); false once the
// file has ended.
using HelpLineSource = std::function<bool(std::string& line)>;

// Ends every paragraph, so the wrapper knows where the text stops.
inline constexpr char HelpEndMark = '\r';
// What a page may hold; the shipped file is written to these limits and the
// viewer refuses a page that breaks them.
inline constexpr int HelpMaxParagraph = 1000;  // characters, end mark included
inline constexpr int HelpMaxLines = 15;        // wrapped screen lines
inline constexpr int HelpTextWidth = 286;      // pixels of one screen line
// Counts beyond this are not numbers the viewer believes.
inline constexpr int HelpMaxCount = 32767;

struct HelpPage {
  std::string title;      // the whole title line ("!", colour letter, heading), or empty
  std::string paragraph;  // the joined body, ending with HelpEndMark
};

// A count line: decimal digits, blanks around them allowed, 0..HelpMaxCount.
bool ParseHelpCount(std::string_view line, int& count);
// Appends one file line to the paragraph, then a single space unless the
// paragraph is empty or already ends in one, so lines never run together.
void JoinHelpLine(std::string& paragraph, std::string_view line);
// The colour of a title line: its letter's code minus 64 (A = 1 .. O = 15);
// 0 when the line has no colour letter in that range.
int HelpTitleColour(std::string_view title);
// The heading of a title line, without "!" and the colour letter.
std::string_view HelpTitleText(std::string_view title);

// Reads a count line. False when the file has ended or the line is not a count.
bool ReadHelpCount(const HelpLineSource& next, int& count);
// Reads one page: its line count and that many lines. False when the count is
// not a number or the file ends before the counted lines.
bool ReadHelpPage(const HelpLineSource& next, HelpPage& page);
// Passes over one page the same way without keeping it.
bool SkipHelpPage(const HelpLineSource& next);
