// The help file's reading, joining, wrapping and limits, and the shipped
// orvale.hlp against those limits.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "help/help_file.h"
#include "help/help_limits.h"
#include "help/help_wrap.h"
#include "platform/graphics/graphics.h"

namespace {

// The editor's 8x8 font: every character is 8 pixels wide.
int EightPixelWidth(std::string_view text) { return static_cast<int>(text.size()) * 8; }

// A line source over fixed lines, counting how many were asked for.
struct Lines {
  std::vector<std::string> lines;
  std::size_t taken = 0;
  HelpLineSource source() {
    return [this](std::string& line) {
      if (taken >= lines.size()) return false;
      line = lines[taken++];
      return true;
    };
  }
};

HelpPage PageOf(std::string title, std::string body) {
  HelpPage page;
  page.title = std::move(title);
  page.paragraph = std::move(body) + HelpEndMark;
  return page;
}

TEST(HelpFile, CountLines) {
  struct Case {
    const char* line;
    bool ok;
    int value;
  };
  const Case cases[] = {
      {"3", true, 3},      {" 12 ", true, 12},        {"\t7", true, 7}, {"0", true, 0},    {"32767", true, 32767},
      {"32768", false, 0}, {"99999999999", false, 0}, {"", false, 0},   {"  ", false, 0},  {"x", false, 0},
      {"3a", false, 0},    {"-1", false, 0},          {"+2", false, 0}, {"1 2", false, 0},
  };
  for (const Case& c : cases) {
    int value = -5;
    EXPECT_EQ(ParseHelpCount(c.line, value), c.ok) << '"' << c.line << '"';
    if (c.ok) {
      EXPECT_EQ(value, c.value) << '"' << c.line << '"';
    }
  }
}

TEST(HelpFile, JoiningPutsOneSpaceAfterEveryLine) {
  std::string paragraph;
  JoinHelpLine(paragraph, "Two lines,");
  JoinHelpLine(paragraph, "joined ");
  JoinHelpLine(paragraph, "as one");
  EXPECT_EQ(paragraph, "Two lines, joined as one ");

  std::string empty;
  JoinHelpLine(empty, "");
  EXPECT_EQ(empty, "") << "an empty line on an empty paragraph adds nothing";
  JoinHelpLine(empty, "word");
  JoinHelpLine(empty, "");
  EXPECT_EQ(empty, "word ") << "an empty line after text adds no second space";
}

TEST(HelpFile, TitleColourLetters) {
  EXPECT_EQ(HelpTitleColour("!AHeading"), 1);
  EXPECT_EQ(HelpTitleColour("!DHeading"), 4);
  EXPECT_EQ(HelpTitleColour("!OHeading"), 15);
  EXPECT_EQ(HelpTitleColour("!PHeading"), 0);
  EXPECT_EQ(HelpTitleColour("!dHeading"), 0);
  EXPECT_EQ(HelpTitleColour("!@Heading"), 0);
  EXPECT_EQ(HelpTitleColour("!"), 0);
  EXPECT_EQ(HelpTitleColour("Heading"), 0);
  EXPECT_EQ(HelpTitleText("!DHeading"), "Heading");
  EXPECT_EQ(HelpTitleText("!D"), "");
}

TEST(HelpFile, ReadsPagesWithAndWithoutTitles) {
  Lines file{{"2", "3", "!DThe first page", "Line one", "!not a title", "1", "Second page."}};
  int pages = 0;
  ASSERT_TRUE(ReadHelpCount(file.source(), pages));
  EXPECT_EQ(pages, 2);
  HelpPage page;
  ASSERT_TRUE(ReadHelpPage(file.source(), page));
  EXPECT_EQ(page.title, "!DThe first page");
  EXPECT_EQ(page.paragraph, "Line one !not a title \r") << "only the first line can be the title";
  ASSERT_TRUE(ReadHelpPage(file.source(), page));
  EXPECT_EQ(page.title, "");
  EXPECT_EQ(page.paragraph, "Second page. \r");
  EXPECT_EQ(file.taken, file.lines.size());
  EXPECT_FALSE(ReadHelpPage(file.source(), page)) << "past the last page the file has ended";
}

TEST(HelpFile, DamagedPagesStopAtTheEnd) {
  HelpPage page;
  Lines notANumber{{"three", "a", "b"}};
  EXPECT_FALSE(ReadHelpPage(notANumber.source(), page));
  Lines endsEarly{{"5", "a", "b"}};
  EXPECT_FALSE(ReadHelpPage(endsEarly.source(), page));
  EXPECT_EQ(endsEarly.taken, 3u) << "nothing is read past the end";
  Lines emptyFile{{}};
  EXPECT_FALSE(ReadHelpPage(emptyFile.source(), page));
  Lines skipEarly{{"4", "a"}};
  EXPECT_FALSE(SkipHelpPage(skipEarly.source()));

  Lines skipped{{"2", "!Atitle", "body", "1", "next"}};
  EXPECT_TRUE(SkipHelpPage(skipped.source()));
  ASSERT_TRUE(ReadHelpPage(skipped.source(), page));
  EXPECT_EQ(page.paragraph, "next \r");
}

std::vector<std::string> Wrap(const std::string& paragraph, int width = 286) {
  return WrapHelpParagraph(paragraph + HelpEndMark, width, EightPixelWidth);
}

TEST(HelpWrap, OneShortSentenceIsOneLineWithItsTrailingSpace) {
  EXPECT_EQ(Wrap("A short sentence. "), (std::vector<std::string>{"A short sentence. "}));
  EXPECT_TRUE(Wrap("").empty());
}

TEST(HelpWrap, BreaksBeforeTheWordThatOverflows) {
  // 10 pixels per 8-pixel character would not do: widths are 8 each, so 35
  // characters (280 px) fit in 286 and 36 do not.
  const std::string a35(35, 'a');
  EXPECT_EQ(Wrap(a35 + " b "), (std::vector<std::string>{a35, "b "}));
  const std::string words = "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii ";  // 45 characters
  EXPECT_EQ(Wrap(words), (std::vector<std::string>{"aaaa bbbb cccc dddd eeee ffff gggg", "hhhh iiii "}));
  // A line is judged without the space after its last word, so a line of
  // exactly the width keeps that word.
  EXPECT_EQ(Wrap("abc defg ", 56), (std::vector<std::string>{"abc", "defg "}));
  EXPECT_EQ(Wrap("abc def ", 56), (std::vector<std::string>{"abc def "}));
}

TEST(HelpWrap, TheLastWordCanMoveToItsOwnLine) {
  // Without a trailing space the end mark triggers the last measurement.
  EXPECT_EQ(Wrap("abc defgh", 56), (std::vector<std::string>{"abc", "defgh"}));
  // Every line but the last ends without a space; a line of exactly the
  // width (80 pixels, ten characters) stays whole.
  EXPECT_EQ(Wrap("one two three four five six seven eight nine ten ", 80),
            (std::vector<std::string>{"one two", "three four", "five six", "seven", "eight nine", "ten "}));
}

TEST(HelpLimits, PagesThatBreakTheLimits) {
  const std::string word35(35, 'w');
  std::string fifteenLines;
  for (int i = 0; i < 15; ++i) fifteenLines += word35 + ' ';
  std::string nineHundredNinetyNine(999, 'x');
  for (std::size_t i = 30; i < nineHundredNinetyNine.size(); i += 31) nineHundredNinetyNine[i] = ' ';
  struct Case {
    const char* what;
    HelpPage page;
    HelpPageFault fault;
  };
  const Case cases[] = {
      {"plain page", PageOf("", "Some words. "), HelpPageFault::None},
      {"titled page", PageOf("!DHeading", "Some words. "), HelpPageFault::None},
      {"fifteen lines", PageOf("", fifteenLines), HelpPageFault::None},
      {"sixteen lines", PageOf("", fifteenLines + "x "), HelpPageFault::TooManyLines},
      {"999 characters in too many lines", PageOf("", nineHundredNinetyNine), HelpPageFault::TooManyLines},
      {"1000 characters", PageOf("", std::string(1000, 'x')), HelpPageFault::TooLong},
      {"35-character word", PageOf("", word35 + ' '), HelpPageFault::None},
      {"36-character word", PageOf("", word35 + "w "), HelpPageFault::WordTooWide},
      {"title only", PageOf("!DHeading", ""), HelpPageFault::NoBodyText},
      {"spaces only", PageOf("", "    "), HelpPageFault::NoBodyText},
      {"colour letter out of range", PageOf("!ZHeading", "Words. "), HelpPageFault::BadTitle},
      {"no colour letter", PageOf("!", "Words. "), HelpPageFault::BadTitle},
      // The viewer cuts a heading at the box: the page is not refused for it.
      {"heading wider than a line", PageOf("!D" + word35 + "w", "Words. "), HelpPageFault::None},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckHelpPage(c.page, EightPixelWidth), c.fault) << c.what;
}

// The help file we ship, read as the viewer reads it: every page within the
// limits, with a coloured title, and nothing left over after the last page.
TEST(HelpLimits, ShippedHelpFileKeepsEveryLimit) {
  std::ifstream in(std::string(ORVALE_SOURCE_DIR) + "/data/orvale.hlp");
  ASSERT_TRUE(in) << "data/orvale.hlp is missing";
  Lines file;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    EXPECT_LE(line.size(), 255u) << "line " << file.lines.size() + 1 << " would be cut";
    file.lines.push_back(line);
  }
  gfx::SetTextStyle(gfx::TextFont::Default, 1);
  ASSERT_EQ(gfx::TextWidth("abc"), 24) << "the 8x8 font measures 8 pixels a character";
  int pages = 0;
  ASSERT_TRUE(ReadHelpCount(file.source(), pages));
  EXPECT_GE(pages, 20) << "a new user learns the whole program from these pages";
  for (int p = 1; p <= pages; ++p) {
    HelpPage page;
    ASSERT_TRUE(ReadHelpPage(file.source(), page)) << "page " << p << " ends early";
    EXPECT_NE(HelpTitleColour(page.title), 0) << "page " << p << " has no coloured title";
    const HelpPageFault fault = CheckHelpPage(page);
    EXPECT_EQ(fault, HelpPageFault::None) << "page " << p << ": " << HelpPageFaultText(fault) << "\n" << page.paragraph;
  }
  EXPECT_EQ(file.taken, file.lines.size()) << "lines after the last counted page";
}

}  // namespace
