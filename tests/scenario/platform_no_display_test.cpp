// Without any display SDL would fall back on a driver that shows nothing;
// the program must not start invisibly but fail as graphics hardware that
// is not there.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/run_program.h"

namespace {

TEST(NoDisplay, NoInvisibleFallbackWindow) {
  std::error_code ignored;
  if (std::filesystem::exists("/dev/dri", ignored))
    GTEST_SKIP() << "this machine has a graphics device: SDL could show a screen on the console";
  testsupport::TempDir dir;
  testsupport::RunOptions options;
  options.workingDirectory = dir.path();
  options.environment = {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="};
  options.timeoutSeconds = 20;
  const auto run = testsupport::RunProgram(ORVALE_BINARY, {}, options);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "Cannot initialize graphics, error #-2\nGraphics hardware not detected\n");
  // The same two lines end standard error (SDL may have said something first).
  ASSERT_GE(run.err.size(), run.out.size()) << run.err;
  EXPECT_EQ(run.err.substr(run.err.size() - run.out.size()), run.out);
}

}  // namespace
