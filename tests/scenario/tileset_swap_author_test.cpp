// "Swap Two Tiles (Alt-S)", "Add Name To File (N)" and "Delete Tile Set
// (Alt-D)".

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/snapshot.h"
#include "tests/support/tileset_fixtures.h"

namespace {

using namespace tilesetfixture;

// The colour of the frame one pixel outside a slot, on its sides (the right
// side of the last column lies off the screen).
bool FrameInColour(const Snapshot& s, int slot, int colour) {
  const int x = SlotLeft(slot), y = SlotTop(slot);
  const bool right = x + 40 > 639 || s.at(x + 40, y + 20) == colour;
  return right && s.at(x - 1, y - 1) == colour && s.at(x + 20, y + 40) == colour && s.at(x - 1, y + 20) == colour &&
         s.at(x + 20, y - 1) == colour;
}

TEST(TileSetSwapping, TypedNumbersChooseTheSlotsAndTheRecordsChangePlaces) {
  TempDir dir;
  const std::string original = SetBytes(12, 1);
  WriteWholeFile(dir.file("SET.TIL"), original);
  // A third digit is ignored (125 is 12); 4 3 waits for Backspace.
  const auto run = RunScript(std::string(LeaveTitle) +
                                 "key Alt-S\ntype 125\nkey Enter\ntype 43\nkey Enter\nsnap waiting.png\n"
                                 "key Backspace\nsnap erased.png\nkey Enter\nsnap asking.png\nkey y\n",
                             In(dir, {"--no-mouse", "SET"}));
  ASSERT_TRUE(run.snapshot.valid());
  const auto waiting = ReadSnapshot(dir.file("waiting.png"));
  ASSERT_TRUE(waiting.valid());
  EXPECT_TRUE(WindowShown(waiting, 50, 100, 256, 146));
  EXPECT_TRUE(FrameInColour(waiting, 12, 14));
  // Backspace takes the 3 away whole, down to its bottom row, and leaves
  // the 4 and the underscore under the 3 (digits at x 225 and 233).
  const auto erased = ReadSnapshot(dir.file("erased.png"));
  EXPECT_GT(CountColour(waiting, 233, 112, 240, 119, 1), 0);
  EXPECT_EQ(CountColour(erased, 233, 112, 240, 119, 1), 0);
  EXPECT_EQ(CountColour(erased, 233, 120, 240, 120, 5), 8);
  EXPECT_EQ(CountColour(erased, 225, 112, 232, 119, 1), CountColour(waiting, 225, 112, 232, 119, 1));
  const auto asking = ReadSnapshot(dir.file("asking.png"));
  EXPECT_TRUE(FrameInColour(asking, 12, 14));
  EXPECT_TRUE(FrameInColour(asking, 4, 14));
  EXPECT_TRUE(WindowShown(asking, 90, 94, 220, 154));  // "Confirm Swap"

  const std::string saved = ReadWholeFile(dir.file("SET.TIL"));
  ASSERT_EQ(saved.size(), original.size());
  EXPECT_TRUE(SameBytes(Record(saved, 4), TileRecordBytes(12)));
  EXPECT_TRUE(SameBytes(Record(saved, 12), TileRecordBytes(4)));
  for (int tile : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11}) EXPECT_TRUE(SameBytes(Record(saved, tile), Record(original, tile)));
  EXPECT_TRUE(SlotShowsTile(run.snapshot, 4, 12));
  EXPECT_TRUE(SlotShowsTile(run.snapshot, 12, 4));
  EXPECT_TRUE(FrameInColour(run.snapshot, 4, 0));
  EXPECT_TRUE(FrameInColour(run.snapshot, 12, 0));
}

TEST(TileSetSwapping, NoEscOrOneSlotTwiceChangeNothingAndTakeTheFramesAway) {
  TempDir dir;
  const std::string original = SetBytes(12, 1);
  // The same slot twice, confirmed, writes that record again unchanged.
  const char* endings[] = {"type 2\nkey Enter\ntype 3\nkey Enter\nkey n\n", "type 7\nkey Enter\nkey Esc\n", "key Esc\n",
                           "type 3\nkey Enter\ntype 3\nkey Enter\nkey y\n"};
  for (const char* ending : endings) {
    WriteWholeFile(dir.file("SET.TIL"), original);
    const auto run = RunScript(std::string(LeaveTitle) + "key Alt-S\n" + ending, In(dir, {"--no-mouse", "SET"}));
    ASSERT_TRUE(run.snapshot.valid());
    EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("SET.TIL")), original));
    EXPECT_FALSE(WindowShown(run.snapshot, 50, 100, 256, 146));
    for (int slot : {2, 3, 7}) {
      EXPECT_TRUE(SlotShowsTile(run.snapshot, slot, slot)) << ending;
      EXPECT_TRUE(FrameInColour(run.snapshot, slot, 0)) << ending;
    }
  }
}

TEST(TileSetSwapping, ClickedThumbnailsAreChosenAndSwappingSlotOneReplacesTheAuthor) {
  TempDir dir;
  WriteWholeFile(dir.file("SET.TIL"), SetBytes(3, 1, "Author Name"));
  // Typed digits give way to a click.
  const auto run = RunScript(std::string(LeaveTitle) +
                                 "key Alt-S\nclick 360 30\ntype 2\nclick 440 25\nkey Enter\n"
                                 "move 250 330\nkey r\nkey Enter\n",
                             In(dir, {"SET"}));
  ASSERT_TRUE(run.snapshot.valid());
  const std::string saved = ReadWholeFile(dir.file("SET.TIL"));
  // Slot 1 as shown (its first 42 pixels black) went to record 3, tile 3
  // over record 1 and its author bytes.
  std::string shownTileOne = TileRecordBytes(1);
  shownTileOne.replace(0, 21, std::string(21, '\0'));
  EXPECT_TRUE(SameBytes(Record(saved, 1), TileRecordBytes(3)));
  EXPECT_TRUE(SameBytes(Record(saved, 3), shownTileOne));
  EXPECT_TRUE(SameBytes(Record(saved, 2), TileRecordBytes(2)));
  // Read back: no author line any more.
  EXPECT_TRUE(AuthorAreaBlank(run.snapshot));
}

TEST(TileSetSwapping, AnEmptySlotGoesIntoTheFileAsItLooks) {
  TempDir dir;
  WriteWholeFile(dir.file("SET.TIL"), SetBytes(2, 1));
  const auto run = RunScript(std::string(LeaveTitle) + "key Alt-S\ntype 2\nkey Enter\ntype 5\nkey Enter\nkey y\n",
                             In(dir, {"--no-mouse", "SET"}));
  ASSERT_TRUE(run.snapshot.valid());
  const std::string saved = ReadWholeFile(dir.file("SET.TIL"));
  ASSERT_EQ(saved.size(), 4000u);
  EXPECT_TRUE(SameBytes(Record(saved, 5), TileRecordBytes(2)));
  EXPECT_TRUE(SameBytes(Record(saved, 2), PackedFromSnapshot(run.snapshot, SlotLeft(2), SlotTop(2))));
  EXPECT_TRUE(SlotIsEmpty(run.snapshot, 2));
}

class AuthorNameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteWholeFile(dir_.file("SET.TIL"), original_);
    WriteWholeFile(dir_.file("OTHER.TIL"), original_);
  }
  testsupport::ScriptRun Run(const std::string& file, const std::string& entry) {
    Script script = Script().LeaveTitle().Key("n");
    if (!file.empty()) script.Type(file);
    return RunScript(script.Key("Enter").Then(entry), In(dir_, {"--no-mouse", "SET"}));
  }
  TempDir dir_;
  const std::string original_ = SetBytes(2, 1, "Old Author");
};

TEST_F(AuthorNameTest, TheNameGoesIntoTheFirst21BytesAndThePanelShowsIt) {
  const struct {
    std::string typed;
    std::string field;
  } cases[] = {
      {"Orval", "Orval" + std::string(16, '\0')},
      {"ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOPQRSTU"},
      {"", std::string(21, '\0')},
  };
  for (const auto& c : cases) {
    SetUp();
    Script entry;
    if (!c.typed.empty()) entry.Type(c.typed);
    const auto run = Run("", entry.Key("Enter").Snap("asking.png").Key("y").Text());
    ASSERT_TRUE(run.snapshot.valid());
    const std::string saved = ReadWholeFile(dir_.file("SET.TIL"));
    std::string expected = original_;
    expected.replace(0, 21, c.field);
    EXPECT_TRUE(SameBytes(saved, expected)) << c.typed;
    EXPECT_FALSE(WindowShown(run.snapshot, 120, 42, 420, 112));
    // "Tile Set By: " and the name, or nothing for an empty name.
    EXPECT_EQ(AuthorLength(run.snapshot), c.typed.empty() ? 0 : 13 + static_cast<int>(c.typed.size()));
    const auto asking = ReadSnapshot(dir_.file("asking.png"));
    EXPECT_TRUE(WindowShown(asking, 120, 42, 420, 112));
    EXPECT_GT(CountColour(asking, 130, 100, 130 + 8 * 11, 107, 4), 0);  // "Save <Y/N>?"
  }
}

TEST_F(AuthorNameTest, ThePanelShowsTheNameAsTypedAReadCutsIt) {
  // "José": the é is code 130 of code page 437, outside 32..126.
  const auto run = Run("",
                       "type Jos\nkey code 130\nsnap typed.png\nkey Enter\nkey y\nsnap shown.png\n"
                       "key r\nkey Enter\n");
  ASSERT_TRUE(run.snapshot.valid());
  std::string expected = original_;
  expected.replace(0, 21, "Jos\x82" + std::string(17, '\0'));
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir_.file("SET.TIL")), expected));
  // The panel: "Tile Set By: José", its é drawn as the name field drew it
  // (the fourth character at x 154, bottom 82) in the 17th cell of the line.
  const auto typed = ReadSnapshot(dir_.file("typed.png"));
  const auto shown = ReadSnapshot(dir_.file("shown.png"));
  ASSERT_TRUE(typed.valid() && shown.valid());
  EXPECT_EQ(AuthorLength(shown), 17);
  int inked = 0, differing = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const bool field = typed.at(154 + x, 75 + y) == 1;
      const bool panel = shown.at(360 + 16 * 8 + x, 341 + y) == 15;
      inked += field;
      differing += field != panel;
    }
  EXPECT_GT(inked, 8) << "the field shows the é";
  EXPECT_EQ(differing, 0) << "the panel shows the same é";
  // Reading the set again stops the author text at the é.
  EXPECT_EQ(AuthorLength(run.snapshot), 16);
}

TEST_F(AuthorNameTest, NoOrEscLeaveTheFileAlone) {
  const std::string entries[] = {"type ABC\nkey Enter\nkey n\n", "type ABC\nkey Esc\n",
                                 "type ABC\nkey Enter\nkey Esc\n"};
  for (const auto& entry : entries) {
    const auto run = Run("", entry);
    ASSERT_TRUE(run.snapshot.valid());
    EXPECT_TRUE(SameBytes(ReadWholeFile(dir_.file("SET.TIL")), original_)) << entry;
    EXPECT_FALSE(WindowShown(run.snapshot, 120, 42, 420, 112));
    EXPECT_EQ(AuthorLength(run.snapshot), 23);  // "Tile Set By: Old Author" unchanged
  }
}

TEST_F(AuthorNameTest, AnotherSetGetsTheNameAndThePanelKeepsItsOwn) {
  const auto run = Run("OTHER", "type Someone Else\nkey Enter\nkey Y\n");
  ASSERT_TRUE(run.snapshot.valid());
  std::string expected = original_;
  expected.replace(0, 21, "Someone Else" + std::string(9, '\0'));
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir_.file("OTHER.TIL")), expected));
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir_.file("SET.TIL")), original_));
  EXPECT_EQ(AuthorLength(run.snapshot), 23);
}

TEST_F(AuthorNameTest, ASetWithoutAWholeFirstRecordReportsAReadError) {
  WriteWholeFile(dir_.file("SHORT.TIL"), std::string(500, 'x'));
  const auto run = Run("SHORT", "");
  ASSERT_TRUE(run.snapshot.valid());
  EXPECT_TRUE(DiskErrorBoxShown(run.snapshot));
  // "Error 100." and "Disk read error."
  EXPECT_GT(CountColour(run.snapshot, 110 + 8 * 9, 108, 110 + 8 * 10 - 1, 115, 4), 0);
  EXPECT_EQ(CountColour(run.snapshot, 110 + 8 * 10, 108, 320, 115, 4), 0);
  EXPECT_GT(CountColour(run.snapshot, 110 + 8 * 15, 119, 110 + 8 * 16 - 1, 126, 4), 0);
  EXPECT_EQ(CountColour(run.snapshot, 110 + 8 * 16, 119, 320, 126, 4), 0);
  const auto after = Run("SHORT", "key Space\n");
  EXPECT_FALSE(DiskErrorBoxShown(after.snapshot));
  EXPECT_FALSE(WindowShown(after.snapshot, 120, 42, 420, 112));
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir_.file("SHORT.TIL")), std::string(500, 'x')));
}

TEST(TileSetDeleting, AsksFirstThenErasesAndSaysSo) {
  TempDir dir;
  WriteWholeFile(dir.file("DEL.TIL"), SetBytes(2, 1));
  const auto no =
      RunScript(std::string(LeaveTitle) + "key Alt-D\ntype DEL\nkey Enter\nkey n\n", In(dir, {"--no-mouse"}));
  EXPECT_TRUE(std::filesystem::exists(dir.file("DEL.TIL")));
  EXPECT_FALSE(WindowShown(no.snapshot, 90, 94, 220, 164));

  const auto yes = RunScript(std::string(LeaveTitle) + "key Alt-D\ntype DEL\nkey Enter\nsnap asking.png\nkey y\n",
                             In(dir, {"--no-mouse"}));
  ASSERT_TRUE(yes.snapshot.valid());
  EXPECT_FALSE(std::filesystem::exists(dir.file("DEL.TIL")));
  // The two-line question "Delete" / "DEL.TIL?", then "DEL.TIL deleted"
  // (15 characters, so the box is 140 pixels wide).
  EXPECT_TRUE(WindowShown(ReadSnapshot(dir.file("asking.png")), 90, 94, 220, 164));
  EXPECT_TRUE(WindowShown(yes.snapshot, 90, 94, 230, 149));
  EXPECT_GT(CountColour(yes.snapshot, 90, 94, 230, 149, 4), 0);
}

// "Sub" lists as SUB\, "sub" under an alias: every spelling of SUB\A
// deletes the set in "Sub" and leaves the one in "sub" alone.
TEST(TileSetDeleting, ATypedPathMeansTheDirectoryListedUnderIt) {
  for (const char* typed : {"sub\\a", "Sub\\A", "SUB\\A", "sub/a.til"}) {
    SCOPED_TRACE(typed);
    TempDir dir;
    for (const char* sub : {"Sub", "sub"}) {
      std::filesystem::create_directory(dir.file(sub));
      WriteWholeFile(dir.file(std::string(sub) + "/A.TIL"), SetBytes(1, 1));
    }
    RunScript(Script().LeaveTitle().Key("Alt-D").Type(typed).Keys({"Enter", "y"}), In(dir, {"--no-mouse"}));
    EXPECT_FALSE(std::filesystem::exists(dir.file("Sub/A.TIL")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("sub/A.TIL")));
  }
}

TEST(TileSetDeleting, AFailedEraseShowsTheErrorAndNoMessage) {
  TempDir dir;
  WriteWholeFile(dir.file("KEEP.TIL"), SetBytes(1, 1));
  std::filesystem::permissions(dir.file("KEEP.TIL"), std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::group_read |
                                                         std::filesystem::perms::others_read);
  // NOPE.TIL does not exist; KEEP.TIL is read-only. "NAME.TIL deleted" would
  // make a box 16 characters wide.
  const struct { const char* name; } cases[] = {{"NOPE"}, {"KEEP"}};
  const int deletedBoxRight = 90 + 8 * 16 + 20;
  for (const auto& c : cases) {
    const Script erase = Script().LeaveTitle().Key("Alt-D").Type(c.name).Keys({"Enter", "y"});
    const auto run = RunScript(erase, In(dir, {"--no-mouse"}));
    ASSERT_TRUE(run.snapshot.valid());
    EXPECT_TRUE(DiskErrorBoxShown(run.snapshot)) << c.name;
    const auto after = RunScript(Script(erase).Key("Space"), In(dir, {"--no-mouse"}));
    EXPECT_FALSE(WindowShown(after.snapshot, 90, 94, deletedBoxRight, 149)) << c.name;
    EXPECT_FALSE(DiskErrorBoxShown(after.snapshot));
  }
  EXPECT_TRUE(std::filesystem::exists(dir.file("KEEP.TIL")));
}

}  // namespace
