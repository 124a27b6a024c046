// The script language of scripted runs: key names, every line form, and
// the errors reported with their line numbers.

#include <gtest/gtest.h>

#include "platform/script.h"

namespace {

using script::Step;
using script::StepKind;

TEST(ScriptKeyNames, NamesGiveDosCodes) {
  struct Case {
    const char* name;
    int character;
    int scan;
  };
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
  ASSERT_TRUE(script::Parse("# a comment\n\n"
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
  ASSERT_EQ(steps.size(), 20u);
  EXPECT_EQ(steps[0].character, 'q');
  EXPECT_EQ(steps[1].character, 200);
  EXPECT_EQ(steps[2].character, 0);
  EXPECT_EQ(steps[2].scan, 59);
  std::string typed;
  for (int i = 3; i < 11; ++i) typed += static_cast<char>(steps[i].character);
  EXPECT_EQ(typed, "Hi there");
  EXPECT_EQ(steps[11].kind, StepKind::Move);
  EXPECT_EQ(steps[11].x, 10);
  EXPECT_EQ(steps[11].y, 20);
  EXPECT_EQ(steps[12].kind, StepKind::Buttons);
  EXPECT_EQ(steps[12].buttons, 3);
  EXPECT_EQ(steps[13].buttons, 0);
  // A click is a press where the pointer goes, then a release.
  EXPECT_EQ(steps[14].kind, StepKind::MoveAndButtons);
  EXPECT_EQ(steps[14].buttons, 2);
  EXPECT_EQ(steps[15].kind, StepKind::Buttons);
  EXPECT_EQ(steps[15].buttons, 0);
  EXPECT_EQ(steps[16].buttons, 1);
  EXPECT_EQ(steps[18].kind, StepKind::Wait);
  EXPECT_EQ(steps[18].count, 3);
  EXPECT_EQ(steps[19].kind, StepKind::Snap);
  EXPECT_EQ(steps[19].path, "out.png");
  EXPECT_EQ(steps[19].page, 1);
  // The type line keeps its spaces, including a trailing one.
  std::vector<Step> spaced;
  ASSERT_TRUE(script::Parse("type a \n", spaced, error));
  ASSERT_EQ(spaced.size(), 2u);
  EXPECT_EQ(spaced[1].character, ' ');
}

TEST(ScriptParse, BadLinesNameTheirNumber) {
  const char* bad[] = {"jump 1 2", "key", "key Nope", "key code 0", "key code 300", "move 1",
                       "move a b", "press up", "click 1 2 sideways", "wait -1", "wait",
                       "snap", "snap x.png 2", "release now", "type"};
  for (const char* line : bad) {
    std::vector<Step> steps;
    script::ParseError error;
    EXPECT_FALSE(script::Parse(std::string("key a\n# note\n") + line + "\n", steps, error)) << line;
    EXPECT_EQ(error.lineNumber, 3) << line;
    EXPECT_EQ(error.line, line);
  }
}

}  // namespace
