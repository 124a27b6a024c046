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

TEST(UiDirectory, NormalizeName) {
  EXPECT_EQ(NormalizeName("my.til"), "MY.TIL");
  EXPECT_EQ(NormalizeName("..\\Sub\\x_1.pcx"), "..\\SUB\\X_1.PCX");
  EXPECT_EQ(NormalizeName(std::string("\x82t\xe9", 3)), std::string("\x82T\xe9", 3));
}

}  // namespace
