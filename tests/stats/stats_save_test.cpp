// Writing the statistics back: the new file is written whole beside the old
// one and takes its place only when every byte of it is on disk. A write
// that fails (a file size limit, a full disk, a folder where nothing can be
// created) leaves the old file byte for byte and no stray file beside it.

#include "tests/stats/stats_fixtures.h"
#include "tests/support/write_failures.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace {

using namespace zanstats_test;
namespace fs = std::filesystem;
using testsupport::ReadWholeFile;
using testsupport::RunResult;
using testsupport::ScratchFileSystem;
using testsupport::TempDir;
using testsupport::WriteWholeFile;

// Boards 1, 2 and 3 lie in the first byte, the counters after 16,384 bytes:
// an edit changes both ends of the file.
const std::string EditInput = "1 2 -1 3 -1";

// A binary file with something the game keeps after the counters, and an
// old text file, which an edit turns into a binary one.
const struct StatsCase {
  const char* form;
  std::string bytes;
} Forms[] = {
    {"binary", StatsFileBytes({.flags = {{9, 1}},
                               .gamesPlayed = 1,
                               .averageScore = 4100,
                               .bestGame = 77,
                               .unused = 0x11223344,
                               .fastestWin = 2000}) +
                   "tail the game keeps"},
    {"text", "12 5 1500 300 4\n"},
};

std::vector<std::string> FolderContents(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The run failed to save and said why, and gave the boards typed back in
// a form to type again; the report followed anyway.
void ExpectFailedSave(const RunResult& run, const std::string& reason, const std::string& label) {
  EXPECT_EQ(run.err, "\nI/O error: cannot save stats file zanstats: " + reason +
                         "\nThe boards entered, to enter again with /B: " + EditInput + "\n")
      << label;
  EXPECT_NE(run.out.find("\nStatistics from file zanstats:\n\n"), std::string::npos) << label << "\n" << run.out;
  EXPECT_EQ(run.exitCode, 2) << label;
}

TEST(ZanstatsSave, AFileSizeLimitLeavesTheFileAsItWas) {
  for (const StatsCase& c : Forms) {
    TempDir dir;
    WriteWholeFile(dir.file("zanstats"), c.bytes);
    testsupport::RunOptions options;
    options.workingDirectory = dir.path();
    options.standardInput = EditInput;
    // The limit stops the write after 10,000 of the 16,404 bytes.
    const RunResult run = testsupport::RunWithWriteFailure(ZANSTATS_BINARY, {"zanstats", "/b", "/n"}, options,
                                                           testsupport::SizeLimit(10000));
    ExpectFailedSave(run, "File too large", c.form);
    EXPECT_EQ(ReadWholeFile(dir.file("zanstats")), c.bytes) << c.form;
    EXPECT_EQ(FolderContents(dir.path()), std::vector<std::string>{"zanstats"}) << c.form;
  }
}

TEST(ZanstatsSave, AFullFileSystemLeavesTheFileAsItWas) {
  for (const StatsCase& c : Forms) {
    TempDir dir;
    ScratchFileSystem scratch(dir.file("full"), "size=64k");
    if (!scratch.mounted()) GTEST_SKIP() << scratch.whyNot();
    WriteWholeFile(dir.file("full/zanstats"), c.bytes);
    scratch.Fill();
    testsupport::RunOptions options;
    options.workingDirectory = dir.file("full");
    options.standardInput = EditInput;
    const RunResult run = testsupport::RunProgram(ZANSTATS_BINARY, {"zanstats", "/b", "/n"}, options);
    ExpectFailedSave(run, "No space left on device", c.form);
    EXPECT_EQ(ReadWholeFile(dir.file("full/zanstats")), c.bytes) << c.form;
    EXPECT_EQ(FolderContents(dir.file("full")), (std::vector<std::string>{"FILLER.BIN", "zanstats"})) << c.form;
  }
}

// The file may be written, the folder takes no new file. Root may create
// files anywhere, so as root the program runs as the user "nobody", who
// owns the file.
TEST(ZanstatsSave, AFolderWhereNothingCanBeCreatedLeavesTheFileAsItWas) {
  const bool root = geteuid() == 0;
  if (root && !fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "running as root and setpriv is not installed";
  for (const StatsCase& c : Forms) {
    TempDir dir;
    const std::string folder = dir.file("locked");
    fs::create_directory(folder);
    WriteWholeFile(folder + "/zanstats", c.bytes);
    std::string binary = ZANSTATS_BINARY;
    std::vector<std::string> arguments = {"zanstats", "/b", "/n"};
    if (root) {
      const uid_t nobody = 65534;
      fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
      ASSERT_EQ(chown(folder.c_str(), nobody, nobody), 0);
      ASSERT_EQ(chown((folder + "/zanstats").c_str(), nobody, nobody), 0);
      arguments.insert(arguments.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups", binary});
      binary = "/usr/bin/setpriv";
    }
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    testsupport::RunOptions options;
    options.workingDirectory = folder;
    options.standardInput = EditInput;
    const RunResult run = testsupport::RunProgram(binary, arguments, options);
    ExpectFailedSave(run, "Permission denied", c.form);
    EXPECT_EQ(ReadWholeFile(folder + "/zanstats"), c.bytes) << c.form;
    EXPECT_EQ(FolderContents(folder), std::vector<std::string>{"zanstats"}) << c.form;
  }
}

// What the old file was besides its bytes survives the replacement: its
// permission bits, its owner (when we may give it), and its name when that
// name is a link.
TEST(ZanstatsSave, TheNewFileKeepsThePermissionsTheOwnerAndTheLink) {
  TempDir dir;
  fs::create_directory(dir.file("games"));
  const std::string original = Forms[0].bytes;
  WriteWholeFile(dir.file("games/stats.dat"), original);
  fs::permissions(dir.file("games/stats.dat"),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write);
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown(dir.file("games/stats.dat").c_str(), 65534, 65534), 0);
  }
  fs::create_symlink("games/stats.dat", dir.file("zanstats"));

  const RunResult run = RunZanstats(dir, {"zanstats", "/b", "/n"}, EditInput);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.exitCode, 0);

  EXPECT_TRUE(fs::is_symlink(dir.file("zanstats")));
  EXPECT_EQ(FolderContents(dir.file("games")), std::vector<std::string>{"stats.dat"});
  const std::string saved = ReadWholeFile(dir.file("games/stats.dat"));
  ASSERT_EQ(saved.size(), original.size());
  EXPECT_EQ(saved.substr(16404), original.substr(16404));
  EXPECT_EQ(FlagIn(saved, 1), 2);
  EXPECT_EQ(FlagIn(saved, 3), 1);
  EXPECT_EQ(FlagIn(saved, 9), 1);
  EXPECT_EQ(GetLittleEndian(saved, 16384), 4);  // games played, recounted
  struct stat st {};
  ASSERT_EQ(stat(dir.file("games/stats.dat").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0660u);
  if (root) {
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
  }
}

}  // namespace
