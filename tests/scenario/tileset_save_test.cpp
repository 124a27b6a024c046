// "Save Tile (S)": into a new set, into a slot typed, clicked or repeated,
// into another existing set, and past the end of a set.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/snapshot.h"
#include "tests/support/tileset_fixtures.h"

namespace {

using namespace tilesetfixture;

TEST(TileSetSaving, IntoANewNameCreatesAOneRecordSetAndOkRewritesSlotOne) {
  TempDir dir;
  WriteWholeFile(dir.file("OLD.TIL"), SetBytes(4, 1));
  const auto run = RunScript(std::string(LeaveTitle) +
                                 "key s\ntype new\nkey Enter\nsnap first.png\n"
                                 "key C\nkey Space\nkey S\nkey Enter\nkey Enter\n",
                             In(dir, {"--no-mouse", "OLD"}));
  ASSERT_TRUE(run.snapshot.valid()) << run.result.err;
  const auto first = ReadSnapshot(dir.file("first.png"));
  ASSERT_TRUE(first.valid());
  const std::string blankTile = PreviewRecord(first);
  EXPECT_EQ(blankTile.substr(0, 20), std::string(20, '\0'));  // the blank tile's black top row
  EXPECT_TRUE(SlotShowsRecord(first, 1, blankTile));
  for (int slot = 2; slot <= 42; ++slot) EXPECT_TRUE(SlotIsEmpty(first, slot));
  EXPECT_EQ(LabelLength(first), 17);  // "Image: NEW.TIL(1)"

  // The second save offered NEW.TIL and slot 1: Enter, Enter wrote it again.
  const std::string saved = ReadWholeFile(dir.file("NEW.TIL"));
  ASSERT_EQ(saved.size(), 800u);
  EXPECT_TRUE(SameBytes(saved, PreviewRecord(run.snapshot)));
  EXPECT_NE(saved, blankTile);  // the light red dot went in
  EXPECT_TRUE(SlotShowsRecord(run.snapshot, 1, saved));
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("OLD.TIL")), SetBytes(4, 1)));
}

TEST(TileSetSaving, TheSlotDialogAsksAgainUntilItGetsATileNumber) {
  TempDir dir;
  const std::string original = SetBytes(2, 1, "Somebody");
  WriteWholeFile(dir.file("SET.TIL"), original);
  // Enter on the offered 0, then 43, 0, -3 and a letter are all refused;
  // a space before 5 is ignored.
  const auto run = RunScript(std::string(LeaveTitle) +
                                 "key 9\nkey Space\nkey s\nkey Enter\n"
                                 "key Enter\ntype 43\nkey Enter\ntype 0\nkey Enter\ntype -3\nkey Enter\n"
                                 "type x\nkey Enter\nkey Space\ntype 5\nkey Enter\n",
                             In(dir, {"--no-mouse", "SET"}));
  ASSERT_TRUE(run.snapshot.valid());
  EXPECT_FALSE(WindowShown(run.snapshot, 40, 62, 352, 132));
  const std::string saved = ReadWholeFile(dir.file("SET.TIL"));
  ASSERT_EQ(saved.size(), 4000u);
  EXPECT_TRUE(SameBytes(saved.substr(0, 1600), original));
  EXPECT_TRUE(SameBytes(Record(saved, 5), PreviewRecord(run.snapshot)));
  EXPECT_TRUE(SlotShowsRecord(run.snapshot, 5, Record(saved, 5)));
  EXPECT_TRUE(SlotIsEmpty(run.snapshot, 3));
  EXPECT_TRUE(SlotIsEmpty(run.snapshot, 4));
  EXPECT_EQ(LabelLength(run.snapshot), 17);  // "Image: SET.TIL(5)"
  // The save cleared the unsaved state: Alt-L asks for a number at once.
  const auto next = RunScript(std::string(LeaveTitle) +
                                  "key 9\nkey Space\nkey s\nkey Enter\ntype 6\nkey Enter\n"
                                  "key Alt-L\n",
                              In(dir, {"--no-mouse", "SET"}));
  EXPECT_TRUE(WindowShown(next.snapshot, 30, 66, 345, 139));
}

TEST(TileSetSaving, ClicksChooseTheSlotAndOutsideTheRowsAskAgain) {
  TempDir dir;
  const std::string original = SetBytes(2, 1);
  // Each click is preceded by a move: a press that is already down when the
  // dialog starts waiting is not a new press.
  const struct {
    const char* clicks;
    int slot;  // 0: cancelled
  } cases[] = {
      // OK with no last tile, then below the last row: asked again; then a
      // click above the top row counts as the top row.
      {"move 331 121\nclick 331 120\nmove 400 331\nclick 400 330\nmove 400 6\nclick 400 5\n", 2},
      {"move 639 324\nclick 639 325\n", 42},
      {"move 60 121\nclick 60 120\n", 0},
      {"move 200 121\nclick 200 120\nkey 7\nkey Enter\n", 7},
  };
  for (const auto& c : cases) {
    WriteWholeFile(dir.file("SET.TIL"), original);
    const auto run =
        RunScript(std::string(LeaveTitle) + "key s\nkey Enter\n" + c.clicks + "move 250 330\n", In(dir, {"SET"}));
    ASSERT_TRUE(run.snapshot.valid());
    const std::string saved = ReadWholeFile(dir.file("SET.TIL"));
    if (c.slot == 0) {
      EXPECT_TRUE(SameBytes(saved, original));
      EXPECT_EQ(LabelLength(run.snapshot), 13);
      continue;
    }
    ASSERT_EQ(saved.size(), 800u * std::max(2, c.slot)) << c.clicks;
    EXPECT_TRUE(SameBytes(saved.substr(0, 800), original.substr(0, 800)));
    EXPECT_TRUE(SameBytes(Record(saved, c.slot), PreviewRecord(run.snapshot))) << c.clicks;
    EXPECT_TRUE(SlotShowsRecord(run.snapshot, c.slot, Record(saved, c.slot)));
  }
}

TEST(TileSetSaving, IntoAnotherExistingSetShowsThatSetFirst) {
  TempDir dir;
  WriteWholeFile(dir.file("A.TIL"), SetBytes(3, 1));
  WriteWholeFile(dir.file("B.TIL"), SetBytes(4, 20));
  const auto run = RunScript(std::string(LeaveTitle) + "key s\ntype B\nkey Enter\nsnap asking.png\ntype 2\nkey Enter\n",
                             In(dir, {"--no-mouse", "A"}));
  ASSERT_TRUE(run.snapshot.valid());
  const auto asking = ReadSnapshot(dir.file("asking.png"));
  ASSERT_TRUE(asking.valid());
  EXPECT_TRUE(WindowShown(asking, 40, 62, 352, 132));
  for (int slot = 2; slot <= 4; ++slot) EXPECT_TRUE(SlotShowsTile(asking, slot, 19 + slot));
  EXPECT_TRUE(SlotIsEmpty(asking, 5));

  const std::string saved = ReadWholeFile(dir.file("B.TIL"));
  ASSERT_EQ(saved.size(), 3200u);
  EXPECT_TRUE(SameBytes(Record(saved, 1), TileRecordBytes(20)));
  EXPECT_TRUE(SameBytes(Record(saved, 2), PreviewRecord(run.snapshot)));
  EXPECT_TRUE(SameBytes(saved.substr(1600), SetBytes(4, 20).substr(1600)));
  EXPECT_TRUE(SlotShowsTile(run.snapshot, 1, 20, true));
  EXPECT_TRUE(SlotShowsRecord(run.snapshot, 2, Record(saved, 2)));
  EXPECT_TRUE(SlotShowsTile(run.snapshot, 3, 22));
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("A.TIL")), SetBytes(3, 1)));
}

TEST(TileSetSaving, IntoSlotOneReplacesTheAuthorLine) {
  TempDir dir;
  WriteWholeFile(dir.file("SET.TIL"), SetBytes(3, 1, "Somebody"));
  const auto run = RunScript(std::string(LeaveTitle) + "key s\nkey Enter\ntype 1\nkey Enter\nkey r\nkey Enter\n",
                             In(dir, {"--no-mouse", "SET"}));
  ASSERT_TRUE(run.snapshot.valid());
  const std::string saved = ReadWholeFile(dir.file("SET.TIL"));
  EXPECT_TRUE(SameBytes(Record(saved, 1), PreviewRecord(run.snapshot)));
  EXPECT_TRUE(SameBytes(saved.substr(800), SetBytes(3, 1).substr(800)));
  // Read again: the blank tile's black top row holds no author.
  EXPECT_TRUE(AuthorAreaBlank(run.snapshot));
}

// A set named on the command line by a long host path with spaces: the
// editor works in its folder, so the save dialog offers the set's short
// name inside its field, nothing is drawn beyond the dialog, and Enter
// saves back into the same file.
TEST(TileSetSaving, IntoASetNamedByALongPathOnTheCommandLine) {
  TempDir dir;
  TempDir elsewhere;
  const std::string folder = dir.file("a folder with spaces and a name that goes on well past what DOS could hold");
  std::filesystem::create_directory(folder);
  const std::string set = folder + "/My Favourite Tiles.TIL";
  ASSERT_GE(set.size(), 120u);
  WriteWholeFile(set, SetBytes(3, 1));
  // The snapshots go where the run started, though the editor works in the
  // set's folder meanwhile.
  const auto run = RunScript(std::string(LeaveTitle) +
                                 "key 9\nkey Space\nsnap before.png\nkey s\nsnap dialog.png\nkey Esc\n"
                                 "snap after.png\nkey s\nkey Enter\ntype 2\nkey Enter\n",
                             In(elsewhere, {"--no-mouse", set}));
  ASSERT_TRUE(run.snapshot.valid()) << run.result.err;
  const auto before = ReadSnapshot(elsewhere.file("before.png"));
  const auto dialog = ReadSnapshot(elsewhere.file("dialog.png"));
  const auto after = ReadSnapshot(elsewhere.file("after.png"));
  ASSERT_TRUE(before.valid() && dialog.valid() && after.valid());
  int changedOutside = 0;
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x)
      if ((x < 100 || x > 356 || y < 90 || y > 280) && dialog.at(x, y) != before.at(x, y)) ++changedOutside;
  EXPECT_EQ(changedOutside, 0);
  EXPECT_EQ(after.pixels, before.pixels);
  EXPECT_FALSE(DiskErrorBoxShown(run.snapshot));
  const std::string saved = ReadWholeFile(set);
  ASSERT_EQ(saved.size(), 2400u);
  EXPECT_TRUE(SameBytes(Record(saved, 2), PreviewRecord(run.snapshot)));
  EXPECT_TRUE(SameBytes(Record(saved, 3), TileRecordBytes(3)));
}

}  // namespace
