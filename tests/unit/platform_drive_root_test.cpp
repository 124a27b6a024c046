// Drive C: standing for one folder of the host (ORVALE_DRIVE_ROOT), as the
// web edition has it: names, the current directory, listings and ".." all
// stop at that folder.

#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "tests/support/run_program.h"

namespace fs = std::filesystem;

namespace {

class PlatformDriveRoot : public ::testing::Test {
 protected:
  void SetUp() override {
    char buffer[PATH_MAX];
    ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
    previous_ = buffer;
    fs::create_directories(disk_.file("ORVALE"));
    testsupport::WriteWholeFile(disk_.file("ORVALE/SAMPLE.TIL"), "tiles");
    testsupport::WriteWholeFile(disk_.file("TOP.PCX"), "top");
    setenv("ORVALE_DRIVE_ROOT", disk_.path().c_str(), 1);
    ASSERT_EQ(chdir(disk_.file("ORVALE").c_str()), 0);
  }
  void TearDown() override {
    unsetenv("ORVALE_DRIVE_ROOT");
    ASSERT_EQ(chdir(previous_.c_str()), 0);
  }

  testsupport::TempDir disk_;
  std::string previous_;
};

std::vector<std::string> List(std::string_view pattern) {
  std::vector<std::string> names;
  dos::Search search;
  dos::FindEntry entry;
  for (int r = search.First(pattern, dos::AttrDirectory, entry); r == 0; r = search.Next(entry))
    names.push_back(entry.name);
  return names;
}

TEST_F(PlatformDriveRoot, NamesStartAtTheFolder) {
  EXPECT_EQ(dos::CurrentDosDirectory(), "C:\\ORVALE");
  dos::File file;
  EXPECT_EQ(dos::Open("C:\\ORVALE\\SAMPLE.TIL", dos::Access::Read, file), 0);
  EXPECT_EQ(dos::Open("\\TOP.PCX", dos::Access::Read, file), 0);
  EXPECT_EQ(dos::Open("..\\TOP.PCX", dos::Access::Read, file), 0);
  // Nothing above the folder can be named.
  EXPECT_EQ(dos::Open("..\\..\\TOP.PCX", dos::Access::Read, file), dos::ErrPathNotFound);
  EXPECT_EQ(dos::ChangeDirectory("\\.."), dos::ErrPathNotFound);
  EXPECT_EQ(dos::ChangeDirectory(".."), 0);
  EXPECT_EQ(dos::CurrentDosDirectory(), "C:\\");
  EXPECT_EQ(dos::ChangeDirectory(".."), dos::ErrPathNotFound);
  EXPECT_EQ(dos::CurrentDosDirectory(), "C:\\");
}

TEST_F(PlatformDriveRoot, TheFolderListsAsARoot) {
  // A root has no "." and "..", a folder below it has.
  EXPECT_EQ(List("C:\\*.*"), (std::vector<std::string>{"ORVALE", "TOP.PCX"}));
  EXPECT_EQ(List("*.*"), (std::vector<std::string>{".", "..", "SAMPLE.TIL"}));
}

TEST_F(PlatformDriveRoot, WritesStayInsideTheFolder) {
  dos::File file;
  ASSERT_EQ(dos::Create("\\NEW.TIL", file), 0);
  ASSERT_EQ(dos::Write(file, "abc", 3), 0);
  EXPECT_EQ(dos::Close(file), 0);
  EXPECT_EQ(testsupport::ReadWholeFile(disk_.file("NEW.TIL")), "abc");
  EXPECT_EQ(dos::Erase("C:\\NEW.TIL"), 0);
  EXPECT_FALSE(fs::exists(disk_.file("NEW.TIL")));
}

}  // namespace
