// Directory listing over the DOS services, with real host directories.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/run_program.h"
#include "tests/unit/ui_session.h"
#include "ui/directory.h"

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

  std::vector<std::string> list;
  EXPECT_EQ(ReadDirectory("*.TIL", 0, list), 3);
  EXPECT_EQ(list, (std::vector<std::string>{"ALPHA.TIL", "LOWER.TIL", "ZETA.TIL"}));
  EXPECT_EQ(ReadDirectory("TILE*", 0, list), 2);
  EXPECT_EQ(list, (std::vector<std::string>{"TILE", "TILES"}));
  // Directories only, "." and ".." first in a subdirectory.
  EXPECT_EQ(ReadDirectory("*.*", 16, list), 4);
  EXPECT_EQ(list, (std::vector<std::string>{".", "..", "SUBA", "SUBB"}));
  // A plain search finds no directories.
  EXPECT_EQ(ReadDirectory("*.*", 0, list), 6);
  for (const std::string& name : list) EXPECT_NE(name.rfind("SUB", 0), 0u) << name;
  // Nothing matches, or the directory cannot be read: an empty list.
  EXPECT_EQ(ReadDirectory("*.PCX", 0, list), 0);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(ReadDirectory("NOSUCH\\*.*", 0, list), 0);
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
  std::vector<std::string> list;
  EXPECT_EQ(ReadDirectory("*.TIL", 0, list), 400);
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
  std::vector<std::string> list;
  ASSERT_EQ(ReadDirectory("*.TIL", 0, list), 1);
  EXPECT_LE(list[0].size(), 12u);
  EXPECT_NE(list[0].find('~'), std::string::npos);
  EXPECT_EQ(list[0], NormalizeName(list[0]));
}

TEST(UiDirectory, DrivesAndDirectories) {
  KeepDirectory keep;
  testsupport::TempDir dir;
  fs::create_directory(fs::path(dir.path()) / "inner");
  fs::current_path(dir.path());
  const int drive = GetCurrentDrive();
  EXPECT_EQ(drive, 2);  // C:
  const std::string here = GetCurrentDirectory(drive);
  EXPECT_FALSE(here.empty());
  EXPECT_EQ(here, NormalizeName(here));
  EXPECT_NE(here[0], '\\');

  EXPECT_TRUE(ChangeDirectory("INNER"));
  EXPECT_EQ(GetCurrentDirectory(drive), here + "\\INNER");
  EXPECT_TRUE(ChangeDirectory(".."));
  // A refused change leaves the directory as it was.
  EXPECT_FALSE(ChangeDirectory("NOSUCH"));
  EXPECT_EQ(GetCurrentDirectory(drive), here);
  EXPECT_TRUE(ChangeDirectory("\\"));
  EXPECT_EQ(GetCurrentDirectory(drive), "");

  // Asking with the current drive only counts the drives; an empty drive
  // is refused and C: stays current.
  const int drives = SelectDrive(drive);
  EXPECT_GE(drives, 3);
  EXPECT_EQ(SelectDrive(0), drives);
  EXPECT_EQ(GetCurrentDrive(), drive);
}

TEST(UiDirectory, NormalizeName) {
  EXPECT_EQ(NormalizeName("my.til"), "MY.TIL");
  EXPECT_EQ(NormalizeName("..\\Sub\\x_1.pcx"), "..\\SUB\\X_1.PCX");
  EXPECT_EQ(NormalizeName(std::string("\x82t\xe9", 3)), std::string("\x82T\xe9", 3));
}

}  // namespace
