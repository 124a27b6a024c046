// Opening the help file under its name or by the search, reading it in
// blocks, and going back a page by seeking to where it starts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "app/program_state.h"
#include "help/help_file.h"
#include "help/help_pager.h"
#include "help/help_search.h"
#include "help/help_viewer.h"
#include "platform/dos/dos.h"
#include "platform/dos/text_lines.h"
#include "tests/support/run_program.h"
#include "tests/support/short_named_dir.h"

namespace {

using helptest::ShortNamedDir;
using testsupport::WriteWholeFile;

TEST(HelpSearch, DosNames) {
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
    ASSERT_EQ(dos::ChangeDirectory(dos::DosNameOfHostDirectory(dir_.file("work"))), 0);
    setenv("PATH", dir_.file("bin").c_str(), 1);
    ResetProgramState();
  }
  void TearDown() override {
    EXPECT_EQ(dos::ChangeDirectory(savedDirectory_), 0);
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
  dos::CloseAfterReading(file);
  // From then on the file opens under that name, wherever the user went.
  ASSERT_EQ(dos::ChangeDirectory(dos::DosNameOfHostDirectory(dir_.path())), 0);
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
  EXPECT_EQ(search(), dos::DosNameOfHostDirectory(dir_.file("data")) + "\\orvale.hlp");
  WriteWholeFile(dir_.file("prog/orvale.hlp"), "0\n");
  EXPECT_EQ(search(), dos::DosNameOfHostDirectory(dir_.file("prog")) + "\\orvale.hlp");
  WriteWholeFile(dir_.file("bin/orvale.hlp"), "0\n");
  EXPECT_EQ(search(), pathList + "\\orvale.hlp");
  WriteWholeFile(dir_.file("work/orvale.hlp"), "0\n");
  EXPECT_EQ(search(), dos::CurrentDosDirectory() + "\\orvale.hlp") << "the whole name of the current directory's file";
  // A directory of that name is no help file.
  std::filesystem::remove(dir_.file("work/orvale.hlp"));
  std::filesystem::remove(dir_.file("bin/orvale.hlp"));
  std::filesystem::create_directory(dir_.file("bin/orvale.hlp"));
  EXPECT_EQ(search(), dos::DosNameOfHostDirectory(dir_.file("prog")) + "\\orvale.hlp");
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

// Text in memory, read through the block reader as the viewer reads the
// help file; counts the blocks asked for.
struct MemoryText {
  std::string bytes;
  int reads = 0;
  static int Read(void* context, std::int64_t offset, void* buffer, std::size_t count, std::size_t& got) {
    auto& self = *static_cast<MemoryText*>(context);
    ++self.reads;
    const auto size = static_cast<std::int64_t>(self.bytes.size());
    const std::int64_t start = std::clamp<std::int64_t>(offset, 0, size);
    got = static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(count), size - start));
    std::memcpy(buffer, self.bytes.data() + start, got);
    return 0;
  }
  dos::TextReader Reader(std::size_t blockSize = dos::TextBlockSize) {
    dos::TextReader reader;
    reader.context = this;
    reader.read = &Read;
    reader.blockSize = blockSize;
    return reader;
  }
};

TEST(HelpText, LinesAreCutAsDosTextFilesAreWhateverTheBlockSize) {
  MemoryText text{"one\r\ntwo\n\n" + std::string(300, 'x') + "\r\n" + std::string(255, 'y') + "\r\nlast\r\x1a" +
                  "ignored\n"};
  const std::vector<std::string> expected = {"one", "two", "", std::string(255, 'x'), std::string(255, 'y'), "last\r"};
  for (std::size_t blockSize : {std::size_t{1}, std::size_t{3}, std::size_t{256}, dos::TextBlockSize}) {
    dos::TextReader reader = text.Reader(blockSize);
    std::vector<std::string> lines;
    std::string line;
    while (dos::NextTextLine(reader, line)) lines.push_back(line);
    EXPECT_EQ(lines, expected) << "blocks of " << blockSize;
    EXPECT_FALSE(dos::NextTextLine(reader, line)) << "the Ctrl-Z ends every later read too";
  }
  MemoryText noLastLineFeed{"first\nsecond"};
  dos::TextReader reader = noLastLineFeed.Reader();
  std::string line;
  ASSERT_TRUE(dos::NextTextLine(reader, line));
  EXPECT_EQ(dos::TextOffset(reader), 6);
  ASSERT_TRUE(dos::NextTextLine(reader, line));
  EXPECT_EQ(line, "second");
  EXPECT_FALSE(dos::NextTextLine(reader, line));
}

TEST(HelpPages, PrevGoesBackOnePageWithOneSeek) {
  MemoryText text{"3\n2\n!DOne\nFirst.\n1\nSecond.\n3\n!BThree\nThird,\nlast.\n"};
  HelpPager pager;
  pager.text = text.Reader(4);  // small blocks: a page back lies outside the block in hand
  ASSERT_TRUE(BeginHelpPages(pager));
  EXPECT_EQ(pager.pageCount, 3);
  HelpPage page;
  const char* paragraphs[] = {"First. \r", "Second. \r", "Third, last. \r"};
  int readsForPage[3] = {};
  for (int p = 1; p <= 3; ++p, ++pager.currentPage) {
    const int readsBefore = text.reads;
    ASSERT_TRUE(ReadCurrentHelpPage(pager, page)) << p;
    EXPECT_EQ(page.paragraph, paragraphs[p - 1]);
    readsForPage[p - 1] = text.reads - readsBefore;
  }
  struct Case {
    int from;
    int to;
  };
  // From past the last page (where NEXT leaves it) back to page 1, and
  // PREV on page 1 shows page 1 again.
  for (const Case c : {Case{4, 3}, Case{3, 2}, Case{2, 1}, Case{1, 1}}) {
    pager.currentPage = c.from;
    SeekHelpPage(pager);
    EXPECT_EQ(pager.currentPage, c.to);
    const int readsBefore = text.reads;
    ASSERT_TRUE(ReadCurrentHelpPage(pager, page)) << c.from;
    EXPECT_EQ(page.paragraph, paragraphs[c.to - 1]) << "back from page " << c.from;
    // Read from where the page starts, as NEXT read it, not from the
    // file's start (a block boundary may fall differently: one read more).
    EXPECT_LE(text.reads - readsBefore, readsForPage[c.to - 1] + 1) << "back from page " << c.from;
  }
  // NEXT after PREV goes on from there.
  pager.currentPage = 2;
  ASSERT_TRUE(ReadCurrentHelpPage(pager, page));
  EXPECT_EQ(page.paragraph, paragraphs[1]);
}

TEST_F(HelpFileFixture, TheHelpFileIsReadInBlocks) {
  WriteWholeFile(dir_.file("work/orvale.hlp"), "2\n1\nOne.\n1\nTwo.\n");
  dos::File file;
  ASSERT_TRUE(OpenHelpFile(file));
  HelpPager pager;
  pager.text = dos::ReadTextOf(file);
  ASSERT_TRUE(BeginHelpPages(pager));
  HelpPage page;
  ASSERT_TRUE(ReadCurrentHelpPage(pager, page));
  ++pager.currentPage;
  ASSERT_TRUE(ReadCurrentHelpPage(pager, page));
  EXPECT_EQ(page.paragraph, "Two. \r");
  SeekHelpPage(pager);
  ASSERT_TRUE(ReadCurrentHelpPage(pager, page));
  EXPECT_EQ(page.paragraph, "One. \r");
}

}  // namespace
