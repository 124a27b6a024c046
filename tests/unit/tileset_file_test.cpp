// The tile set file byte for byte: packing, the tile count, the author line,
// the extension rule, tile numbers, and the reads and writes of set files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "tests/support/run_program.h"
#include "tests/support/tileset_fixtures.h"
#include "tileset/set_file.h"
#include "tileset/tile_number.h"

namespace {

using testsupport::ReadWholeFile;
using testsupport::TempDir;
using testsupport::WriteWholeFile;
using tilesetfixture::SameBytes;

// A record whose every byte says where it is: tile `tag`, byte i.
std::string TaggedRecord(int tag) {
  std::string record(TileRecordSize, '\0');
  for (int i = 0; i < TileRecordSize; ++i) record[i] = static_cast<char>((tag * 37 + i * 13) & 0xFF);
  return record;
}

std::string TaggedSet(int records) {
  std::string bytes;
  for (int k = 1; k <= records; ++k) bytes += TaggedRecord(k);
  return bytes;
}

TileRecord ToRecord(const std::string& bytes) {
  TileRecord record{};
  std::copy_n(bytes.begin(), TileRecordSize, record.begin());
  return record;
}

std::string FromRecord(const TileRecord& record) { return std::string(record.begin(), record.end()); }

TEST(TileSetPacking, LeftPixelOfEachPairIsTheHighNibbleRowsTopFirst) {
  std::vector<std::uint8_t> pixels(40 * 40, 0);
  auto at = [&](int c, int r) -> std::uint8_t& { return pixels[r * 40 + c]; };
  at(0, 0) = 0xA;
  at(1, 0) = 0x5;
  at(38, 0) = 0x1;
  at(39, 0) = 0xF;
  at(2, 1) = 0xC;
  at(39, 39) = 0x7;
  const TileRecord record = PackTile(pixels.data(), 40);
  EXPECT_EQ(record[0], 0xA5);
  EXPECT_EQ(record[19], 0x1F);
  EXPECT_EQ(record[21], 0xC0);  // row 1 starts at byte 20; columns 2, 3
  EXPECT_EQ(record[799], 0x07);
  EXPECT_EQ(std::count(record.begin(), record.end(), 0), 800 - 4);
}

TEST(TileSetPacking, UnpackingGivesBackEveryPixelAtAnyStride) {
  std::vector<std::uint8_t> pixels(40 * 64, 0);
  for (int r = 0; r < 40; ++r)
    for (int c = 0; c < 40; ++c) pixels[r * 64 + c] = static_cast<std::uint8_t>((c * 7 + r * 3) % 16);
  const TileRecord record = PackTile(pixels.data(), 64);
  std::vector<std::uint8_t> back(40 * 50, 0xEE);
  UnpackTile(record.data(), back.data(), 50);
  for (int r = 0; r < 40; ++r)
    for (int c = 0; c < 40; ++c) ASSERT_EQ(back[r * 50 + c], pixels[r * 64 + c]) << c << "," << r;
  EXPECT_EQ(back[40], 0xEE);  // nothing written past column 39
}

TEST(TileSetFormat, TileCountIsWholeRecordsAtMost42) {
  const struct {
    std::int64_t size;
    int count;
  } cases[] = {{0, 0}, {799, 0}, {800, 1}, {1000, 1}, {1599, 1}, {4000, 5}, {33599, 41}, {33600, 42}, {40000, 42}};
  for (const auto& c : cases) EXPECT_EQ(TileCountForSize(c.size), c.count) << c.size;
}

TEST(TileSetFormat, SetExtensionIsAddedOnlyToNamesWithoutAnyDot) {
  const struct {
    const char* name;
    const char* result;
  } cases[] = {{"TILES", "TILES.TIL"},   {"TILES.DAT", "TILES.DAT"},     {"SET1.", "SET1."},
               {"..\\SET1", "..\\SET1"}, {"SUB.D\\NAME", "SUB.D\\NAME"}, {"C:\\SETS\\A", "C:\\SETS\\A.TIL"},
               {"tiles", "tiles.TIL"}};
  for (const auto& c : cases) EXPECT_EQ(AppendSetExtension(c.name), c.result) << c.name;
}

TEST(TileSetFormat, AuthorLineIsTheLeadingPrintableBytesOfTheField) {
  auto field = [](std::string bytes) {
    bytes.resize(AuthorFieldSize, '\0');
    return bytes;
  };
  const struct {
    std::string bytes;
    std::string text;
  } cases[] = {
      {field("ABC"), "ABC"},
      {field("Hello"), "Hello"},
      {"ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOPQRSTU"},  // 21, no terminator
      {field("\x7F"
             "ABC"),
       ""},
      {field(std::string(1, '\0') + "ABC"), ""},
      {field("\x1F"
             "ABC"),
       ""},
      {field("AB\x1F"
             "CD"),
       "AB"},
      {field("~ }"), "~ }"},
      // Pixel pairs: colours 4,1 and 4,2 are the bytes 41h and 42h.
      {field("\x41\x42\x07\x77"), "AB"},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(c.bytes.size(), 21u);
    EXPECT_EQ(DecodeAuthorLine(reinterpret_cast<const std::uint8_t*>(c.bytes.data())), c.text);
  }
}

TEST(TileSetFormat, AuthorLineIsStoredBareAndPaddedWithZeroBytes) {
  const struct {
    std::string text;
    std::string bytes;
  } cases[] = {
      {"", std::string(21, '\0')},
      {"ABC", "ABC" + std::string(18, '\0')},
      {"Orval", "Orval" + std::string(16, '\0')},
      {"ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOPQRSTU"},
  };
  for (const auto& c : cases) {
    std::uint8_t field[AuthorFieldSize + 1];
    std::fill(std::begin(field), std::end(field), 0xEE);
    EncodeAuthorLine(c.text, field);
    EXPECT_EQ(std::string(field, field + AuthorFieldSize), c.bytes) << c.text;
    EXPECT_EQ(field[AuthorFieldSize], 0xEE);  // byte 21 belongs to the tile
    EXPECT_EQ(DecodeAuthorLine(field), c.text);
  }
}

TEST(TileNumbers, ParsedLikeTheDialogsReadThem) {
  const struct {
    const char* text;
    int value;
  } cases[] = {{"7", 7},        {" 5", 5},      {"5 ", 5},       {"  12  ", 12},  {"", 0},       {"  ", 0},
               {"0", 0},        {"43", 43},     {"-3", -3},      {"-", 0},        {"x", -32767}, {"1x", -32767},
               {"1 2", -32767}, {"+4", -32767}, {"70000", 4464}, {"\x1b", -32767}};
  for (const auto& c : cases) EXPECT_EQ(ParseTileNumber(c.text), c.value) << '"' << c.text << '"';
}

class SetFileTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return dir_.file(name); }
  TempDir dir_;
};

TEST_F(SetFileTest, ReaderTakesWholeRecordsOfTheFirst33600Bytes) {
  const struct {
    int size;
    int tiles;
  } cases[] = {{0, 0}, {799, 0}, {1000, 1}, {33600, 42}, {40000, 42}};
  for (const auto& c : cases) {
    std::string bytes = TaggedSet(50).substr(0, c.size);
    WriteWholeFile(Path("SET.TIL"), bytes);
    int count = -1;
    ASSERT_EQ(MeasureSetFile(Path("SET.TIL"), count), 0);
    EXPECT_EQ(count, c.tiles) << c.size;
    SetFileImage image;
    ASSERT_EQ(ReadSetBlock(Path("SET.TIL"), count, image), 0);
    EXPECT_EQ(image.tileCount, c.tiles);
    ASSERT_EQ(image.block.size(), 33600u);
    // The block holds the file's first bytes (never more than 33,600), then
    // zeros; the author field is taken out of tile 1.
    std::string expected = bytes.substr(0, 33600);
    expected.resize(33600, '\0');
    std::string author(21, '\0');
    if (c.tiles >= 1) {
      author = expected.substr(0, 21);
      std::fill_n(expected.begin(), 21, '\0');
    }
    EXPECT_TRUE(SameBytes(std::string(image.block.begin(), image.block.end()), expected)) << c.size;
    EXPECT_EQ(std::string(image.authorField.begin(), image.authorField.end()), author);
  }
}

TEST_F(SetFileTest, ReaderSplitsTheAuthorLineFromTileOne) {
  std::string bytes = TaggedSet(2);
  bytes.replace(0, 21, "Tilemaker" + std::string(12, '\0'));
  WriteWholeFile(Path("A.TIL"), bytes);
  SetFileImage image;
  ASSERT_EQ(ReadSetBlock(Path("A.TIL"), 2, image), 0);
  EXPECT_EQ(DecodeAuthorLine(image.authorField.data()), "Tilemaker");
  EXPECT_TRUE(std::all_of(image.block.begin(), image.block.begin() + 21, [](auto b) { return b == 0; }));
  EXPECT_TRUE(SameBytes(std::string(image.block.begin() + 21, image.block.begin() + 1600), bytes.substr(21)));
}

TEST_F(SetFileTest, MissingFileReportsFileNotFound) {
  int count = 0;
  EXPECT_EQ(MeasureSetFile(Path("NONE.TIL"), count), dos::ErrFileNotFound);
  SetFileImage image;
  EXPECT_EQ(ReadSetBlock(Path("NONE.TIL"), 0, image), dos::ErrFileNotFound);
}

TEST_F(SetFileTest, WritingPastTheEndGrowsTheFileAndKeepsEarlierRecords) {
  const std::string original = TaggedSet(2);
  WriteWholeFile(Path("SET.TIL"), original);
  const std::string tile = TaggedRecord(99);
  dos::File file;
  ASSERT_EQ(dos::Open(Path("SET.TIL"), dos::Access::ReadWrite, file), 0);
  ASSERT_EQ(WriteTileRecord(file, 5, ToRecord(tile)), 0);
  ASSERT_EQ(dos::Close(file), 0);
  const std::string after = ReadWholeFile(Path("SET.TIL"));
  ASSERT_EQ(after.size(), 4000u);
  EXPECT_TRUE(SameBytes(after.substr(0, 1600), original));
  EXPECT_TRUE(SameBytes(after.substr(3200), tile));
}

TEST_F(SetFileTest, WritingIntoATrailingPartRecordKeepsTheRecordGrid) {
  // 1,000 bytes: one record and 200 bytes the reader ignores. Tile 2 still
  // goes to byte 800.
  const std::string original = TaggedSet(2).substr(0, 1000);
  WriteWholeFile(Path("SET.TIL"), original);
  dos::File file;
  ASSERT_EQ(dos::Open(Path("SET.TIL"), dos::Access::ReadWrite, file), 0);
  ASSERT_EQ(WriteTileRecord(file, 2, ToRecord(TaggedRecord(7))), 0);
  ASSERT_EQ(dos::Close(file), 0);
  const std::string after = ReadWholeFile(Path("SET.TIL"));
  EXPECT_TRUE(SameBytes(after, original.substr(0, 800) + TaggedRecord(7)));
}

TEST_F(SetFileTest, SwapWritesBothRecordsAndNothingElse) {
  const std::string original = TaggedSet(4);
  const struct { int first, second; } cases[] = {{1, 3}, {3, 1}, {2, 2}, {4, 6}};
  for (const auto& c : cases) {
    WriteWholeFile(Path("SET.TIL"), original);
    dos::File file;
    ASSERT_EQ(dos::Open(Path("SET.TIL"), dos::Access::ReadWrite, file), 0);
    ASSERT_EQ(WriteTwoTileRecords(file, c.first, ToRecord(TaggedRecord(50)), c.second, ToRecord(TaggedRecord(60))), 0);
    ASSERT_EQ(dos::Close(file), 0);
    std::string expected = original;
    expected.resize(std::max<std::size_t>(original.size(), 800u * std::max(c.first, c.second)), '\0');
    expected.replace(800 * (c.second - 1), 800, TaggedRecord(60));
    if (c.first != c.second) expected.replace(800 * (c.first - 1), 800, TaggedRecord(50));
    EXPECT_TRUE(SameBytes(ReadWholeFile(Path("SET.TIL")), expected)) << c.first << "," << c.second;
  }
}

TEST_F(SetFileTest, ReadingOneRecordTellsWhetherTheFileHoldsAllOfIt) {
  WriteWholeFile(Path("SET.TIL"), TaggedSet(3).substr(0, 2000));
  TileRecord record{};
  bool whole = false;
  ASSERT_EQ(ReadTileRecord(Path("SET.TIL"), 2, record, whole), 0);
  EXPECT_TRUE(whole);
  EXPECT_TRUE(SameBytes(FromRecord(record), TaggedRecord(2)));
  ASSERT_EQ(ReadTileRecord(Path("SET.TIL"), 3, record, whole), 0);
  EXPECT_FALSE(whole);
  ASSERT_EQ(ReadTileRecord(Path("SET.TIL"), 9, record, whole), 0);
  EXPECT_FALSE(whole);
}

}  // namespace
