// tilset's own files: sheets hold the records' pixels exactly and come back
// byte for byte, info reads a set as the editor does, get and put move one
// tile with the editor's record rules, and "-" works both ways.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/script.h"
#include "tests/support/snapshot.h"
#include "tests/tilset/tilset_fixtures.h"

namespace {

using namespace tilsetfixture;

// Sets of whole records and the layouts they travel in.
struct RoundTripCase {
  const char* what;
  std::string bytes;
  Layout layout;
};

std::vector<RoundTripCase> RoundTripCases() {
  return {
      {"the sample set", SampleSet(), {}},
      {"a set with an author line", SetBytes(3, 4, "Ada Tilewright"), {2, 2, 1}},
      {"one tile", SetBytes(1, 9), {}},
      {"seven tiles", SetBytes(7, 1), {}},
      {"eight tiles with gaps", SetBytes(8, 2), {5, 1, 3}},
      {"42 tiles, scaled, one column", SetBytes(42, 1), {1, 2, 0}},
  };
}

TEST(TilsetRoundTrip, ExportShowsTheRecordsPixelsAndImportGivesBackTheSameBytes) {
  for (const auto& c : RoundTripCases()) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    WriteWholeFile(dir.file("SET.TIL"), c.bytes);
    const auto exported = Tilset(With({"export", "SET.TIL", "sheet.png"}, LayoutOptions(c.layout)), dir);
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(exported.err, "");

    const Snapshot sheet = ReadSnapshot(dir.file("sheet.png"));
    ASSERT_TRUE(sheet.valid()) << "not an 8-bit indexed PNG";
    const int tiles = static_cast<int>(c.bytes.size() / 800);
    ASSERT_EQ(sheet.width, SheetWidth(c.layout));
    ASSERT_EQ(sheet.height, SheetHeight(c.layout, tiles));
    const bool emptyPlaces = c.layout.gap > 0 || tiles % c.layout.columns != 0;
    ASSERT_EQ(sheet.palette.size(), emptyPlaces ? 17u : 16u);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(sheet.palette[i], WindowRgb(i)) << i;
    int wrong = 0;
    for (int y = 0; y < sheet.height; ++y)
      for (int x = 0; x < sheet.width; ++x) {
        const int expected = SheetPixel(c.bytes, c.layout, x, y);
        if (sheet.at(x, y) != (expected < 0 ? 16 : expected) && wrong++ < 3)
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << sheet.at(x, y) << ", not " << expected;
      }
    EXPECT_EQ(wrong, 0);

    const auto imported = Tilset(With({"import", "sheet.png", "BACK.TIL"}, LayoutOptions(c.layout)), dir);
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(imported.err, "");
    EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("BACK.TIL")), c.bytes));
  }
}

TEST(TilsetRoundTrip, TheTransparentEntryIsNoTileColourAndOlderSheetsWithABlackOneStillImport) {
  TempDir dir;
  WriteWholeFile(dir.file("SET.TIL"), SetBytes(8, 1));
  ASSERT_EQ(Tilset({"export", "SET.TIL", "sheet.png", "--columns", "5"}, dir).exitCode, 0);
  const Snapshot sheet = ReadSnapshot(dir.file("sheet.png"));
  ASSERT_EQ(sheet.palette.size(), 17u);
  for (int i = 0; i < 16; ++i) EXPECT_NE(sheet.palette[16], WindowRgb(i)) << i;

  const std::string old = std::string(ORVALE_SOURCE_DIR) + "/tests/tilset/fixtures/sheet-black-transparent.png";
  ASSERT_EQ(ReadSnapshot(old).palette.at(16), 0x000000u);
  const auto run = Tilset({"import", old, "OLD.TIL", "--columns", "5", "--gap", "2"}, dir);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("OLD.TIL")), SampleSet().substr(0, 8 * 800)));
}

TEST(TilsetRoundTrip, TheSheetsColoursAreTheOnesTheEditorsWindowShows) {
  TempDir dir;
  WriteWholeFile(dir.file("SET.TIL"), SetBytes(7, 1));
  ASSERT_EQ(Tilset({"export", "SET.TIL", "sheet.png"}, dir).exitCode, 0);
  // The editor's snapshot palette is the one its window shows.
  const auto editor = RunScript("", ScriptOptions{});
  ASSERT_TRUE(editor.snapshot.valid());
  EXPECT_EQ(ReadSnapshot(dir.file("sheet.png")).palette, editor.snapshot.palette);
}

TEST(TilsetRoundTrip, StandardOutputAndInputCarryTheSheet) {
  TempDir dir;
  WriteWholeFile(dir.file("SET.TIL"), SampleSet());
  const auto exported = Tilset({"export", "--scale", "2", "SET.TIL", "-"}, dir);
  ASSERT_EQ(exported.exitCode, 0) << exported.err;
  EXPECT_EQ(exported.out.substr(1, 3), "PNG");
  const auto imported = Tilset({"import", "-", "BACK.TIL", "--scale=2"}, dir, exported.out);
  ASSERT_EQ(imported.exitCode, 0) << imported.err;
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("BACK.TIL")), SampleSet()));

  const auto tile = Tilset({"get", "SET.TIL", "5", "-"}, dir);
  ASSERT_EQ(tile.exitCode, 0) << tile.err;
  WriteWholeFile(dir.file("tile.png"), tile.out);
  const Snapshot picture = ReadSnapshot(dir.file("tile.png"));
  ASSERT_EQ(picture.width, 40);
  EXPECT_EQ(PackedFromSnapshot(picture, 0, 0), Record(SampleSet(), 5));
}

TEST(TilsetInfo, SizeTilesPartRecordAndTheAuthorLineAsTheEditorShowsIt) {
  // Tile 1 of pixels only: colours 4,1 and 4,2 are the bytes 41h 42h, and
  // then 07h ends the text, so the editor shows "AB".
  std::string pixelsAsText = SetBytes(2, 1);
  pixelsAsText.replace(0, 3, "\x41\x42\x07");
  const struct {
    const char* what;
    std::string bytes;
    std::string out;
    bool warned;
  } cases[] = {
      {"the sample", SampleSet(), "size: 33600 bytes\ntiles: 42\nauthor line: Tile Set By: Orvale developers\n", false},
      {"a part record", SetBytes(2, 1, "Ada").substr(0, 1000),
       "size: 1000 bytes\ntiles: 1\npartial record: 200 bytes (ignored)\nauthor line: Tile Set By: Ada\n", true},
      {"no whole tile", SetBytes(1, 1, "Ada").substr(0, 500),
       "size: 500 bytes\ntiles: 0\npartial record: 500 bytes (ignored)\nauthor line: none\n", true},
      {"past tile 42", SetBytes(43, 1, "Zed").substr(0, 34000),
       "size: 34000 bytes\ntiles: 42\nafter tile 42: 400 bytes (ignored)\nauthor line: Tile Set By: Zed\n", true},
      {"pixels that read as text", pixelsAsText, "size: 1600 bytes\ntiles: 2\nauthor line: Tile Set By: AB\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    WriteWholeFile(dir.file("SET.TIL"), c.bytes);
    const auto run = Tilset({"info", "SET.TIL"}, dir);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "file: SET.TIL\n" + c.out);
    EXPECT_EQ(run.err, c.warned ? "tilset: SET.TIL: warning: the size is not a multiple of 800 bytes\n" : "");
  }
}

TEST(TilsetGetPut, GetWritesOneTileAndPutStoresItWithTheEditorsRecordRules) {
  TempDir dir;
  const std::string original = SetBytes(3, 1, "Ada");
  WriteWholeFile(dir.file("SET.TIL"), original);
  WriteWholeFile(dir.file("OTHER.TIL"), SetBytes(12, 20));
  ASSERT_EQ(Tilset({"get", "OTHER.TIL", "12", "tile.png", "--scale", "3"}, dir).exitCode, 0);
  const Snapshot tile = ReadSnapshot(dir.file("tile.png"));
  ASSERT_EQ(tile.width, 120);
  ASSERT_EQ(tile.height, 120);
  ASSERT_EQ(tile.palette.size(), 16u);
  const std::string record = TileRecordBytes(31);
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 120; ++x) ASSERT_EQ(tile.at(x, y), SheetPixel(record, {1, 3, 0}, x, y)) << x << "," << y;

  // Past the end: the file grows with zero records up to the new one.
  ASSERT_EQ(Tilset({"put", "SET.TIL", "9", "tile.png", "--scale=3"}, dir).exitCode, 0);
  std::string expected = original + std::string(5 * 800, '\0') + record;
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("SET.TIL")), expected));
  // Into slot 1: the record replaces the author bytes too.
  ASSERT_EQ(Tilset({"put", "SET.TIL", "1", "tile.png", "--scale=3"}, dir).exitCode, 0);
  expected.replace(0, 800, record);
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("SET.TIL")), expected));
  // A set that does not exist yet is made.
  ASSERT_EQ(Tilset({"put", "NEW.TIL", "2", "tile.png", "--scale", "3"}, dir).exitCode, 0);
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("NEW.TIL")), std::string(800, '\0') + record));
}

TEST(TilsetFiles, AReplacedSetKeepsItsLinkAndPermissionsAndLeavesNoTemporaryFile) {
  TempDir dir;
  std::filesystem::create_directory(dir.file("sets"));
  WriteWholeFile(dir.file("sets/REAL.TIL"), SetBytes(2, 1));
  std::filesystem::permissions(dir.file("sets/REAL.TIL"), std::filesystem::perms(0640));
  std::filesystem::create_symlink("sets/REAL.TIL", dir.file("LINK.TIL"));
  WriteWholeFile(dir.file("NEW.TIL"), SampleSet());
  ASSERT_EQ(Tilset({"export", "NEW.TIL", "sheet.png"}, dir).exitCode, 0);
  const auto run = Tilset({"import", "sheet.png", "LINK.TIL"}, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("LINK.TIL")));
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("sets/REAL.TIL")), SampleSet()));
  EXPECT_EQ(std::filesystem::status(dir.file("sets/REAL.TIL")).permissions(), std::filesystem::perms(0640));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("sets")), {}), 1);
}

TEST(TilsetUsage, HelpAndVersion) {
  TempDir dir;
  const auto help = Tilset({"--help"}, dir);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out.rfind("Usage: tilset COMMAND", 0), 0u);
  for (const char* word : {"info", "export", "import", "get", "put", "--columns", "--scale", "--gap", "--nearest"})
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
  const auto version = Tilset({"export", "--version"}, dir);
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out.rfind("tilset (Orvale) ", 0), 0u);
}

}  // namespace
