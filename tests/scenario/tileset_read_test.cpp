// Reading tile sets into the panel: the command line, "Read Tile Set (R)",
// the image label, clicks on the panel, "Load Tile (Alt-L)" and the
// unsaved-changes question.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/snapshot.h"
#include "tests/support/tileset_fixtures.h"

namespace {

using namespace tilesetfixture;

TEST(TileSetReading, CommandLineNameGetsTheSetExtensionOnlyWithoutADot) {
  TempDir dir;
  WriteWholeFile(dir.file("TILES.TIL"), SetBytes(3, 1));
  WriteWholeFile(dir.file("TILES.DAT"), SetBytes(2, 10));
  const struct {
    std::vector<std::string> arguments;
    int firstTag;  // 0: nothing read
    int tiles;
  } cases[] = {
      {{"TILES"}, 1, 3},
      {{"tiles.dat"}, 10, 2},
      {{"TILES", "TILES.DAT"}, 0, 0},
      {{}, 0, 0},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {"--no-mouse"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const auto run = RunScript(LeaveTitle, In(dir, arguments));
    ASSERT_TRUE(run.snapshot.valid()) << run.result.err;
    for (int slot = 1; slot <= 42; ++slot) {
      if (slot <= c.tiles)
        EXPECT_TRUE(SlotShowsTile(run.snapshot, slot, c.firstTag + slot - 1, slot == 1));
      else
        EXPECT_TRUE(SlotIsEmpty(run.snapshot, slot));
    }
  }
}

// A name on the command line is a DOS name like a typed one: SUB\ is the
// directory listed as SUB\ ("Sub"), whatever the spelling, not "sub".
TEST(TileSetReading, CommandLineNameMeansTheDirectoryListedUnderIt) {
  TempDir dir;
  for (const char* sub : {"Sub", "sub"}) std::filesystem::create_directory(dir.file(sub));
  WriteWholeFile(dir.file("Sub/A.TIL"), SetBytes(2, 1));
  WriteWholeFile(dir.file("sub/A.TIL"), SetBytes(2, 20));
  for (const char* name : {"sub/a", "Sub\\A.TIL", "SUB/a.til"}) {
    const auto run = RunScript(LeaveTitle, In(dir, {"--no-mouse", name}));
    ASSERT_TRUE(run.snapshot.valid()) << run.result.err;
    EXPECT_TRUE(SlotShowsTile(run.snapshot, 2, 2, false)) << name;
  }
}

TEST(TileSetReading, MissingSetOnTheCommandLineShowsTheDiskErrorAndAnEmptyPanel) {
  TempDir dir;
  const auto run = RunScript(LeaveTitle, In(dir, {"--no-mouse", "MISSING"}));
  ASSERT_TRUE(run.snapshot.valid());
  EXPECT_TRUE(DiskErrorBoxShown(run.snapshot));
  const auto after = RunScript(std::string(LeaveTitle) + "key Space\n", In(dir, {"--no-mouse", "MISSING"}));
  EXPECT_FALSE(DiskErrorBoxShown(after.snapshot));
  for (int slot = 1; slot <= 42; ++slot) EXPECT_TRUE(SlotIsEmpty(after.snapshot, slot));
}

TEST(TileSetReading, ASmallSetAfterAFullOneEmptiesTheRestAndClearsTheAuthor) {
  TempDir dir;
  WriteWholeFile(dir.file("BIG.TIL"), SetBytes(42, 1, "Big Author"));
  WriteWholeFile(dir.file("SMALL.TIL"), SetBytes(5, 50));
  const auto full = RunScript(LeaveTitle, In(dir, {"--no-mouse", "BIG"}));
  ASSERT_TRUE(full.snapshot.valid());
  EXPECT_TRUE(SlotShowsTile(full.snapshot, 1, 1, true));
  EXPECT_TRUE(SlotShowsTile(full.snapshot, 42, 42));
  EXPECT_EQ(AuthorLength(full.snapshot), 23);  // "Tile Set By: Big Author"

  const auto run =
      RunScript(std::string(LeaveTitle) + "key r\ntype SMALL\nkey Enter\n", In(dir, {"--no-mouse", "BIG"}));
  ASSERT_TRUE(run.snapshot.valid());
  for (int slot = 1; slot <= 5; ++slot) EXPECT_TRUE(SlotShowsTile(run.snapshot, slot, 49 + slot, slot == 1));
  for (int slot = 6; slot <= 42; ++slot) EXPECT_TRUE(SlotIsEmpty(run.snapshot, slot));
  EXPECT_TRUE(AuthorAreaBlank(run.snapshot));
}

TEST(TileSetReading, AFileWithNoWholeRecordEmptiesEverySlot) {
  TempDir dir;
  WriteWholeFile(dir.file("BIG.TIL"), SetBytes(42, 1, "Big Author"));
  WriteWholeFile(dir.file("TINY.TIL"), std::string("Someone") + std::string(792, '\x11'));
  const auto run = RunScript(std::string(LeaveTitle) + "key R\ntype TINY\nkey Enter\n", In(dir, {"--no-mouse", "BIG"}));
  ASSERT_TRUE(run.snapshot.valid());
  for (int slot = 1; slot <= 42; ++slot) EXPECT_TRUE(SlotIsEmpty(run.snapshot, slot));
  EXPECT_TRUE(AuthorAreaBlank(run.snapshot));
}

TEST(TileSetReading, ImageLabelOf29CharactersIsShownAnd30LeavesTheAreaBlank) {
  TempDir dir;
  std::filesystem::create_directory(dir.file("SUBDIR"));
  WriteWholeFile(dir.file("SUBDIR/ABCDEFG.TIL"), SetBytes(12));
  WriteWholeFile(dir.file("SUBDIR/ABCDEFGH.TIL"), SetBytes(12));
  // A name with its folder, typed into the read dialog and taken with OK
  // (Enter would change to the folder), is the set's name from then on.
  auto script = [](const char* name) {
    return std::string(LeaveTitle) + "key r\ntype " + name + "\nmove 300 138\nclick 300 138\n" +
           "key Alt-L\ntype 12\nkey Enter\n";
  };
  // "Image: SUBDIR\ABCDEFG.TIL(12)" has 29 characters.
  const auto shown = RunScript(script("SUBDIR\\ABCDEFG.TIL"), In(dir, {}));
  ASSERT_TRUE(shown.snapshot.valid());
  EXPECT_TRUE(PreviewShowsTile(shown.snapshot, 12));
  EXPECT_TRUE(LabelShown(shown.snapshot));
  EXPECT_EQ(LabelLength(shown.snapshot), 29);
  EXPECT_GT(CountColour(shown.snapshot, 57, 300, 57 + 8 * 29 - 1, 308, 10), 0);

  const auto blank = RunScript(script("SUBDIR\\ABCDEFGH.TIL"), In(dir, {}));
  ASSERT_TRUE(blank.snapshot.valid());
  EXPECT_TRUE(PreviewShowsTile(blank.snapshot, 12));
  EXPECT_EQ(CountColour(blank.snapshot, ImageLabel, 0), 246 * 19);
}

TEST(TileSetPanelClicks, EachSlotOwnsTheGapRightOfItAndBelowIt) {
  TempDir dir;
  WriteWholeFile(dir.file("P.TIL"), SetBytes(9, 1));
  const struct {
    int x, y;
    int slot;
  } cases[] = {{394, 70, 1}, {395, 71, 9}, {354, 20, 1}, {639, 325, 42}};
  for (const auto& c : cases) {
    const auto run = RunScript(Script().LeaveTitle().Click(c.x, c.y).Move(250, 330), In(dir, {"P"}));
    ASSERT_TRUE(run.snapshot.valid());
    const int slot = c.slot;
    if (slot <= 9) {
      EXPECT_TRUE(PreviewShowsTile(run.snapshot, slot, slot == 1)) << c.x << "," << c.y;
    } else {
      // An empty slot becomes a black tile with a brown border.
      const testsupport::Rect inside{PreviewArea.x1 + 1, PreviewArea.y1 + 1, PreviewArea.x2 - 1, PreviewArea.y2 - 1};
      EXPECT_EQ(CountColour(run.snapshot, inside, 0), 38 * 38);
      EXPECT_EQ(CountColour(run.snapshot, PreviewArea, 6), 156);
    }
    // "Image: P.TIL(1)", "(9)" and "(42)".
    EXPECT_EQ(LabelLength(run.snapshot), slot < 10 ? 15 : 16);
  }
}

TEST(TileSetMoveIntoEditor, UnsavedChangesAreGuardedByTheQuestion) {
  TempDir dir;
  WriteWholeFile(dir.file("P.TIL"), SetBytes(9, 1));
  // A red dot at the cursor makes the working tile unsaved.
  const std::string modify = std::string(LeaveTitle) + "key 4\nkey Space\nkey Alt-L\n";
  const struct {
    const char* answer;
    bool moved;
  } cases[] = {
      {"key Enter\n", true},             // the pointer starts on OK
      {"key Left\nkey Enter\n", false},  // now on Cancel
      {"key Right\nkey Space\n", true},
      {"key y\n", true},
      {"key O\n", true},
      {"key n\nkey Esc\n", false},  // "n" is ignored, Esc stops
      {"key n\nkey y\n", true},
  };
  for (const auto& c : cases) {
    const auto run = RunScript(modify + c.answer + "type 3\nkey Enter\n", In(dir, {"--no-mouse", "P"}));
    ASSERT_TRUE(run.snapshot.valid());
    EXPECT_FALSE(WindowShown(run.snapshot, 40, 82, 242, 132)) << c.answer;
    if (c.moved) {
      EXPECT_TRUE(PreviewShowsTile(run.snapshot, 3)) << c.answer;
      EXPECT_EQ(LabelLength(run.snapshot), 15);
    } else {
      EXPECT_EQ(run.snapshot.at(2, 21), 4) << c.answer;
      EXPECT_EQ(LabelLength(run.snapshot), 13);  // "Image: <none>"
    }
  }
}

TEST(TileSetMoveIntoEditor, LoadTileWithoutAValidNumberChangesNothing) {
  TempDir dir;
  WriteWholeFile(dir.file("P.TIL"), SetBytes(9, 1));
  const char* entries[] = {"type 0\nkey Enter\n", "type 43\nkey Enter\n", "key Enter\n", "type 4\nkey Esc\n",
                           "type -1\nkey Enter\n"};
  for (const char* entry : entries) {
    const auto run = RunScript(std::string(LeaveTitle) + "key Alt-L\n" + entry, In(dir, {"--no-mouse", "P"}));
    ASSERT_TRUE(run.snapshot.valid());
    EXPECT_FALSE(WindowShown(run.snapshot, 30, 66, 345, 139)) << entry;
    EXPECT_EQ(run.snapshot.at(PreviewLeft + 20, PreviewTop + 20), 7) << entry;  // still the blank tile's face
    EXPECT_EQ(LabelLength(run.snapshot), 13) << entry;
  }
  // Without unsaved changes Alt-L asks for the number at once.
  const auto plain = RunScript(std::string(LeaveTitle) + "key Alt-L\n", In(dir, {"--no-mouse", "P"}));
  EXPECT_TRUE(WindowShown(plain.snapshot, 30, 66, 345, 139));
  EXPECT_FALSE(WindowShown(plain.snapshot, 40, 82, 242, 132));
  // Continuing past the question and then leaving the number with Esc keeps
  // the tile unsaved: the next Alt-L asks again.
  const auto again = RunScript(std::string(LeaveTitle) + "key Space\nkey Alt-L\nkey y\nkey Esc\nkey Alt-L\n",
                               In(dir, {"--no-mouse", "P"}));
  EXPECT_TRUE(WindowShown(again.snapshot, 40, 82, 242, 132));
}

}  // namespace
