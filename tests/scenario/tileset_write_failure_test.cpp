// Writes that really fail: a file size limit that stops a write part-way, a
// full file system, a directory where nothing can be created. The error box
// names the failure, the file keeps every record that was not being written,
// and the panel and the unsaved state follow what the file really holds.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/scenario/tileset_fixtures.h"
#include "tests/support/run_program.h"
#include "tests/support/snapshot.h"
#include "tests/support/write_failures.h"

namespace {

using namespace tilesetfixture;
using testsupport::ScratchFileSystem;

struct Outcome {
  testsupport::RunResult result;
  Snapshot snapshot;
};

// Runs the editor in `directory`, the file size limited to `sizeLimit` bytes
// (0: no limit).
Outcome RunLimited(const std::string& script, const std::string& directory, std::vector<std::string> arguments,
                   long sizeLimit = 0) {
  TempDir scratch;
  WriteWholeFile(scratch.file("session.script"), script);
  std::vector<std::string> command = {"--script", scratch.file("session.script"), "--snapshot",
                                      scratch.file("snapshot.png"), "--no-mouse"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  testsupport::RunOptions options;
  options.workingDirectory = directory;
  Outcome outcome;
  outcome.result = testsupport::RunProgramWithSizeLimit(ORVALE_BINARY, command, sizeLimit, options);
  outcome.snapshot = ReadSnapshot(scratch.file("snapshot.png"));
  return outcome;
}

// The disk error box with its code: "Error NNN." and the text, checked by
// the length of the two red lines.
::testing::AssertionResult DiskErrorShown(const Snapshot& s, int codeDigits, int textLength) {
  if (!DiskErrorBoxShown(s))
    return ::testing::AssertionFailure() << "no disk error box";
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

// A light red dot makes the tile unsaved; S saves it into `fileName` (Enter
// alone: the set offered) at tile `tile`; the error box is snapshotted into
// `snaps` and closed; then Alt-L, which asks first while the tile is unsaved.
std::string SaveScript(const std::string& fileName, int tile, const TempDir& snaps) {
  return std::string(LeaveTitle) + "key C\nkey Space\nkey s\n" + (fileName.empty() ? "" : "type " + fileName + "\n") +
         "key Enter\n" + (tile > 0 ? "type " + std::to_string(tile) + "\nkey Enter\n" : "") + "snap " +
         snaps.file("error.png") + "\nkey Space\nkey Alt-L\n";
}

// Swaps tiles `first` and `second`, snapshots the error box into `snaps`
// and closes it.
std::string SwapScript(int first, int second, const TempDir& snaps) {
  return std::string(LeaveTitle) + "key Alt-S\ntype " + std::to_string(first) + "\nkey Enter\ntype " +
         std::to_string(second) + "\nkey Enter\nkey y\nsnap " + snaps.file("error.png") + "\nkey Space\n";
}

TEST(TileSetWriteFailures, SizeLimitStopsASavePastTheEndPartWay) {
  TempDir dir, snaps;
  const std::string original = SetBytes(2, 1);
  WriteWholeFile(dir.file("SET.TIL"), original);
  // Tile 42 lies at 32,800..33,599; the limit lets 200 bytes of it through.
  const auto run = RunLimited(SaveScript("", 42, snaps), dir.path(), {"SET"}, 33000);
  ASSERT_TRUE(run.snapshot.valid()) << run.result.err;
  EXPECT_TRUE(WriteErrorShown(ReadSnapshot(snaps.file("error.png"))));

  const std::string after = ReadWholeFile(dir.file("SET.TIL"));
  EXPECT_EQ(after.size(), 33000u);
  EXPECT_TRUE(SameBytes(after.substr(0, 1600), original));
  // Slot 42 shows what the file holds there: no whole record, so empty.
  EXPECT_TRUE(SlotIsEmpty(run.snapshot, 42));
  EXPECT_TRUE(SlotShowsTile(run.snapshot, 2, 2));
  // Not saved: the label is still the new tile's, and Alt-L asks first.
  EXPECT_EQ(LabelLength(run.snapshot), 13);
  EXPECT_TRUE(WindowShown(run.snapshot, 40, 82, 242, 132));
}

TEST(TileSetWriteFailures, SizeLimitStopsASwapBeforeEitherRecordChanges) {
  TempDir dir, snaps;
  const std::string original = SetBytes(2, 1);
  WriteWholeFile(dir.file("SET.TIL"), original);
  const auto run = RunLimited(SwapScript(2, 42, snaps), dir.path(), {"SET"}, 33000);
  ASSERT_TRUE(run.snapshot.valid()) << run.result.err;
  EXPECT_TRUE(WriteErrorShown(ReadSnapshot(snaps.file("error.png"))));
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("SET.TIL")).substr(0, 1600), original));
  EXPECT_TRUE(SlotShowsTile(run.snapshot, 2, 2));
  EXPECT_TRUE(SlotIsEmpty(run.snapshot, 42));
}

TEST(TileSetWriteFailures, FullFileSystemRefusesASavePastTheEnd) {
  TempDir dir, snaps;
  ScratchFileSystem fs(dir.file("FULL"), "size=64k");
  if (!fs.mounted()) GTEST_SKIP() << "mounting a tmpfs is not permitted here";
  const std::string original = SetBytes(2, 1);
  WriteWholeFile(dir.file("FULL/SET.TIL"), original);
  fs.Fill();
  // Tile 9 lies in the file's second block, which cannot be had.
  const auto run = RunLimited(SaveScript("", 9, snaps), dir.file("FULL"), {"SET"});
  ASSERT_TRUE(run.snapshot.valid()) << run.result.err;
  EXPECT_TRUE(WriteErrorShown(ReadSnapshot(snaps.file("error.png"))));
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("FULL/SET.TIL")), original));
  EXPECT_TRUE(SlotIsEmpty(run.snapshot, 9));
  EXPECT_EQ(LabelLength(run.snapshot), 13);
  EXPECT_TRUE(WindowShown(run.snapshot, 40, 82, 242, 132));
}

TEST(TileSetWriteFailures, FullFileSystemDuringASwapPutsTheFirstRecordBack) {
  TempDir dir, snaps;
  ScratchFileSystem fs(dir.file("FULL"), "size=64k");
  if (!fs.mounted()) GTEST_SKIP() << "mounting a tmpfs is not permitted here";
  // Records 1 and 12 written, 2..11 a hole: tile 7 (4,800..5,599) lies in a
  // block the file does not have yet, tile 12 in one it has.
  {
    std::ofstream out(dir.file("FULL/SET.TIL"), std::ios::binary);
    out.write(TileRecordBytes(1).data(), 800);
    out.seekp(800 * 11);
    out.write(TileRecordBytes(12).data(), 800);
  }
  const std::string original = ReadWholeFile(dir.file("FULL/SET.TIL"));
  ASSERT_EQ(original.size(), 9600u);
  fs.Fill();
  const auto run = RunLimited(SwapScript(7, 12, snaps), dir.file("FULL"), {"SET"});
  ASSERT_TRUE(run.snapshot.valid()) << run.result.err;
  EXPECT_TRUE(WriteErrorShown(ReadSnapshot(snaps.file("error.png"))));
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("FULL/SET.TIL")), original));
  // Both slots show the file again: tile 12, and the hole as a black tile.
  EXPECT_TRUE(SlotShowsTile(run.snapshot, 12, 12));
  EXPECT_EQ(CountColour(run.snapshot, SlotLeft(7), SlotTop(7), SlotLeft(7) + 39, SlotTop(7) + 39, 0), 1600);
}

TEST(TileSetWriteFailures, NewSetWhereNothingCanBeCreatedLeavesThePanelAlone) {
  TempDir dir, snaps;
  ScratchFileSystem fs(dir.file("RO"), "ro,size=16k");
  if (!fs.mounted()) GTEST_SKIP() << "mounting a read-only tmpfs is not permitted here";
  WriteWholeFile(dir.file("SET.TIL"), SetBytes(2, 1));
  const auto run = RunLimited(SaveScript("RO\\NEW", 0, snaps), dir.path(), {"SET"});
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
