// A graphics start that fails writes its two console lines and ends with
// exit code 1.

#include <gtest/gtest.h>

#include "tests/support/run_program.h"

namespace {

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
}

}  // namespace
