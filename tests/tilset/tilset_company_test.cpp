// tilset in company: links another user planted in a shared folder, a set
// locked by another program, a crash or a stop signal in the middle of a
// write, a close that complains after the tile is in, names that hold
// escape sequences.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/file_events.h"
#include "tests/support/other_user.h"
#include "tests/tilset/tilset_fixtures.h"

namespace {

using namespace tilsetfixture;
using testsupport::FileEvents;
namespace fs = std::filesystem;

RunResult TilsetWith(const std::vector<std::string>& arguments, const TempDir& dir, const FileEvents& events) {
  RunOptions options;
  options.workingDirectory = dir.path();
  return testsupport::RunWithFileEvents(TILSET_BINARY, arguments, options, events);
}

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A tile picture and a sheet, made by tilset from sets of other tiles.
void MakePictures(const TempDir& dir) {
  WriteWholeFile(dir.file("OTHER.TIL"), SetBytes(4, 30));
  ASSERT_EQ(Tilset({"get", "OTHER.TIL", "1", "tile.png"}, dir).exitCode, 0);
  ASSERT_EQ(Tilset({"export", "OTHER.TIL", "sheet.png"}, dir).exitCode, 0);
  fs::remove(dir.file("OTHER.TIL"));
}

// As root, with a shared folder like /tmp where "nobody" planted links to
// root's private files: each command that writes refuses, names the link
// and writes nothing anywhere; a link root made there itself still works.
TEST(TilsetCompany, AnotherUsersLinkInASharedFolderIsNeverFollowed) {
  if (const std::string why = testsupport::WhyNoOtherUser(); !why.empty()) GTEST_SKIP() << why;
  TempDir dir;
  MakePictures(dir);
  WriteWholeFile(dir.file("A.TIL"), SetBytes(3, 1));
  testsupport::MakeSharedFolder(dir.path(), dir.file("shared"));
  fs::create_directory(dir.file("private"));
  fs::permissions(dir.file("private"), fs::perms::owner_all);
  const std::string secret = "root's own bytes";
  for (const char* name : {"out.png", "SET.TIL", "PUT.TIL"})
    WriteWholeFile(dir.file(std::string("private/") + name), secret);
  // A picture already, so that replacing it needs no --force.
  fs::copy_file(dir.file("tile.png"), dir.file("private/mine.png"));
  for (const char* name : {"out.png", "SET.TIL", "PUT.TIL"})
    ASSERT_TRUE(testsupport::SymlinkAs(testsupport::OtherUser, testsupport::OtherGroup,
                                       dir.file(std::string("private/") + name),
                                       dir.file(std::string("shared/") + name)));
  ASSERT_TRUE(testsupport::SymlinkAs(testsupport::OtherUser, testsupport::OtherGroup, dir.file("private"),
                                     dir.file("shared/dir")));
  fs::create_symlink(dir.file("private/mine.png"), dir.file("shared/mine.png"));

  const struct {
    std::vector<std::string> arguments;
    std::string link;  // as named in the message
  } cases[] = {
      {{"export", "A.TIL", "shared/out.png"}, "shared/out.png"},
      {{"get", "A.TIL", "2", "shared/out.png"}, "shared/out.png"},
      {{"import", "sheet.png", "shared/SET.TIL"}, "shared/SET.TIL"},
      {{"put", "shared/PUT.TIL", "1", "tile.png"}, "shared/PUT.TIL"},
      {{"export", "A.TIL", "shared/dir/out.png"}, "shared/dir"},
      {{"put", "shared/dir/PUT.TIL", "1", "tile.png"}, "shared/dir"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments[0] + " " + c.arguments[c.arguments[0] == "put" ? 1 : c.arguments.size() - 1]);
    const RunResult run = Tilset(c.arguments, dir);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("a link in a shared folder that belongs to another user; it is not followed"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find(c.link), std::string::npos) << run.err;
  }
  for (const char* name : {"out.png", "SET.TIL", "PUT.TIL"})
    EXPECT_EQ(ReadWholeFile(dir.file(std::string("private/") + name)), secret) << name;
  EXPECT_EQ(Names(dir.file("private")), (std::vector<std::string>{"PUT.TIL", "SET.TIL", "mine.png", "out.png"}));
  EXPECT_EQ(Names(dir.file("shared")), (std::vector<std::string>{"PUT.TIL", "SET.TIL", "dir", "mine.png", "out.png"}));

  const RunResult own = Tilset({"export", "A.TIL", "shared/mine.png"}, dir);
  EXPECT_EQ(own.exitCode, 0) << own.err;
  ASSERT_EQ(Tilset({"export", "A.TIL", "direct.png"}, dir).exitCode, 0);
  EXPECT_EQ(ReadWholeFile(dir.file("private/mine.png")), ReadWholeFile(dir.file("direct.png")));
  EXPECT_TRUE(fs::is_symlink(dir.file("shared/mine.png")));
}

// Another program holds the set's lock (reading it, under the shared lock,
// or writing it) for longer than tilset waits: put and import say so after
// a few seconds and change nothing.
TEST(TilsetCompany, ASetLockedElsewhereIsReportedAndNothingChanges) {
  TempDir dir;
  MakePictures(dir);
  const std::string original = SetBytes(5, 1);
  WriteWholeFile(dir.file("SET.TIL"), original);
  for (const int lock : {LOCK_SH, LOCK_EX})
    for (const auto& arguments : {std::vector<std::string>{"put", "SET.TIL", "2", "tile.png"},
                                  std::vector<std::string>{"import", "sheet.png", "SET.TIL"}}) {
      SCOPED_TRACE(arguments[0] + (lock == LOCK_SH ? " (a reader holds it)" : " (a writer holds it)"));
      const int holder = open(dir.file("SET.TIL").c_str(), O_RDONLY);
      ASSERT_EQ(flock(holder, lock), 0);
      const RunResult run = Tilset(arguments, dir);
      EXPECT_EQ(run.exitCode, 2);
      EXPECT_NE(run.err.find("tilset: SET.TIL: "), std::string::npos) << run.err;
      EXPECT_NE(run.err.find("in use by another program (waited 3 seconds for it)"), std::string::npos) << run.err;
      EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("SET.TIL")), original));
      close(holder);
    }
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"SET.TIL", "sheet.png", "tile.png"}));
}

// A crash (KILL) after each change put or import makes to the folder, and
// half-way through each write; Ctrl-C, TERM and HUP at each of them: once
// the set has been opened again it is the old one or the new one, and no
// journal is left beside it; after a stop signal no temporary file either,
// and after KILL no leftover stands in the way of the next write.
TEST(TilsetCompany, ACrashOrAStopSignalAtAnyStepLeavesTheOldSetOrTheNewAndNothingElse) {
  TempDir made;
  MakePictures(made);
  const std::string original = SetBytes(6, 1);
  const struct {
    const char* what;
    std::vector<std::string> arguments;
  } commands[] = {
      {"put", {"put", "SET.TIL", "3", "tile.png"}},
      {"import", {"import", "sheet.png", "SET.TIL"}},
  };
  for (const auto& command : commands) {
    TempDir probe;
    fs::copy(made.path(), probe.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    WriteWholeFile(probe.file("SET.TIL"), original);
    ASSERT_EQ(Tilset(command.arguments, probe).exitCode, 0);
    const std::string done = ReadWholeFile(probe.file("SET.TIL"));
    for (const int signal : {SIGKILL, SIGTERM, SIGINT, SIGHUP}) {
      for (int step = 1;; ++step) {
        SCOPED_TRACE(std::string(command.what) + ", signal " + std::to_string(signal) + " after step " +
                     std::to_string(step));
        TempDir dir;
        fs::copy(made.path(), dir.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        WriteWholeFile(dir.file("SET.TIL"), original);
        FileEvents events;
        events.folder = dir.path();
        events.step = step;
        events.signal = signal;
        events.tornWrite = signal == SIGKILL;
        const RunResult run = TilsetWith(command.arguments, dir, events);
        Tilset({"info", "SET.TIL"}, dir);
        const std::string after = ReadWholeFile(dir.file("SET.TIL"));
        EXPECT_TRUE(after == original || after == done) << after.size() << " bytes";
        std::vector<std::string> names = Names(dir.path());
        if (signal == SIGKILL) {
          // Nothing can remove a file under a name after KILL; such a
          // leftover blocks no later write, which works as if it were not
          // there.
          std::erase_if(names, [](const std::string& n) { return n.rfind(".tilset-", 0) == 0; });
          const std::size_t leftovers = Names(dir.path()).size() - names.size();
          EXPECT_EQ(Tilset(command.arguments, dir).exitCode, 0);
          EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("SET.TIL")), done));
          EXPECT_EQ(Names(dir.path()).size(), names.size() + leftovers);
        }
        EXPECT_EQ(names, (std::vector<std::string>{"SET.TIL", "sheet.png", "tile.png"}));
        if (run.exitCode != 128 + signal) break;
        ASSERT_LT(step, 40);
      }
    }
  }
}

// put writes the tile and flushes it; a close that complains afterwards
// does not take it out again, so the report says what the file holds.
TEST(TilsetCompany, ACloseThatComplainsAfterTheTileIsInIsAWarningNotAFailure) {
  TempDir dir;
  MakePictures(dir);
  WriteWholeFile(dir.file("SET.TIL"), SetBytes(3, 1));
  FileEvents events;
  events.failClose = dir.file("SET.TIL");
  const RunResult run = TilsetWith({"put", "SET.TIL", "2", "tile.png"}, dir, events);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "tilset: SET.TIL: warning: tile 2 is written, but closing the file said: Input/output error\n");
  EXPECT_TRUE(SameBytes(Record(ReadWholeFile(dir.file("SET.TIL")), 2), TileRecordBytes(30)));
}

// A name holding an escape sequence is shown with it escaped, never sent
// to the terminal as it is.
TEST(TilsetCompany, NamesAreShownWithTheirControlCharactersEscaped) {
  TempDir dir;
  const std::string name = "A\x1b[2J\x07\\B.TIL";
  const RunResult missing = Tilset({"info", name}, dir);
  EXPECT_EQ(missing.err, "tilset: A\\x1b[2J\\x07\\\\B.TIL: No such file or directory\n");
  WriteWholeFile(dir.file(name), SetBytes(1, 1));
  const RunResult shown = Tilset({"info", name}, dir);
  EXPECT_EQ(shown.out.rfind("file: A\\x1b[2J\\x07\\\\B.TIL\n", 0), 0u) << shown.out;
}

}  // namespace
