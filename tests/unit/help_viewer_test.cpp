// Opening the help file under its name or by the search, and going back a
// page by reopening it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "app/program_state.h"
#include "help/help_file.h"
#include "help/help_search.h"
#include "help/help_viewer.h"
#include "platform/dos.h"
#include "tests/scenario/help_test_support.h"
#include "tests/support/run_program.h"

namespace {

using helptest::ShortNamedDir;
using testsupport::WriteWholeFile;

TEST(HelpSearch, DosNames) {
  EXPECT_EQ(HostDirectoryToDos("/usr/local/bin"), "C:\\usr\\local\\bin");
  EXPECT_EQ(HostDirectoryToDos("/"), "C:\\");
  EXPECT_EQ(JoinDosName("C:\\WORK", "orvale.hlp"), "C:\\WORK\\orvale.hlp");
  EXPECT_EQ(JoinDosName("C:\\", "orvale.hlp"), "C:\\orvale.hlp");
  EXPECT_EQ(JoinDosName("", "orvale.hlp"), "orvale.hlp");
}

// Runs a test body in a fresh directory with PATH set, then puts the current
// directory, PATH and helpFileName back.
class HelpFileFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    savedDirectory_ = dos::CurrentDosDirectory();
    if (const char* path = std::getenv("PATH")) savedPath_ = path;
    std::filesystem::create_directory(dir_.file("work"));
    std::filesystem::create_directory(dir_.file("bin"));
    ASSERT_EQ(dos::ChangeDirectory(HostDirectoryToDos(dir_.file("work"))), 0);
    setenv("PATH", dir_.file("bin").c_str(), 1);
    ResetProgramState();
  }
  void TearDown() override {
    dos::ChangeDirectory(savedDirectory_);
    setenv("PATH", savedPath_.c_str(), 1);
    ResetProgramState();
  }
  ShortNamedDir dir_;

 private:
  std::string savedDirectory_;
  std::string savedPath_;
};

TEST_F(HelpFileFixture, FoundAlongPathKeepsTheFullName) {
  WriteWholeFile(dir_.file("bin/orvale.hlp"), "1\n1\nText.\n");
  dos::File file;
  ASSERT_TRUE(OpenHelpFile(file));
  // PATH comes in DOS form from the environment: "C:\TMP\HL123456\BIN".
  const std::string found = "C:\\TMP\\" + dir_.path().substr(5) + "\\BIN\\orvale.hlp";
  ASSERT_EQ(dos::GetEnvironment("PATH") + "\\orvale.hlp", found);
  EXPECT_EQ(helpFileName, found);
  dos::Close(file);
  // From then on the file opens under that name, wherever the user went.
  ASSERT_EQ(dos::ChangeDirectory(HostDirectoryToDos(dir_.path())), 0);
  ASSERT_TRUE(OpenHelpFile(file));
  EXPECT_EQ(helpFileName, found);
}

TEST_F(HelpFileFixture, CurrentDirectoryFirst) {
  WriteWholeFile(dir_.file("work/orvale.hlp"), "1\n1\nHere.\n");
  WriteWholeFile(dir_.file("bin/orvale.hlp"), "1\n1\nThere.\n");
  dos::File file;
  ASSERT_TRUE(OpenHelpFile(file));
  EXPECT_EQ(helpFileName, "orvale.hlp") << "opened under its own name, no search";
}

TEST_F(HelpFileFixture, SearchOrder) {
  for (const char* place : {"prog", "data"}) std::filesystem::create_directory(dir_.file(place));
  const std::string pathList = dos::GetEnvironment("PATH");
  auto search = [&] { return SearchHelpFile(pathList, dir_.file("prog"), dir_.file("data")); };
  EXPECT_EQ(search(), "");
  WriteWholeFile(dir_.file("data/orvale.hlp"), "0\n");
  EXPECT_EQ(search(), HostDirectoryToDos(dir_.file("data")) + "\\orvale.hlp");
  WriteWholeFile(dir_.file("prog/orvale.hlp"), "0\n");
  EXPECT_EQ(search(), HostDirectoryToDos(dir_.file("prog")) + "\\orvale.hlp");
  WriteWholeFile(dir_.file("bin/orvale.hlp"), "0\n");
  EXPECT_EQ(search(), pathList + "\\orvale.hlp");
  WriteWholeFile(dir_.file("work/orvale.hlp"), "0\n");
  EXPECT_EQ(search(), dos::CurrentDosDirectory() + "\\orvale.hlp") << "the whole name of the current directory's file";
  // A directory of that name is no help file.
  std::filesystem::remove(dir_.file("work/orvale.hlp"));
  std::filesystem::remove(dir_.file("bin/orvale.hlp"));
  std::filesystem::create_directory(dir_.file("bin/orvale.hlp"));
  EXPECT_EQ(search(), HostDirectoryToDos(dir_.file("prog")) + "\\orvale.hlp");
}

TEST(HelpSearch, InstalledDataLiesBesideTheProgramsFolder) {
  const std::pair<const char*, const char*> cases[] = {
      {"/usr/bin", "/usr/share/orvale"},
      {"/home/ann/opt/bin", "/home/ann/opt/share/orvale"},
      {"/bin", "/share/orvale"},
      {"", ""},
  };
  for (const auto& [program, data] : cases) EXPECT_EQ(InstalledDataDirectory(program), data) << program;
}

TEST_F(HelpFileFixture, MissingOnceMeansMissingForTheRun) {
  if (!FindHelpFile().empty()) GTEST_SKIP() << "an orvale.hlp is installed or beside the test program";
  dos::File file;
  EXPECT_FALSE(OpenHelpFile(file));
  EXPECT_EQ(helpFileName, "");
  // A help file that appears later is not looked for again.
  WriteWholeFile(dir_.file("work/orvale.hlp"), "1\n1\nText.\n");
  EXPECT_FALSE(OpenHelpFile(file));
  EXPECT_EQ(helpFileName, "");
}

TEST_F(HelpFileFixture, SeekGoesBackOnePage) {
  WriteWholeFile(dir_.file("work/orvale.hlp"),
                 "3\n2\n!DOne\nFirst.\n1\nSecond.\n3\n!BThree\nThird,\nlast.\n");
  HelpViewerState viewer;
  ASSERT_TRUE(OpenHelpFile(viewer.file));
  const HelpLineSource next = [&](std::string& line) { return dos::ReadLine(viewer.file, line); };
  struct Case {
    int from;
    int to;
    const char* paragraph;
  };
  for (const Case c : {Case{3, 2, "Second. \r"}, Case{2, 1, "First. \r"}, Case{1, 1, "First. \r"},
                       Case{4, 3, "Third, last. \r"}}) {
    viewer.currentPage = c.from;
    ASSERT_TRUE(SeekHelpPage(viewer)) << c.from;
    EXPECT_EQ(viewer.currentPage, c.to);
    EXPECT_EQ(viewer.pageCount, 3);
    HelpPage page;
    ASSERT_TRUE(ReadHelpPage(next, page));
    EXPECT_EQ(page.paragraph, c.paragraph) << "back from page " << c.from;
  }

  // A file cut short since it was opened cannot be walked back through.
  WriteWholeFile(dir_.file("work/orvale.hlp"), "3\n2\n!DOne\n");
  viewer.currentPage = 3;
  EXPECT_FALSE(SeekHelpPage(viewer));
  // Nor one that is gone.
  std::filesystem::remove(dir_.file("work/orvale.hlp"));
  viewer.currentPage = 2;
  EXPECT_FALSE(SeekHelpPage(viewer));
}

}  // namespace
