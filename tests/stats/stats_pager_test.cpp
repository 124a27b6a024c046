// Paging of the board lists: rows of ten, the pause after a screenful, and
// the key that ends it, read from the terminal without echo.

#include "tests/stats/stats_fixtures.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <numeric>
#include <thread>

namespace {

using namespace zanstats_test;
using testsupport::RunResult;
using testsupport::TempDir;
using testsupport::WriteWholeFile;

const std::string Pause = "Hit a key to continue...";

// A file of `count` won boards, 0 upwards.
std::string WonBoards(int count) {
  StatsFixture fixture{.gamesPlayed = count, .gamesWon = count};
  for (int board = 0; board < count; ++board) fixture.flags.push_back({static_cast<unsigned>(board), 2});
  return StatsFileBytes(fixture);
}

std::vector<unsigned> Boards(unsigned first, unsigned count) {
  std::vector<unsigned> boards(count);
  std::iota(boards.begin(), boards.end(), first);
  return boards;
}

std::string CountersOfWonBoards(int count) {
  char played[128];
  std::snprintf(played, sizeof played, "            Games Played: %5d\n Different Boards Played: %5d\n", count, count);
  char won[128];
  std::snprintf(won, sizeof won, "               Games won: %5d\n", count);
  return Banner + "\nStatistics from file zanstats:\n\n" + played + "           Average Score:     0\n" + won +
         " Percentage of games won:    100%\n"
         "Percentage of boards won:    100%\n"
         "             Fastest win:    no timed wins recorded\n"
         "              Worst game:     0\n";
}

// 120 won boards: the counters take 10 lines, the heading 3, so the tenth
// row of ten is line 23 and the pause follows it.
const std::string BeforeThePause =
    CountersOfWonBoards(120) + "\nList of Boards Won:\n\n" + BoardRows(Boards(0, 100)) + Pause;
const std::string AfterThePause = "\n" + BoardRows(Boards(100, 20)) + "\n\nAdditional Boards Played:\n\n" + "\n\n";
// The same report where nothing pauses.
const std::string Unpaged = BeforeThePause.substr(0, BeforeThePause.size() - Pause.size()) + AfterThePause.substr(1);

TEST(ZanstatsPager, TwentyWonBoardsMakeTwoRows) {
  TempDir dir;
  WriteWholeFile(dir.file("zanstats"), WonBoards(20));
  const RunResult run = RunZanstats(dir, {"zanstats", "/d", "/n"});
  EXPECT_EQ(run.out, CountersOfWonBoards(20) +
                         "\nList of Boards Won:\n\n"
                         "      0      1      2      3      4      5      6      7      8      9\n"
                         "     10     11     12     13     14     15     16     17     18     19\n"
                         "\n\nAdditional Boards Played:\n\n\n\n");
}

TEST(ZanstatsPager, WithoutATerminalNothingPauses) {
  if (!std::filesystem::exists("/usr/bin/setsid")) GTEST_SKIP() << "setsid is not installed";
  TempDir dir;
  WriteWholeFile(dir.file("zanstats"), WonBoards(120));
  // A new session has no terminal at all.
  for (const std::string paging : {"x", "/n"}) {
    testsupport::RunOptions options;
    options.workingDirectory = dir.path();
    options.timeoutSeconds = 10;
    const RunResult run =
        testsupport::RunProgram("/usr/bin/setsid", {"--wait", ZANSTATS_BINARY, "zanstats", "/d", paging}, options);
    EXPECT_EQ(run.out, Unpaged) << paging;
    EXPECT_EQ(run.exitCode, 0) << paging;
  }
}

// Runs zanstats (or `binary`) on a pseudo-terminal of its own, with standard
// input from a file, so the key can only come from the terminal.
class TerminalRun {
 public:
  TerminalRun(const TempDir& dir, const std::vector<std::string>& arguments, const std::string& input,
              const std::string& binary = ZANSTATS_BINARY) {
    WriteWholeFile(dir.file("input"), input);
    if (openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) throw std::runtime_error("openpty failed");
    child_ = fork();
    if (child_ == 0) {
      setsid();
      ioctl(slave_, TIOCSCTTY, 0);
      const int in = open(dir.file("input").c_str(), O_RDONLY);
      dup2(in, 0);
      dup2(slave_, 1);
      dup2(slave_, 2);
      for (int fd : {in, master_, slave_}) close(fd);
      if (chdir(dir.path().c_str()) != 0) _exit(126);
      std::vector<char*> argv = {const_cast<char*>(binary.c_str())};
      for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(binary.c_str(), argv.data());
      _exit(127);
    }
  }

  ~TerminalRun() {
    if (child_ > 0 && !exited_) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
    close(master_);
    close(slave_);
  }

  // Collects output until it ends with `text`; false when time runs out first.
  bool ReadUntilItEndsWith(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      if (Output().ends_with(text)) return true;
      ReadFor(20);
    }
    return false;
  }

  // True when, within a few seconds, the terminal has stopped echoing.
  bool EchoTurnsOff() {
    for (int i = 0; i < 500; ++i) {
      if (!(Mode().c_lflag & ECHO)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  termios Mode() const {
    termios mode{};
    tcgetattr(slave_, &mode);
    return mode;
  }

  bool StillRunning() { return waitpid(child_, &status_, WNOHANG) == 0; }
  void Type(char key) { ASSERT_EQ(write(master_, &key, 1), 1); }
  void Signal(int number) { kill(child_, number); }

  // Waits for the program to end, collecting the rest of its output.
  int Finish() {
    for (int i = 0; i < 500 && !exited_; ++i) {
      ReadFor(20);
      exited_ = waitpid(child_, &status_, WNOHANG) == child_;
    }
    ReadFor(50);
    if (!exited_) return -1;
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
  }

  // What the program printed, without the carriage returns the terminal adds.
  std::string Output() const {
    std::string text;
    for (char c : raw_)
      if (c != '\r') text += c;
    return text;
  }

 private:
  void ReadFor(int milliseconds) {
    pollfd fd{master_, POLLIN, 0};
    char buffer[4096];
    while (poll(&fd, 1, milliseconds) > 0) {
      const ssize_t got = read(master_, buffer, sizeof buffer);
      if (got <= 0) return;
      raw_.append(buffer, static_cast<std::size_t>(got));
      milliseconds = 0;
    }
  }

  int master_ = -1, slave_ = -1;
  pid_t child_ = -1;
  int status_ = 0;
  bool exited_ = false;
  std::string raw_;
};

TEST(ZanstatsPager, OnATerminalTheReportWaitsForAKeyAfterAScreenful) {
  TempDir dir;
  WriteWholeFile(dir.file("zanstats"), WonBoards(120));
  // Batch mode with its lists from a file that ends before the pause.
  TerminalRun run(dir, {"zanstats", "/b"}, "-1 -1\n");
  ASSERT_TRUE(run.ReadUntilItEndsWith(Pause)) << run.Output();
  EXPECT_EQ(run.Output(), BeforeThePause);
  ASSERT_TRUE(run.EchoTurnsOff());
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(run.StillRunning());
  EXPECT_TRUE(run.Output().ends_with(Pause));

  run.Type('x');
  EXPECT_EQ(run.Finish(), 0);
  // The key is not echoed, and the terminal echoes again afterwards.
  EXPECT_EQ(run.Output(), BeforeThePause + AfterThePause);
  EXPECT_TRUE(run.Mode().c_lflag & ECHO);
  EXPECT_TRUE(run.Mode().c_lflag & ICANON);
}

// Eighty won boards bring the counter to 10 + 3 + 8 = 21; the heading of the
// played list steps it to 24, past the screenful. The pause then comes after
// the next full row rather than never again.
TEST(ZanstatsPager, AHeadingThatStepsPastAScreenfulPausesAtTheNextRow) {
  StatsFixture fixture{.gamesPlayed = 110, .gamesWon = 80};
  for (unsigned board = 0; board < 80; ++board) fixture.flags.push_back({board, 2});
  for (unsigned board = 1000; board < 1030; ++board) fixture.flags.push_back({board, 1});
  TempDir dir;
  WriteWholeFile(dir.file("zanstats"), StatsFileBytes(fixture));
  TerminalRun run(dir, {"zanstats", "/d"}, "");
  ASSERT_TRUE(run.ReadUntilItEndsWith(Pause)) << run.Output();
  ASSERT_TRUE(run.EchoTurnsOff());
  run.Type(' ');
  EXPECT_EQ(run.Finish(), 0);
  const std::string lists = "\nList of Boards Won:\n\n" + BoardRows(Boards(0, 80)) +
                            "\n\nAdditional Boards Played:\n\n" + BoardRows(Boards(1000, 10)) + Pause + "\n" +
                            BoardRows(Boards(1010, 20)) + "\n\n";
  const std::string::size_type listsStart = run.Output().find("\nList of Boards Won:");
  ASSERT_NE(listsStart, std::string::npos) << run.Output();
  EXPECT_EQ(run.Output().substr(listsStart), lists);
}

// Run from a terminal with the report going into a file or down a pipe:
// nobody sees a pause there, so none is made and no key is awaited.
TEST(ZanstatsPager, AReportIntoAFileOrPipeIsNotPagedEvenFromATerminal) {
  TempDir dir;
  WriteWholeFile(dir.file("zanstats"), WonBoards(120));
  const std::string program = std::string("'") + ZANSTATS_BINARY + "' zanstats /d";
  for (const std::string& command : {"exec " + program + " > report", program + " | cat > report"}) {
    std::filesystem::remove(dir.file("report"));
    TerminalRun run(dir, {"-c", command}, "", "/bin/sh");
    EXPECT_EQ(run.Finish(), 0) << command;
    EXPECT_EQ(run.Output(), "") << command;
    EXPECT_EQ(testsupport::ReadWholeFile(dir.file("report")), Unpaged) << command;
  }
}

TEST(ZanstatsPager, InterruptingThePauseGivesTheTerminalBack) {
  TempDir dir;
  WriteWholeFile(dir.file("zanstats"), WonBoards(120));
  TerminalRun run(dir, {"zanstats", "/d"}, "");
  ASSERT_TRUE(run.ReadUntilItEndsWith(Pause)) << run.Output();
  ASSERT_TRUE(run.EchoTurnsOff());
  run.Signal(SIGINT);
  EXPECT_EQ(run.Finish(), 128 + SIGINT);
  EXPECT_TRUE(run.Mode().c_lflag & ECHO);
  EXPECT_TRUE(run.Mode().c_lflag & ICANON);
}

}  // namespace
