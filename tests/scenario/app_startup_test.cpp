// The title screen, the command line, and a graphics start that fails: its
// two console lines on standard output and standard error, and exit code 1.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/run_program.h"
#include "tests/support/screen_geometry.h"
#include "tests/support/script.h"
#include "tests/support/snapshot.h"

namespace {

using namespace testsupport::screen;

TEST(TitleScreen, TitleReliefSubtitleAndCredit) {
  testsupport::TempDir dir;
  testsupport::RunScript(testsupport::Script().Snap(dir.file("title.png")));
  const testsupport::Snapshot s = testsupport::ReadSnapshot(dir.file("title.png"));
  ASSERT_TRUE(s.valid());
  // The white title with its relief, centred on (318..320, 100..102).
  EXPECT_GT(testsupport::CountColour(s, 150, 60, 490, 145, 15), 200);
  EXPECT_GT(testsupport::CountColour(s, 150, 60, 490, 150, 7), 10);
  EXPECT_GT(testsupport::CountColour(s, 150, 60, 490, 150, 8), 10);
  EXPECT_EQ(testsupport::CountColour(s, 0, 0, 639, 55, 15), 0);
  // The relief falls to the lower left: dark grey shows left of the white.
  int leftmostWhite = 640, leftmostDark = 640;
  for (int y = 60; y <= 150; ++y)
    for (int x = 150; x <= 490; ++x) {
      if (s.at(x, y) == 15) leftmostWhite = std::min(leftmostWhite, x);
      if (s.at(x, y) == 8) leftmostDark = std::min(leftmostDark, x);
    }
  EXPECT_LT(leftmostDark, leftmostWhite);
  // Subtitle in blue under cyan, one pixel down and left; credit in yellow.
  EXPECT_GT(testsupport::CountColour(s, 100, 145, 540, 172, 3), 50);
  EXPECT_GT(testsupport::CountColour(s, 100, 145, 540, 172, 1), 10);
  EXPECT_GT(testsupport::CountColour(s, 360, 186, 639, 193, 14), 20);
  EXPECT_EQ(testsupport::CountColour(s, 0, 186, 359, 193, 14), 0);
  // No pointer on the title screen: nothing drawn at the mouse's corner.
  EXPECT_EQ(testsupport::CountColour(s, 0, 0, 15, 15, 0), 256);
}

TEST(StartUp, FailedGraphicsStartWritesTheResultAndExitsWithOne) {
  testsupport::TempDir dir;
  testsupport::RunOptions options;
  options.workingDirectory = dir.path();
  // An X display that does not exist, and no other video driver to fall
  // back on: the window cannot open.
  options.environment = {"SDL_VIDEODRIVER=x11", "DISPLAY=:9753", "WAYLAND_DISPLAY="};
  options.timeoutSeconds = 20;
  const auto run = testsupport::RunProgram(ORVALE_BINARY, {"--no-mouse"}, options);
  EXPECT_EQ(run.exitCode, 1);
  const std::string prefix = "Cannot initialize graphics, error #-";
  ASSERT_EQ(run.out.rfind(prefix, 0), 0u) << run.out;
  // The code, then the platform's message for it on a line of its own.
  const std::size_t endOfFirst = run.out.find('\n');
  ASSERT_NE(endOfFirst, std::string::npos);
  const std::string code = run.out.substr(prefix.size(), endOfFirst - prefix.size());
  EXPECT_FALSE(code.empty());
  EXPECT_EQ(code.find_first_not_of("0123456789"), std::string::npos) << code;
  const std::string message = run.out.substr(endOfFirst + 1);
  EXPECT_GT(message.size(), 1u);
  EXPECT_EQ(message.back(), '\n');
  EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
  // The same two lines end standard error (SDL may have said something first).
  ASSERT_GE(run.err.size(), run.out.size()) << run.err;
  EXPECT_EQ(run.err.substr(run.err.size() - run.out.size()), run.out);
}

TEST(CommandLine, ShortHelpOptionsShowTheUsageAndOtherDashWordsAreRefused) {
  const auto help = testsupport::RunProgram(ORVALE_BINARY, {"--help"});
  ASSERT_EQ(help.exitCode, 0);
  ASSERT_EQ(help.out.rfind("Usage: orvale", 0), 0u) << help.out;
  for (const char* option : {"-h", "-?"}) {
    const auto run = testsupport::RunProgram(ORVALE_BINARY, {option});
    EXPECT_EQ(run.exitCode, 0) << option;
    EXPECT_EQ(run.out, help.out) << option;
    EXPECT_EQ(run.err, "") << option;
  }
  // Refused before anything starts: no window is asked for, no set read.
  for (const char* word : {"-x", "-TILES", "-", "-help"}) {
    testsupport::TempDir dir;
    testsupport::RunOptions options;
    options.workingDirectory = dir.path();
    const auto run = testsupport::RunProgram(ORVALE_BINARY, {"--script", "none.script", word}, options);
    EXPECT_EQ(run.exitCode, 64) << word;
    EXPECT_EQ(run.out, "") << word;
    EXPECT_NE(run.err.find(std::string("unknown option ") + word + "\n"), std::string::npos) << word << ": " << run.err;
  }
}

TEST(CommandLine, DoubleDashEndsTheOptionsSoASetNameMayStartWithADash) {
  testsupport::TempDir dir;
  // Tile 1 of the set: every pixel colour 12, so its thumbnail is plain.
  testsupport::WriteWholeFile(dir.file("-X.TIL"), std::string(800, '\xCC'));
  testsupport::WriteWholeFile(dir.file("go.script"), testsupport::LeaveTitle);
  testsupport::RunOptions options;
  options.workingDirectory = dir.path();
  const auto run = testsupport::RunProgram(ORVALE_BINARY,
                                           {"--script", "go.script", "--snapshot", "end.png", "--", "-X.TIL"}, options);
  EXPECT_EQ(run.exitCode, 2) << run.err;
  const testsupport::Snapshot end = testsupport::ReadSnapshot(dir.file("end.png"));
  ASSERT_TRUE(end.valid());
  EXPECT_EQ(testsupport::CountColour(end, SlotLeft(1), SlotTop(1) + 20, SlotLeft(1) + 39, SlotTop(1) + 39, 12), 40 * 20)
      << "slot 1 shows the set's tile";
}

}  // namespace
