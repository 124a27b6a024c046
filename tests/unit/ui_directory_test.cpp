// Directory listing over the DOS services, with real host directories.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/dos/dos_names.h"
#include "tests/support/run_program.h"
#include "tests/unit/ui_session.h"
#include "ui/directory.h"
#include "ui/file_dialog_list.h"

namespace {

namespace fs = std::filesystem;
using uitest::KeepDirectory;

void Touch(const fs::path& path) { std::ofstream(path) << "x"; }

TEST(UiDirectory, SortedListsOfFilesAndDirectories) {
  KeepDirectory keep;
  testsupport::TempDir dir;
  for (const char* name : {"ZETA.TIL", "ALPHA.TIL", "TILES", "TILE", "lower.til", "NOTE.TXT"})
    Touch(fs::path(dir.path()) / name);
  fs::create_directory(fs::path(dir.path()) / "SUBB");
  fs::create_directory(fs::path(dir.path()) / "SUBA");
  fs::current_path(dir.path());

  dos::Folder folder;
  ASSERT_EQ(dos::ReadFolder("", folder), 0);
  std::vector<std::string> list;
  EXPECT_EQ(ReadDirectory(folder, "*.TIL", 0, list), 3);
  EXPECT_EQ(list, (std::vector<std::string>{"ALPHA.TIL", "LOWER.TIL", "ZETA.TIL"}));
  EXPECT_EQ(ReadDirectory(folder, "TILE*", 0, list), 2);
  EXPECT_EQ(list, (std::vector<std::string>{"TILE", "TILES"}));
  // Directories only, "." and ".." first in a subdirectory.
  EXPECT_EQ(ReadDirectory(folder, "*.*", 16, list), 4);
  EXPECT_EQ(list, (std::vector<std::string>{".", "..", "SUBA", "SUBB"}));
  // A plain search finds no directories.
  EXPECT_EQ(ReadDirectory(folder, "*.*", 0, list), 6);
  for (const std::string& name : list) EXPECT_NE(name.rfind("SUB", 0), 0u) << name;
  // Nothing matches, or the directory cannot be read: an empty list.
  EXPECT_EQ(ReadDirectory(folder, "*.PCX", 0, list), 0);
  EXPECT_TRUE(list.empty());
  dos::Folder missing;
  EXPECT_NE(dos::ReadFolder("NOSUCH", missing), 0);
  EXPECT_EQ(ReadDirectory(missing, "*.*", 0, list), 0);
  EXPECT_TRUE(list.empty());
}

TEST(UiDirectory, AtMostFourHundredEntries) {
  KeepDirectory keep;
  testsupport::TempDir dir;
  for (int i = 449; i >= 0; --i) {
    char name[16];
    std::snprintf(name, sizeof name, "F%03d.TIL", i);
    Touch(fs::path(dir.path()) / name);
  }
  fs::current_path(dir.path());
  dos::Folder folder;
  ASSERT_EQ(dos::ReadFolder("", folder), 0);
  std::vector<std::string> list;
  EXPECT_EQ(ReadDirectory(folder, "*.TIL", 0, list), 400);
  ASSERT_EQ(list.size(), 400u);
  EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
  EXPECT_EQ(list.front(), "F000.TIL");
  EXPECT_EQ(list.back(), "F399.TIL");
}

TEST(UiDirectory, HostNamesThatAreNot83ShowAsAliases) {
  KeepDirectory keep;
  testsupport::TempDir dir;
  Touch(fs::path(dir.path()) / "a rather long name.til");
  fs::current_path(dir.path());
  dos::Folder folder;
  ASSERT_EQ(dos::ReadFolder("", folder), 0);
  std::vector<std::string> list;
  ASSERT_EQ(ReadDirectory(folder, "*.TIL", 0, list), 1);
  EXPECT_LE(list[0].size(), 12u);
  EXPECT_NE(list[0].find('~'), std::string::npos);
  EXPECT_EQ(list[0], NormalizeName(list[0]));
}

// The dialog keeps the last folder it read, and the DOS path of the last
// directory it named, while the directories stay unchanged. Whatever
// another program does shows at the next opening, also right after the
// last change, within the same tick of the clock that stamps directories.
TEST(UiDirectory, AFolderChangedByAnotherProgramShowsAtTheNextOpening) {
  KeepDirectory keep;
  testsupport::TempDir dir;
  for (const char* name : {"A.TIL", "B.TIL", "my tiles.til"}) Touch(fs::path(dir.path()) / name);
  fs::create_directories(fs::path(dir.path()) / "DEEP" / "Sub");
  fs::current_path(dir.path());
  // Drive C: is the scratch folder, so nothing else changes under it.
  struct DriveRoot {
    explicit DriveRoot(const std::string& path) { setenv("ORVALE_DRIVE_ROOT", path.c_str(), 1); }
    ~DriveRoot() { unsetenv("ORVALE_DRIVE_ROOT"); }
  } driveRoot(dir.path());
  const std::string alias = dos::AliasOf("my tiles.til", 1);
  auto run = [&](const std::string& program, const std::vector<std::string>& arguments) {
    testsupport::RunOptions options;
    options.workingDirectory = dir.path();
    ASSERT_EQ(testsupport::RunProgram(program, arguments, options).exitCode, 0) << program << " " << arguments[0];
  };

  // Just changed: every reading reads the directory again.
  {
    dos::Folder first, second;
    ASSERT_EQ(dos::ReadFolder("", first), 0);
    ASSERT_EQ(dos::ReadFolder("", second), 0);
    EXPECT_NE(first.state(), second.state());
  }
  // Left alone for a while: the last reading serves again.
  std::this_thread::sleep_for(std::chrono::milliseconds(2200));
  FileDialogState dialog;
  dialog.wildcard = "*.TIL";
  ReadLists(dialog);
  EXPECT_EQ(dialog.fileList, (std::vector<std::string>{"A.TIL", "B.TIL", alias}));
  {
    dos::Folder first, second;
    ASSERT_EQ(dos::ReadFolder("", first), 0);
    ASSERT_EQ(dos::ReadFolder("", second), 0);
    EXPECT_EQ(first.state(), second.state());
  }

  // The path line: "Sub" is SUB until an upper-case SUB comes beside it.
  fs::current_path(fs::path(dir.path()) / "DEEP" / "Sub");
  EXPECT_EQ(dos::CurrentDosDirectory(), "C:\\DEEP\\SUB");
  EXPECT_EQ(dos::CurrentDosDirectory(), "C:\\DEEP\\SUB");
  run("/bin/mkdir", {"DEEP/SUB"});
  EXPECT_EQ(dos::CurrentDosDirectory(), "C:\\DEEP\\" + dos::AliasOf("Sub", 1));
  fs::current_path(dir.path());

  struct Change {
    std::string program;
    std::vector<std::string> arguments;
    std::vector<std::string> files;
    std::vector<std::string> directories;
  };
  const Change changes[] = {
      {"/bin/mv", {"A.TIL", "C.TIL"}, {"B.TIL", "C.TIL", alias}, {"DEEP"}},
      {"/bin/touch", {"D.TIL"}, {"B.TIL", "C.TIL", "D.TIL", alias}, {"DEEP"}},
      {"/bin/rm", {"B.TIL"}, {"C.TIL", "D.TIL", alias}, {"DEEP"}},
      {"/bin/mv", {"my tiles.til", "MINE.TIL"}, {"C.TIL", "D.TIL", "MINE.TIL"}, {"DEEP"}},
      {"/bin/mkdir", {"SUB"}, {"C.TIL", "D.TIL", "MINE.TIL"}, {"DEEP", "SUB"}},
      {"/bin/mv", {"D.TIL", "SUB/D.TIL"}, {"C.TIL", "MINE.TIL"}, {"DEEP", "SUB"}},
  };
  for (const Change& change : changes) {
    run(change.program, change.arguments);
    ReadLists(dialog);
    EXPECT_EQ(dialog.fileList, change.files) << change.program << " " << change.arguments[0];
    EXPECT_EQ(dialog.dirList, change.directories) << change.program << " " << change.arguments[0];
  }
}

TEST(UiDirectory, NormalizeName) {
  EXPECT_EQ(NormalizeName("my.til"), "MY.TIL");
  EXPECT_EQ(NormalizeName("..\\Sub\\x_1.pcx"), "..\\SUB\\X_1.PCX");
  EXPECT_EQ(NormalizeName(std::string("\x82t\xe9", 3)), std::string("\x82T\xe9", 3));
}

}  // namespace
