// tilset's writes failing for real, by the editor's tests' own means: a file
// size limit that stops a write part-way, a full file system, an injected
// I/O error. put leaves every byte of the set as it was (or says it could
// not); import leaves the old set whole and no temporary file behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/write_failures.h"
#include "tests/tilset/tilset_fixtures.h"

namespace {

using namespace tilsetfixture;
using testsupport::IoError;
using testsupport::ScratchFileSystem;
using testsupport::SizeLimit;
using testsupport::WriteFailure;

RunResult TilsetFailing(const std::vector<std::string>& arguments, const std::string& directory,
                        const WriteFailure& failure) {
  RunOptions options;
  options.workingDirectory = directory;
  return testsupport::RunWithWriteFailure(TILSET_BINARY, arguments, options, failure);
}

// Only the set itself is left in `directory`, and the filler when it is full.
::testing::AssertionResult NothingElseIn(const std::string& directory) {
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    if (name != "SET.TIL" && name != "FILLER.BIN" && name != "tile.png" && name != "sheet.png")
      return ::testing::AssertionFailure() << "left behind: " << name;
  }
  return ::testing::AssertionSuccess();
}

// A tile picture made by tilset from a set of other tiles.
void MakeTile(const TempDir& dir, const std::string& target) {
  WriteWholeFile(dir.file("OTHER.TIL"), SetBytes(1, 30));
  ASSERT_EQ(Tilset({"get", "OTHER.TIL", "1", target}, dir).exitCode, 0);
}

TEST(TilsetWriteFailures, PutStoppedPartWayPutsTheOldBytesBack) {
  const struct {
    const char* what;
    int records;
    int tile;
    bool ioError;  // else a size limit of 33,000 bytes: 200 into tile 42
  } cases[] = {
      {"size limit, inside tile 42", 42, 42, false},
      {"size limit, past the end", 2, 42, false},
      {"I/O error once, after 300 bytes", 3, 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    MakeTile(dir, "tile.png");
    const std::string original = SetBytes(c.records, 1, "Ada");
    WriteWholeFile(dir.file("SET.TIL"), original);
    const WriteFailure failure = c.ioError ? IoError(dir.file("SET.TIL"), 300, 1) : SizeLimit(33000);
    const auto run = TilsetFailing({"put", "SET.TIL", std::to_string(c.tile), "tile.png"}, dir.path(), failure);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.rfind("tilset: SET.TIL: cannot write tile " + std::to_string(c.tile) + ": ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("; the file is as it was\n"), std::string::npos) << run.err;
    EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("SET.TIL")), original));
  }
}

TEST(TilsetWriteFailures, PutWhosePuttingBackFailsTooSaysSoAndKeepsTheOtherRecords) {
  TempDir dir;
  MakeTile(dir, "tile.png");
  const std::string original = SetBytes(3, 1);
  WriteWholeFile(dir.file("SET.TIL"), original);
  const auto run = TilsetFailing({"put", "SET.TIL", "2", "tile.png"}, dir.path(), IoError(dir.file("SET.TIL"), 300, 0));
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("putting the old bytes back failed too"), std::string::npos) << run.err;
  const std::string after = ReadWholeFile(dir.file("SET.TIL"));
  ASSERT_EQ(after.size(), original.size());
  EXPECT_TRUE(SameBytes(after.substr(0, 800), Record(original, 1)));
  EXPECT_TRUE(SameBytes(after.substr(800, 300), TileRecordBytes(30).substr(0, 300)));
  EXPECT_TRUE(SameBytes(after.substr(1100), original.substr(1100)));
}

TEST(TilsetWriteFailures, PutOnAFullFileSystemPutsBackWhatWentIn) {
  TempDir dir;
  ScratchFileSystem fs(dir.file("FULL"), "size=64k");
  if (!fs.mounted()) GTEST_SKIP() << fs.whyNot();
  MakeTile(dir, "FULL/tile.png");
  // Records 1 and 12 written, 2..11 a hole: tile 6 (4,000..4,799) starts in
  // a block the file has and runs into one it has not.
  {
    std::ofstream out(dir.file("FULL/SET.TIL"), std::ios::binary);
    out.write(TileRecordBytes(1).data(), 800);
    out.seekp(800 * 11);
    out.write(TileRecordBytes(12).data(), 800);
  }
  const std::string original = ReadWholeFile(dir.file("FULL/SET.TIL"));
  fs.Fill();
  const auto run = TilsetFailing({"put", "SET.TIL", "6", "tile.png"}, dir.file("FULL"), {});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("No space left on device; the file is as it was"), std::string::npos) << run.err;
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("FULL/SET.TIL")), original));
}

TEST(TilsetWriteFailures, ImportThatCannotBeWrittenLeavesTheOldSetWhole) {
  for (const bool fullDisk : {false, true}) {
    SCOPED_TRACE(fullDisk ? "full file system" : "size limit");
    TempDir dir;
    ScratchFileSystem fs(dir.file("SETS"), "size=64k");
    if (fullDisk && !fs.mounted()) GTEST_SKIP() << fs.whyNot();
    const std::string place = fs.mounted() ? dir.file("SETS") : dir.path();
    WriteWholeFile(place + "/SET.TIL", SetBytes(3, 1));
    WriteWholeFile(dir.file("FULL.TIL"), SampleSet());
    ASSERT_EQ(Tilset({"export", "FULL.TIL", place + "/sheet.png"}, dir).exitCode, 0);
    if (fullDisk) fs.Fill();
    const auto run =
        TilsetFailing({"import", "sheet.png", "SET.TIL"}, place, fullDisk ? WriteFailure{} : SizeLimit(20000));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, std::string("tilset: SET.TIL: cannot write: ") +
                           (fullDisk ? "No space left on device" : "File too large") + "; the set is as it was\n");
    EXPECT_TRUE(SameBytes(ReadWholeFile(place + "/SET.TIL"), SetBytes(3, 1)));
    EXPECT_TRUE(NothingElseIn(place));
  }
}

}  // namespace
