// zanstats in company: links another user planted in a shared folder, a
// second run editing the same file, a lock held elsewhere, names another
// user took, a crash or a stop signal during a save, names that hold
// escape sequences.

#include "tests/stats/stats_fixtures.h"
#include "tests/support/file_events.h"
#include "tests/support/other_user.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <thread>

namespace {

using namespace zanstats_test;
namespace fs = std::filesystem;
using testsupport::FileEvents;
using testsupport::ReadWholeFile;
using testsupport::RunResult;
using testsupport::ShellWord;
using testsupport::TempDir;
using testsupport::WriteWholeFile;

const std::string Original = StatsFileBytes({.flags = {{9, 1}}, .gamesPlayed = 1, .bestGame = 77, .unused = 5});

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

RunResult ZanstatsWith(const TempDir& dir, const std::vector<std::string>& arguments, const std::string& input,
                       const FileEvents& events) {
  testsupport::RunOptions options;
  options.workingDirectory = dir.path();
  options.standardInput = input;
  return testsupport::RunWithFileEvents(ZANSTATS_BINARY, arguments, options, events);
}

// As root, with a shared folder like /tmp where "nobody" planted links to
// root's private statistics: the file is not read, not written, and the
// message names the link. A link root made there itself still works.
TEST(ZanstatsCompany, AnotherUsersLinkInASharedFolderIsNeverFollowed) {
  if (const std::string why = testsupport::WhyNoOtherUser(); !why.empty()) GTEST_SKIP() << why;
  TempDir dir;
  testsupport::MakeSharedFolder(dir.path(), dir.file("shared"));
  fs::create_directory(dir.file("private"));
  fs::permissions(dir.file("private"), fs::perms::owner_all);
  WriteWholeFile(dir.file("private/stats"), Original);
  WriteWholeFile(dir.file("private/mine"), Original);
  ASSERT_TRUE(testsupport::SymlinkAs(testsupport::OtherUser, testsupport::OtherGroup, dir.file("private/stats"),
                                     dir.file("shared/stats")));
  ASSERT_TRUE(testsupport::SymlinkAs(testsupport::OtherUser, testsupport::OtherGroup, dir.file("private"),
                                     dir.file("shared/dir")));
  fs::create_symlink(dir.file("private/mine"), dir.file("shared/mine"));
  const struct {
    const char* name;
    const char* reason;
  } cases[] = {
      {"shared/stats", "a link in a shared folder that belongs to another user; it is not followed"},
      {"shared/dir/stats", "shared/dir is a link in a shared folder that belongs to another user; it is not followed"},
  };
  for (const auto& c : cases) {
    const RunResult run = RunZanstats(dir, {c.name, "/b", "/n"}, "1 -1 -1");
    EXPECT_EQ(run.exitCode, 1) << c.name;
    EXPECT_EQ(run.err, std::string("zanstats: ") + c.name + ": " + c.reason + "\n");
  }
  EXPECT_EQ(ReadWholeFile(dir.file("private/stats")), Original);
  EXPECT_EQ(Names(dir.file("private")), (std::vector<std::string>{"mine", "stats"}));
  EXPECT_EQ(Names(dir.file("shared")), (std::vector<std::string>{"dir", "mine", "stats"}));

  const RunResult own = RunZanstats(dir, {"shared/mine", "/b", "/n"}, "1 -1 -1");
  EXPECT_EQ(own.exitCode, 0) << own.err;
  EXPECT_EQ(FlagIn(ReadWholeFile(dir.file("private/mine")), 1), 2);
}

// Another run saves the same file between this run's load and its save:
// this run marks its boards in the file as it is then, so both edits stay.
TEST(ZanstatsCompany, AnEditMadeMeanwhileByAnotherRunIsKept) {
  TempDir dir;
  WriteWholeFile(dir.file("zanstats"), Original);
  FileEvents events;
  events.openName = "zanstats";
  events.openCount = 2;  // the save's open, after the load's
  events.command = "printf '5 -1 -1' | " + ShellWord(ZANSTATS_BINARY) + " zanstats /b /n >/dev/null";
  const RunResult run = ZanstatsWith(dir, {"zanstats", "/b", "/n"}, "7 -1 12 -1", events);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const std::string saved = ReadWholeFile(dir.file("zanstats"));
  EXPECT_EQ(FlagIn(saved, 5), 2);
  EXPECT_EQ(FlagIn(saved, 7), 2);
  EXPECT_EQ(FlagIn(saved, 12), 1);
  EXPECT_EQ(FlagIn(saved, 9), 1);
  EXPECT_EQ(GetLittleEndian(saved, 16384), 4);  // games played, recounted over both
  EXPECT_EQ(GetLittleEndian(saved, 16400), 2);  // games won
  EXPECT_EQ(saved.substr(16404), Original.substr(16404));
  // The report is of what was saved.
  EXPECT_NE(run.out.find("            Games Played:     4\n"), std::string::npos) << run.out;
}

// Two runs at once, round after round, each marking a board of its own:
// the lock makes one wait for the other, and no edit is lost.
TEST(ZanstatsCompany, TwoRunsAtOnceBothKeepTheirEdits) {
  TempDir dir;
  for (int round = 0; round < 5; ++round) {
    WriteWholeFile(dir.file("zanstats"), Original);
    RunResult first, second;
    std::thread other([&] { first = RunZanstats(dir, {"zanstats", "/b", "/n"}, "100 -1 -1"); });
    second = RunZanstats(dir, {"zanstats", "/b", "/n"}, "200 -1 -1");
    other.join();
    EXPECT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(second.exitCode, 0) << second.err;
    const std::string saved = ReadWholeFile(dir.file("zanstats"));
    EXPECT_EQ(FlagIn(saved, 100), 2) << "round " << round;
    EXPECT_EQ(FlagIn(saved, 200), 2) << "round " << round;
  }
}

// Another program holds the file's lock (reading it, under the shared lock)
// for longer than zanstats waits: the save says so after a few seconds,
// changes nothing, and gives the boards typed back to be entered again.
TEST(ZanstatsCompany, AFileLockedElsewhereIsReportedWithTheTypedBoardsAndNothingChanges) {
  TempDir dir;
  WriteWholeFile(dir.file("zanstats"), Original);
  const int reader = open(dir.file("zanstats").c_str(), O_RDONLY);
  ASSERT_EQ(flock(reader, LOCK_SH), 0);
  const RunResult run = RunZanstats(dir, {"zanstats", "/b", "/n"}, "3 4 -1 8 -1");
  close(reader);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err,
            "\nI/O error: cannot save stats file zanstats: in use by another program (waited 3 seconds for it)\n"
            "The boards entered, to enter again with /B: 3 4 -1 8 -1\n");
  EXPECT_EQ(ReadWholeFile(dir.file("zanstats")), Original);
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"zanstats"});
}

// Someone took every name the old program would have tried for its new
// file (".zanstats-PID-0" to "-99", for the very PID it runs under): the
// names are not guessable any more, and the save goes ahead.
TEST(ZanstatsCompany, NamesTakenByOthersDoNotBlockTheSave) {
  TempDir dir;
  WriteWholeFile(dir.file("zanstats"), Original);
  testsupport::RunOptions options;
  options.workingDirectory = dir.path();
  options.standardInput = "1 -1 -1";
  const RunResult run = testsupport::RunProgram(
      "/bin/bash",
      {"-c", "for i in $(seq 0 99); do : > .zanstats-$$-$i; done; exec \"$0\" zanstats /b /n", ZANSTATS_BINARY},
      options);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(FlagIn(ReadWholeFile(dir.file("zanstats")), 1), 2);
  EXPECT_EQ(Names(dir.path()).size(), 101u);  // theirs and the file: none of ours left
}

// Ctrl-C, TERM or HUP after each change a save makes to the folder: the
// save finishes first, so the file is the new one (or still the old one)
// and no file of ours is left beside it. After a KILL, which nothing can
// hold back, a leftover new file blocks no later save.
TEST(ZanstatsCompany, AStopSignalOrACrashDuringASaveLeavesTheOldFileOrTheNewAndNoLeftoverInTheWay) {
  TempDir probe;
  WriteWholeFile(probe.file("zanstats"), Original);
  ASSERT_EQ(RunZanstats(probe, {"zanstats", "/b", "/n"}, "6 -1 -1").exitCode, 0);
  const std::string done = ReadWholeFile(probe.file("zanstats"));
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
    for (int step = 1;; ++step) {
      SCOPED_TRACE("signal " + std::to_string(signal) + " after step " + std::to_string(step));
      TempDir dir;
      WriteWholeFile(dir.file("zanstats"), Original);
      FileEvents events;
      events.folder = dir.path();
      events.step = step;
      events.signal = signal;
      events.tornWrite = signal == SIGKILL;
      const RunResult run = ZanstatsWith(dir, {"zanstats", "/b", "/n"}, "6 -1 -1", events);
      const std::string after = ReadWholeFile(dir.file("zanstats"));
      EXPECT_TRUE(after == Original || after == done);
      std::vector<std::string> names = Names(dir.path());
      if (signal == SIGKILL) {
        std::erase_if(names, [](const std::string& n) { return n.rfind(".zanstats-", 0) == 0; });
        EXPECT_EQ(RunZanstats(dir, {"zanstats", "/b", "/n"}, "6 -1 -1").exitCode, 0);
        EXPECT_EQ(ReadWholeFile(dir.file("zanstats")), done);
      } else if (run.exitCode == 128 + signal) {
        EXPECT_EQ(after, done);  // the save was under way: it finished first
      }
      EXPECT_EQ(names, std::vector<std::string>{"zanstats"});
      if (run.exitCode != 128 + signal) break;
      ASSERT_LT(step, 40);
    }
  }
}

// A name holding an escape sequence is shown with it escaped, in messages
// and in the report, never sent to the terminal as it is.
TEST(ZanstatsCompany, NamesAreShownWithTheirControlCharactersEscaped) {
  TempDir dir;
  const std::string name = "st\x1b]0;owned\x07";
  const RunResult missing = RunZanstats(dir, {name});
  EXPECT_EQ(missing.err, "zanstats: st\\x1b]0;owned\\x07: No such file or directory\n");
  WriteWholeFile(dir.file(name), Original);
  const RunResult shown = RunZanstats(dir, {name, "/d", "/n"});
  EXPECT_NE(shown.out.find("\nStatistics from file st\\x1b]0;owned\\x07:\n"), std::string::npos) << shown.out;
  EXPECT_EQ(shown.out.find('\x1b'), std::string::npos);
}

}  // namespace
