// Writes that really fail: a file size limit that stops a write part-way, a
// full file system, an I/O error, a directory where nothing can be created.
// The error box names the failure, what went in is put back so the file is
// as it was byte for byte, and the panel and the unsaved state follow what
// the file really holds.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/snapshot.h"
#include "tests/support/tileset_fixtures.h"
#include "tests/support/write_failures.h"

namespace {

using namespace tilesetfixture;
using testsupport::IoError;
using testsupport::ScratchFileSystem;
using testsupport::SizeLimit;
using testsupport::WriteFailure;

struct Outcome {
  testsupport::RunResult result;
  Snapshot snapshot;
};

// Runs the editor in `directory` with its writes failing as `failure` says.
Outcome RunFailing(const Script& script, const std::string& directory, std::vector<std::string> arguments,
                   const WriteFailure& failure = {}) {
  TempDir scratch;
  WriteWholeFile(scratch.file("session.script"), script.Text());
  std::vector<std::string> command = {"--script", scratch.file("session.script"), "--snapshot",
                                      scratch.file("snapshot.png"), "--no-mouse"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  testsupport::RunOptions options;
  options.workingDirectory = directory;
  Outcome outcome;
  outcome.result = testsupport::RunWithWriteFailure(ORVALE_BINARY, command, options, failure);
  outcome.snapshot = ReadSnapshot(scratch.file("snapshot.png"));
  return outcome;
}

// The disk error box with its code: "Error NNN." and the text, checked by
// the length of the two red lines.
::testing::AssertionResult DiskErrorShown(const Snapshot& s, int codeDigits, int textLength) {
  if (!DiskErrorBoxShown(s)) return ::testing::AssertionFailure() << "no disk error box";
  auto lineLength = [&](int bottom) {
    for (int x = 320; x >= 110; --x)
      if (CountColour(s, x, bottom - 7, x, bottom, 4) > 0) return (x - 110) / 8 + 1;
    return 0;
  };
  const int first = lineLength(115), second = lineLength(126);
  if (first == 7 + codeDigits && second == textLength) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "error lines of " << first << " and " << second << " characters";
}

// "Error 101." / "Disk write error."
::testing::AssertionResult WriteErrorShown(const Snapshot& s) { return DiskErrorShown(s, 3, 17); }

// The same box one line taller, its third red line "File not restored
// either." (25 characters).
::testing::AssertionResult NotRestoredShown(const Snapshot& s) {
  if (!WindowShown(s, 100, 100, 326, 154) || s.at(104, 103) != 14)
    return ::testing::AssertionFailure() << "no disk error box with a note";
  for (int x = 320; x >= 110; --x)
    if (CountColour(s, x, 130, x, 137, 4) > 0) {
      const int length = (x - 110) / 8 + 1;
      if (length == 25) return ::testing::AssertionSuccess();
      return ::testing::AssertionFailure() << "a note of " << length << " characters";
    }
  return ::testing::AssertionFailure() << "no note";
}

// A light red dot makes the tile unsaved; S saves it into `fileName` (Enter
// alone: the set offered) at tile `tile`; the error box is snapshotted into
// `snaps` and closed; then Alt-L, which asks first while the tile is unsaved.
Script SaveScript(const std::string& fileName, int tile, const TempDir& snaps) {
  Script script = Script().LeaveTitle().Keys({"C", "Space", "s"});
  if (!fileName.empty()) script.Type(fileName);
  script.Key("Enter");
  if (tile > 0) script.Type(std::to_string(tile)).Key("Enter");
  return script.Snap(snaps.file("error.png")).Keys({"Space", "Alt-L"});
}

// Swaps tiles `first` and `second`, snapshots the error box into `snaps`
// and closes it.
Script SwapScript(int first, int second, const TempDir& snaps) {
  Script script = Script().LeaveTitle().Key("Alt-S");
  script.Type(std::to_string(first)).Key("Enter").Type(std::to_string(second)).Keys({"Enter", "y"});
  return script.Snap(snaps.file("error.png")).Key("Space");
}

// A file size limit of 33,000 bytes lets 200 bytes of tile 42
// (32,800..33,599) through and stops the write there. Saving and swapping,
// into a short set (the record past the end) and a full one (the record
// half new, half old): what went in is put back, and the file is as it was.
TEST(TileSetWriteFailures, SizeLimitStopsAWriteInsideARecordAndItIsPutBack) {
  const struct {
    const char* what;
    int records;
    bool swap;
  } cases[] = {{"save past the end", 2, false},
               {"save over tile 42", 42, false},
               {"swap past the end", 2, true},
               {"swap with tile 42", 42, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir, snaps;
    const std::string original = SetBytes(c.records, 1);
    WriteWholeFile(dir.file("SET.TIL"), original);
    const Script script = c.swap ? SwapScript(2, 42, snaps) : SaveScript("", 42, snaps);
    const auto run = RunFailing(script, dir.path(), {"SET"}, SizeLimit(33000));
    ASSERT_TRUE(run.snapshot.valid()) << run.result.err;
    EXPECT_TRUE(WriteErrorShown(ReadSnapshot(snaps.file("error.png"))));
    EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("SET.TIL")), original));
    // The slots show what the file holds: the old tiles, or nothing.
    EXPECT_TRUE(SlotShowsTile(run.snapshot, 2, 2));
    if (c.records == 42)
      EXPECT_TRUE(SlotShowsTile(run.snapshot, 42, 42));
    else
      EXPECT_TRUE(SlotIsEmpty(run.snapshot, 42));
    if (!c.swap) {
      // Not saved: the label is still the new tile's, and Alt-L asks first.
      EXPECT_EQ(LabelLength(run.snapshot), 13);
      EXPECT_TRUE(WindowShown(run.snapshot, 40, 82, 242, 132));
    }
  }
}

// An I/O error after 300 bytes of the record: once (putting back works)
// and for good (putting back fails too, and the box says so).
TEST(TileSetWriteFailures, AnIoErrorPartWayIsPutBackOrTheBoxSaysItCouldNotBe) {
  for (const bool lasting : {false, true}) {
    SCOPED_TRACE(lasting ? "lasting" : "once");
    TempDir dir, snaps;
    const std::string original = SetBytes(3, 1);
    WriteWholeFile(dir.file("SET.TIL"), original);
    const auto run =
        RunFailing(SaveScript("", 2, snaps), dir.path(), {"SET"}, IoError(dir.file("SET.TIL"), 300, lasting ? 0 : 1));
    ASSERT_TRUE(run.snapshot.valid()) << run.result.err;
    const auto box = ReadSnapshot(snaps.file("error.png"));
    const std::string after = ReadWholeFile(dir.file("SET.TIL"));
    if (!lasting) {
      EXPECT_TRUE(WriteErrorShown(box));
      EXPECT_TRUE(SameBytes(after, original));
      EXPECT_TRUE(SlotShowsTile(run.snapshot, 2, 2));
    } else {
      EXPECT_TRUE(NotRestoredShown(box));
      // The first 300 bytes of the new tile went in; the slot shows the
      // record the file now holds, half new, half old.
      ASSERT_EQ(after.size(), original.size());
      EXPECT_TRUE(SameBytes(after.substr(0, 800), Record(original, 1)));
      EXPECT_TRUE(SameBytes(after.substr(1300), original.substr(1300)));
      EXPECT_NE(after.substr(800, 300), Record(original, 2).substr(0, 300));
      EXPECT_TRUE(SlotShowsRecord(run.snapshot, 2, Record(after, 2)));
    }
    EXPECT_EQ(LabelLength(run.snapshot), 13);
    EXPECT_TRUE(WindowShown(run.snapshot, 40, 82, 242, 132));
  }
}

// The swap's second record fails part-way: both go back.
TEST(TileSetWriteFailures, AnIoErrorInTheSwapsSecondRecordPutsBothBack) {
  TempDir dir, snaps;
  const std::string original = SetBytes(5, 1);
  WriteWholeFile(dir.file("SET.TIL"), original);
  const auto run = RunFailing(SwapScript(2, 5, snaps), dir.path(), {"SET"}, IoError(dir.file("SET.TIL"), 1000, 1));
  ASSERT_TRUE(run.snapshot.valid()) << run.result.err;
  EXPECT_TRUE(WriteErrorShown(ReadSnapshot(snaps.file("error.png"))));
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("SET.TIL")), original));
  EXPECT_TRUE(SlotShowsTile(run.snapshot, 2, 2));
  EXPECT_TRUE(SlotShowsTile(run.snapshot, 5, 5));
}

TEST(TileSetWriteFailures, ASwapWhoseSetWillNotOpenIsReportedAndChangesNothing) {
  TempDir dir, snaps;
  const std::string original = SetBytes(5, 1);
  WriteWholeFile(dir.file("SET.TIL"), original);
  std::filesystem::permissions(dir.file("SET.TIL"), std::filesystem::perms::owner_read);
  const auto run = RunFailing(SwapScript(2, 5, snaps), dir.path(), {"SET"});
  ASSERT_TRUE(run.snapshot.valid()) << run.result.err;
  // "Error 5." / "File access denied."
  EXPECT_TRUE(DiskErrorShown(ReadSnapshot(snaps.file("error.png")), 1, 19));
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("SET.TIL")), original));
  EXPECT_TRUE(SlotShowsTile(run.snapshot, 2, 2));
  EXPECT_TRUE(SlotShowsTile(run.snapshot, 5, 5));
  // The frames are gone as after any swap.
  EXPECT_EQ(run.snapshot.at(SlotLeft(2) - 1, SlotTop(2) - 1), 0);
  EXPECT_EQ(run.snapshot.at(SlotLeft(5) + 40, SlotTop(5) + 40), 0);
}

TEST(TileSetWriteFailures, FullFileSystemRefusesASavePastTheEnd) {
  TempDir dir, snaps;
  ScratchFileSystem fs(dir.file("FULL"), "size=64k");
  if (!fs.mounted()) GTEST_SKIP() << fs.whyNot();
  const std::string original = SetBytes(2, 1);
  WriteWholeFile(dir.file("FULL/SET.TIL"), original);
  fs.Fill();
  // Tile 9 lies in the file's second block, which cannot be had.
  const auto run = RunFailing(SaveScript("", 9, snaps), dir.file("FULL"), {"SET"});
  ASSERT_TRUE(run.snapshot.valid()) << run.result.err;
  EXPECT_TRUE(WriteErrorShown(ReadSnapshot(snaps.file("error.png"))));
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("FULL/SET.TIL")), original));
  EXPECT_TRUE(SlotIsEmpty(run.snapshot, 9));
  EXPECT_EQ(LabelLength(run.snapshot), 13);
  EXPECT_TRUE(WindowShown(run.snapshot, 40, 82, 242, 132));
}

// A set whose records 1 and 12 are written and 2..11 are a hole, so a
// record between them lies in blocks the file system has not given yet.
void WriteSetWithAHole(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  out.write(TileRecordBytes(1).data(), 800);
  out.seekp(800 * 11);
  out.write(TileRecordBytes(12).data(), 800);
}

TEST(TileSetWriteFailures, FullFileSystemDuringASwapPutsTheFirstRecordBack) {
  TempDir dir, snaps;
  ScratchFileSystem fs(dir.file("FULL"), "size=64k");
  if (!fs.mounted()) GTEST_SKIP() << fs.whyNot();
  // Records 1 and 12 written, 2..11 a hole: tile 7 (4,800..5,599) lies in a
  // block the file does not have yet, tile 12 in one it has.
  WriteSetWithAHole(dir.file("FULL/SET.TIL"));
  const std::string original = ReadWholeFile(dir.file("FULL/SET.TIL"));
  ASSERT_EQ(original.size(), 9600u);
  fs.Fill();
  const auto run = RunFailing(SwapScript(7, 12, snaps), dir.file("FULL"), {"SET"});
  ASSERT_TRUE(run.snapshot.valid()) << run.result.err;
  EXPECT_TRUE(WriteErrorShown(ReadSnapshot(snaps.file("error.png"))));
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("FULL/SET.TIL")), original));
  // Both slots show the file again: tile 12, and the hole as a black tile.
  EXPECT_TRUE(SlotShowsTile(run.snapshot, 12, 12));
  EXPECT_EQ(CountColour(run.snapshot, SlotArea(7), 0), 1600);
}

// Records 1 and 12 written, 2..11 a hole. Tile 6 (4,000..4,799) starts in
// the file's first block, which it has, and runs into the second, which a
// full file system cannot give: 96 bytes go in, and are put back.
TEST(TileSetWriteFailures, FullFileSystemStopsASaveInsideARecordAndItIsPutBack) {
  TempDir dir, snaps;
  ScratchFileSystem fs(dir.file("FULL"), "size=64k");
  if (!fs.mounted()) GTEST_SKIP() << fs.whyNot();
  WriteSetWithAHole(dir.file("FULL/SET.TIL"));
  const std::string original = ReadWholeFile(dir.file("FULL/SET.TIL"));
  fs.Fill();
  const auto run = RunFailing(SaveScript("", 6, snaps), dir.file("FULL"), {"SET"});
  ASSERT_TRUE(run.snapshot.valid()) << run.result.err;
  EXPECT_TRUE(WriteErrorShown(ReadSnapshot(snaps.file("error.png"))));
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("FULL/SET.TIL")), original));
  EXPECT_EQ(CountColour(run.snapshot, SlotArea(6), 0), 1600);
}

TEST(TileSetWriteFailures, NewSetWhereNothingCanBeCreatedLeavesThePanelAlone) {
  TempDir dir, snaps;
  ScratchFileSystem fs(dir.file("RO"), "ro,size=16k");
  if (!fs.mounted()) GTEST_SKIP() << fs.whyNot();
  WriteWholeFile(dir.file("SET.TIL"), SetBytes(2, 1));
  const auto run = RunFailing(SaveScript("RO\\NEW", 0, snaps), dir.path(), {"SET"});
  ASSERT_TRUE(run.snapshot.valid()) << run.result.err;
  // A file system mounted read-only refuses the new file: "Error 5." /
  // "File access denied."
  EXPECT_TRUE(DiskErrorShown(ReadSnapshot(snaps.file("error.png")), 1, 19));
  EXPECT_FALSE(std::filesystem::exists(dir.file("RO/NEW.TIL")));
  EXPECT_TRUE(SlotShowsTile(run.snapshot, 1, 1, true));
  EXPECT_TRUE(SlotShowsTile(run.snapshot, 2, 2));
  for (int slot = 3; slot <= 42; ++slot) EXPECT_TRUE(SlotIsEmpty(run.snapshot, slot));
  EXPECT_EQ(LabelLength(run.snapshot), 13);
  EXPECT_TRUE(WindowShown(run.snapshot, 40, 82, 242, 132));
}

}  // namespace
