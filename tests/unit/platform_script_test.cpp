// The script language of scripted runs: key names, every line form, and
// the errors reported with their line numbers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/script/script.h"

namespace {

using script::Step;
using script::StepKind;

TEST(ScriptKeyNames, NamesGiveDosCodes) {
  struct Case {
    const char* name;
    int character;
    int scan;
  };
  // clang-format off
  const Case cases[] = {
      {"a", 'a', 0},        {"#", '#', 0},          {"7", '7', 0},          {"Enter", 13, 0},
      {"Esc", 27, 0},       {"Backspace", 8, 0},    {"Tab", 9, 0},          {"Space", 32, 0},
      {"F1", 0, 59},        {"F10", 0, 68},         {"Up", 0, 72},          {"Down", 0, 80},
      {"Left", 0, 75},      {"Right", 0, 77},       {"Home", 0, 71},        {"End", 0, 79},
      {"PgUp", 0, 73},      {"PgDn", 0, 81},        {"Center", 0, 76},      {"Ctrl-Left", 0, 115},
      {"Ctrl-Right", 0, 116}, {"Ctrl-Home", 0, 119}, {"Ctrl-End", 0, 117},  {"Ctrl-PgUp", 0, 132},
      {"Ctrl-PgDn", 0, 118}, {"Alt-H", 0, 35},      {"Alt-I", 0, 23},       {"Alt-F", 0, 33},
      {"Alt-E", 0, 18},     {"Alt-O", 0, 24},       {"Alt-T", 0, 20},       {"Alt-Q", 0, 16},
      {"Alt-L", 0, 38},     {"Alt-S", 0, 31},       {"Alt-D", 0, 32},       {"Alt-M", 0, 50},
      {"Alt-A", 0, 30},     {"Alt-Z", 0, 44},
  };
  // clang-format on
  for (const Case& c : cases) {
    auto key = script::KeyByName(c.name);
    ASSERT_TRUE(key.has_value()) << c.name;
    EXPECT_EQ(key->character, c.character) << c.name;
    EXPECT_EQ(key->scan, c.scan) << c.name;
  }
  for (const char* unknown : {"", "Enterr", "alt-q", "Alt-", "F11", "ab", " "})
    EXPECT_FALSE(script::KeyByName(unknown).has_value()) << unknown;
}

TEST(ScriptParse, EveryLineForm) {
  std::vector<Step> steps;
  script::ParseError error;
  ASSERT_TRUE(
      script::Parse("# a comment\n\n"
                    "key q\n"
                    "key code 200\n"
                    "key ext 59\n"
                    "type Hi there\n"
                    "move 10 20\n"
                    "press both\n"
                    "release\n"
                    "click 5 6 right\n"
                    "click 7 8\n"
                    "wait 3\n"
                    "snap out.png 1\r\n",
                    steps, error));
  ASSERT_EQ(steps.size(), 13u);
  EXPECT_EQ(steps[0].character, 'q');
  EXPECT_EQ(steps[0].line, 3);
  EXPECT_EQ(steps[1].character, 200);
  EXPECT_EQ(steps[2].character, 0);
  EXPECT_EQ(steps[2].scan, 59);
  // A type line is one step that delivers its characters one by one.
  EXPECT_EQ(steps[3].kind, StepKind::Type);
  EXPECT_EQ(steps[3].text, "Hi there");
  EXPECT_EQ(steps[3].line, 6);
  EXPECT_EQ(steps[4].kind, StepKind::Move);
  EXPECT_EQ(steps[4].x, 10);
  EXPECT_EQ(steps[4].y, 20);
  EXPECT_EQ(steps[5].kind, StepKind::Buttons);
  EXPECT_EQ(steps[5].buttons, 3);
  EXPECT_EQ(steps[6].buttons, 0);
  // A click is a press where the pointer goes, then a release, both of
  // its line.
  EXPECT_EQ(steps[7].kind, StepKind::MoveAndButtons);
  EXPECT_EQ(steps[7].buttons, 2);
  EXPECT_EQ(steps[8].kind, StepKind::Buttons);
  EXPECT_EQ(steps[8].buttons, 0);
  EXPECT_EQ(steps[8].line, 10);
  EXPECT_EQ(steps[9].buttons, 1);
  EXPECT_EQ(steps[11].kind, StepKind::Wait);
  EXPECT_EQ(steps[11].count, 3);
  EXPECT_EQ(steps[12].kind, StepKind::Snap);
  EXPECT_EQ(steps[12].path, "out.png");
  EXPECT_EQ(steps[12].page, 1);
  EXPECT_EQ(steps[12].line, 13);
  // The type line keeps its spaces, including a trailing one.
  std::vector<Step> spaced;
  ASSERT_TRUE(script::Parse("type a \n", spaced, error));
  ASSERT_EQ(spaced.size(), 1u);
  EXPECT_EQ(spaced[0].text, "a ");
}

TEST(ScriptParse, LinesUpTo64KilobytesAreTakenLongerOnesRefused) {
  const std::string longest = "type " + std::string(script::MaxLineLength - 5, 'x');
  std::vector<Step> steps;
  script::ParseError error;
  ASSERT_TRUE(script::Parse("key a\n" + longest + "\n", steps, error));
  EXPECT_EQ(steps[1].text.size(), script::MaxLineLength - 5);
  for (const std::string& tooLong : {longest + "x", "# " + std::string(script::MaxLineLength, '#')}) {
    steps.clear();
    error = {};
    EXPECT_FALSE(script::Parse("key a\n" + tooLong + "\nkey b\n", steps, error));
    EXPECT_EQ(error.lineNumber, 2);
    EXPECT_EQ(error.reason, "line longer than 65536 bytes");
    EXPECT_LT(error.line.size(), 100u) << "the message shows only the line's start";
  }
}

TEST(ScriptParse, BadLinesNameTheirNumber) {
  const char* bad[] = {"jump 1 2", "key",      "key Nope",     "key code 0",         "key code 300",
                       "move 1",   "move a b", "press up",     "click 1 2 sideways", "wait -1",
                       "wait",     "snap",     "snap x.png 2", "release now",        "type"};
  for (const char* line : bad) {
    std::vector<Step> steps;
    script::ParseError error;
    EXPECT_FALSE(script::Parse(std::string("key a\n# note\n") + line + "\n", steps, error)) << line;
    EXPECT_EQ(error.lineNumber, 3) << line;
    EXPECT_EQ(error.line, line);
    EXPECT_EQ(error.reason, "unknown script line");
  }
}

}  // namespace
