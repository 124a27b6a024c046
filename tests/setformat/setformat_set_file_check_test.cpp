// What can never be a tile set, and that real sets, whatever their
// pixels or author line, always can.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "setformat/author_line.h"
#include "setformat/set_file_check.h"
#include "setformat/tile_record.h"

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string Problem(const std::vector<std::uint8_t>& bytes) {
  return SetFileProblem(bytes, static_cast<std::int64_t>(bytes.size()));
}

std::vector<std::uint8_t> SolidSet(int tiles, std::uint8_t pairOfPixels) {
  return std::vector<std::uint8_t>(static_cast<std::size_t>(tiles) * TileRecordSize, pairOfPixels);
}

TEST(SetFileCheck, WhatCanNeverBeATileSetIsNamed) {
  std::string notes;
  while (notes.size() < 2000) notes += "Tiles to draw next: a door, two windows and a well.\r\n";
  std::vector<std::uint8_t> png = Bytes("\x89PNG\r\n\x1a\n");
  png.resize(3000, 0);
  std::vector<std::uint8_t> pcx = {0x0A, 5, 1, 4};
  pcx.resize(39652, 0x11);
  std::vector<std::uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE0};
  jpeg.resize(900, 0);
  std::vector<std::uint8_t> gif = Bytes("GIF89a");
  gif.resize(1600, 0);
  const struct {
    std::vector<std::uint8_t> bytes;
    std::string problem;
  } cases[] = {
      {{}, "is empty"},
      {Bytes(notes), "is text, not a tile set"},
      {Bytes("This is not a tile set, only some words.\n"), "is text, not a tile set"},
      {png, "is a PNG picture, not a tile set"},
      {pcx, "is a PCX picture, not a tile set"},
      {jpeg, "is a JPEG picture, not a tile set"},
      {gif, "is a GIF picture, not a tile set"},
      {SolidSet(1, 0x00), ""},
      {std::vector<std::uint8_t>(799, 0x42), "holds no whole tile (799 bytes)"},
  };
  for (const auto& c : cases) EXPECT_EQ(Problem(c.bytes), c.problem) << c.bytes.size() << " bytes";
}

TEST(SetFileCheck, RealSetsPassWhateverTheirPixelsAndAuthorLine) {
  // Every solid colour pair, as a one-tile set and as a whole one, and
  // with an author line that reads like the start of a picture or text.
  for (int pair = 0; pair < 256; ++pair) {
    for (int tiles : {1, MaxTiles}) {
      std::vector<std::uint8_t> set = SolidSet(tiles, static_cast<std::uint8_t>(pair));
      EXPECT_EQ(Problem(set), "") << "pixels " << pair;
      for (const char* author : {"GIF master", "BM drawings 1994", "PCX by Hand"}) {
        EncodeAuthorLine(author, set.data());
        EXPECT_EQ(Problem(set), "") << author << " over pixels " << pair;
      }
    }
  }
  // A set of some tiles and a trailing part record is still a set: the
  // part is ignored when it is read.
  EXPECT_EQ(Problem(SolidSet(2, 0x3C)), "");
  std::vector<std::uint8_t> withPart = SolidSet(2, 0x3C);
  withPart.resize(1900, 0);
  EXPECT_EQ(Problem(withPart), "");
  // Only the head is looked at, but the size says whether a tile fits.
  EXPECT_EQ(SetFileProblem(std::vector<std::uint8_t>(100, 0x12), 33600), "");
  std::ifstream sample(ORVALE_SAMPLE_SET, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(sample), {}};
  ASSERT_EQ(bytes.size(), static_cast<std::size_t>(FullSetSize));
  EXPECT_EQ(Problem(bytes), "");
}

}  // namespace
