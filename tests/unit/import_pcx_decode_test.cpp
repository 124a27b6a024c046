// The PCX run-length decoder, on hand-made files small enough to check
// byte by byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "import/pcx_decode.h"
#include "tests/support/plane_memory.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using testsupport::PlaneMemory;

Bytes PcxFile(int bytesPerLine, const Bytes& data) {
  Bytes file(PcxHeaderSize + data.size(), 0);
  std::copy(data.begin(), data.end(), file.begin() + PcxHeaderSize);
  file[0] = 10;  // manufacturer, version, run-length encoding, 1 bit, 4 planes
  file[1] = 5;
  file[2] = 1;
  file[3] = 1;
  file[65] = 4;
  file[66] = static_cast<std::uint8_t>(bytesPerLine & 0xFF);
  file[67] = static_cast<std::uint8_t>(bytesPerLine >> 8);
  return file;
}

Bytes Literals(int count, std::uint8_t value) { return Bytes(static_cast<std::size_t>(count), value); }

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

PlaneMemory Decode(const Bytes& file, int byteColumn = 0, int row = 0, std::uint8_t fill = 0xAA) {
  PlaneMemory memory(fill);
  EXPECT_EQ(memory.decode(file, byteColumn, row), PcxDecoded);
  EXPECT_FALSE(memory.outOfBounds);
  return memory;
}

// Bytes of one plane at a screen row, from a byte column on.
Bytes PlaneBytes(const PlaneMemory& m, int plane, int row, int column, int count) {
  const auto begin = m.planes[plane].begin() + row * PcxScreenBytesPerRow + column;
  return Bytes(begin, begin + count);
}

TEST(PcxDecode, RunsExpandAndZeroRunsVanish) {
  // Bytes per line 8: a line is 32 bytes, 6 of each plane reach the page.
  const Bytes file = PcxFile(8, Join({{0xC5, 0x0F}, {0xC0, 0x77}, {0x01}, Literals(25, 0x02), {0xC1, 0xC3}}));
  const PlaneMemory m = Decode(file);
  EXPECT_EQ(PlaneBytes(m, 0, 0, 0, 7), (Bytes{0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x01, 0xAA}));
  // 6 decoded + 25 literals = 31, and a run of one 0xC3 makes 32: a run is
  // the only way to store a byte of 0xC0 or more.
  EXPECT_EQ(PlaneBytes(m, 3, 0, 0, 6), (Bytes{0x02, 0x02, 0x02, 0x02, 0x02, 0x02}));
  EXPECT_EQ(m.planes[3][7], 0xAA);  // w - 2 bytes only
  EXPECT_EQ(m.writes, 1);
  // The zero run counted nothing: the next line has not started.
  EXPECT_EQ(m.planes[0][PcxScreenBytesPerRow], 0xAA);
}

TEST(PcxDecode, RunCrossingTheEndOfALineContinuesOnTheNext) {
  // Bytes per line 4: lines of 16 bytes, 2 per plane on the page.
  const Bytes file = PcxFile(4, Join({Literals(14, 0x11), {0xC5, 0x33}, Literals(13, 0x44)}));
  const PlaneMemory m = Decode(file);
  EXPECT_EQ(PlaneBytes(m, 0, 0, 0, 2), (Bytes{0x11, 0x11}));
  EXPECT_EQ(PlaneBytes(m, 3, 0, 0, 2), (Bytes{0x11, 0x11}));  // line bytes 12, 13
  // Three of the five 0x33 spilled: the second line begins with them.
  EXPECT_EQ(PlaneBytes(m, 0, 1, 0, 2), (Bytes{0x33, 0x33}));
  EXPECT_EQ(PlaneBytes(m, 1, 1, 0, 2), (Bytes{0x44, 0x44}));
  EXPECT_EQ(PlaneBytes(m, 3, 1, 0, 2), (Bytes{0x44, 0x44}));
}

TEST(PcxDecode, RunsLongerThanANarrowLineFillWholeLines) {
  // Bytes per line 3: a line of 12 bytes, one byte per plane shown. A run
  // of 63 makes five whole lines, each written as soon as it is complete,
  // while more data follows.
  const Bytes file = PcxFile(3, Join({{0xFF, 0x21}, {0xFF, 0x42}, {0x07}}));
  const PlaneMemory m = Decode(file);
  // Row r shows stream bytes 12r, 12r + 3, 12r + 6 and 12r + 9.
  for (int row = 0; row < 10; ++row)
    for (int plane = 0; plane < 4; ++plane)
      EXPECT_EQ(m.planes[plane][row * PcxScreenBytesPerRow], 12 * row + 3 * plane < 63 ? 0x21 : 0x42)
          << "row " << row << " plane " << plane;
  // The literal after the runs starts line 11, which the data leaves
  // incomplete: written as far as it goes.
  EXPECT_EQ(m.planes[0][10 * PcxScreenBytesPerRow], 0x42);
  EXPECT_EQ(m.planes[3][10 * PcxScreenBytesPerRow], 0x00);
  EXPECT_EQ(m.writes, 11);
}

TEST(PcxDecode, DecodingStopsWhereTheBytesRunOut) {
  // Bytes per line 4, lines of 16 bytes. The data ends with a run that
  // completes the second line and fills a whole third one: the bytes have
  // run out with the second line, so the third is not written.
  PlaneMemory m = Decode(PcxFile(4, Join({Literals(16, 0x10), Literals(12, 0x20), {0xD4, 0x30}})));
  EXPECT_EQ(m.writes, 2);
  EXPECT_EQ(PlaneBytes(m, 3, 1, 0, 2), (Bytes{0x30, 0x30}));
  EXPECT_EQ(m.planes[0][2 * PcxScreenBytesPerRow], 0xAA);
  // Nor one the narrow lines of a long run would make (bytes per line 3:
  // the last run completes one line and holds four more).
  m = Decode(PcxFile(3, Join({{0xFF, 0x21}, {0xFF, 0x42}})));
  EXPECT_EQ(m.writes, 6);
  EXPECT_EQ(m.planes[0][5 * PcxScreenBytesPerRow], 0x21);
  EXPECT_EQ(m.planes[3][5 * PcxScreenBytesPerRow], 0x42);
  EXPECT_EQ(m.planes[0][6 * PcxScreenBytesPerRow], 0xAA);
}

TEST(PcxDecode, IncompleteLastLineIsWrittenTrailingRunMarkerIsNot) {
  // Bytes per line 4. 20 bytes: one line, then 4 bytes of a second that
  // is written as far as it goes, the rest of it as 0.
  const Bytes first = Join({Literals(16, 0x10), Literals(4, 0x20)});
  PlaneMemory m = Decode(PcxFile(4, first));
  EXPECT_EQ(PlaneBytes(m, 0, 1, 0, 2), (Bytes{0x20, 0x20}));
  EXPECT_EQ(PlaneBytes(m, 1, 1, 0, 2), (Bytes{0x00, 0x00}));
  EXPECT_EQ(m.writes, 2);

  // The same data ending in a run marker without its value: the second
  // line is not written at all.
  Bytes withMarker = first;
  withMarker.push_back(0xC7);
  m = Decode(PcxFile(4, withMarker));
  EXPECT_EQ(m.writes, 1);
  EXPECT_EQ(m.planes[0][PcxScreenBytesPerRow], 0xAA);

  // A run that ends the data inside the line: what it stored beyond its
  // count does not show.
  m = Decode(PcxFile(4, Join({Literals(16, 0x10), {0xC3, 0x30}})));
  EXPECT_EQ(PlaneBytes(m, 0, 1, 0, 4), (Bytes{0x30, 0x30, 0xAA, 0xAA}));
  EXPECT_EQ(PlaneBytes(m, 1, 1, 0, 2), (Bytes{0x00, 0x00}));
}

TEST(PcxDecode, ScreenWidePictureShows624PixelsAndItsFirst350Lines) {
  // 480 lines of 640 pixels, all colour 15 (every plane byte 0xFF, stored
  // as runs), over a page of colour 0.
  Bytes data;
  for (int line = 0; line < 480; ++line)
    for (int plane = 0; plane < 4; ++plane) data.insert(data.end(), {0xFF, 0xFF, 0xD1, 0xFF});
  const PlaneMemory m = Decode(PcxFile(80, data), 0, 0, 0x00);
  for (int y : {0, 175, 349}) {
    EXPECT_EQ(m.pixel(0, y), 15);
    EXPECT_EQ(m.pixel(623, y), 15);
    EXPECT_EQ(m.pixel(624, y), 0);
    EXPECT_EQ(m.pixel(639, y), 0);
  }
  EXPECT_EQ(m.writes, 350);  // the other 130 lines decoded and dropped
}

TEST(PcxDecode, SmallFilesAndUnusableLineWidthsWriteNothing) {
  for (std::size_t size : {0, 1, 66, 67, 68, 128}) {
    Bytes file = PcxFile(80, {});
    file.resize(size, 0x11);
    PlaneMemory m;
    EXPECT_EQ(m.decode(file), PcxDecoded) << size;
    EXPECT_EQ(m.writes, 0) << size;
  }
  for (int bytesPerLine : {0, 1, 145, 0x8000, 0xFFFF}) {
    PlaneMemory m;
    EXPECT_EQ(m.decode(PcxFile(bytesPerLine, Literals(1000, 0x55))), PcxUnreadable) << bytesPerLine;
    EXPECT_EQ(m.writes, 0) << bytesPerLine;
  }
  // Two bytes per line decode, but no byte of a plane reaches the page.
  PlaneMemory m;
  EXPECT_EQ(m.decode(PcxFile(2, Literals(1000, 0x55))), PcxDecoded);
  EXPECT_EQ(m.writes, 0);
}

TEST(PcxDecode, WidestPictureStaysInsideThePlanes) {
  // 144 bytes per line: each line runs on into the next screen row (the
  // next line then covers it); the last row is cut to end at byte 27,996.
  Bytes data;
  for (int line = 0; line < 400; ++line) {
    const auto value = static_cast<std::uint8_t>(line);
    for (int plane = 0; plane < 4; ++plane) data.insert(data.end(), {0xFF, value, 0xFF, value, 0xD2, value});
  }
  const PlaneMemory m = Decode(PcxFile(144, data), 0, 0, 0xAA);
  EXPECT_EQ(m.planes[0][27920], 349 & 0xFF);
  EXPECT_EQ(m.planes[3][27995], 349 & 0xFF);
  EXPECT_EQ(m.planes[3][27996], 0xAA);
  EXPECT_EQ(m.planes[0][27919], 348 & 0xFF);  // row 348 ends with line 348's 80th byte
}

TEST(PcxDecode, OtherKindsOfPictureAreRefusedSixteenColoursInAnyDressAreNot) {
  struct Case {
    const char* what;
    std::uint8_t bitsPerPixel;
    std::uint8_t planes;
    bool refused;
  };
  const Case cases[] = {
      {"256 colours: 8 bits, 1 plane", 8, 1, true},
      {"true colour: 3 planes of 8 bits", 8, 3, true},
      {"8 bits in 4 planes", 8, 4, true},
      {"24 bits per pixel", 24, 1, true},
      {"16 colours: 4 planes of 1 bit", 1, 4, false},
      // What the header leaves unclear keeps being read as 16 colours.
      {"plane count 0", 1, 0, false},
      {"2 bits per pixel", 2, 1, false},
  };
  for (const Case& c : cases) {
    Bytes file = PcxFile(8, Literals(64, 0x11));
    file[PcxBitsPerPixelOffset] = c.bitsPerPixel;
    file[PcxPlaneCountOffset] = c.planes;
    PlaneMemory m;
    EXPECT_EQ(m.decode(file), c.refused ? PcxUnreadable : PcxDecoded) << c.what;
    EXPECT_EQ(m.writes, c.refused ? 0 : 2) << c.what;
  }
  // Lenient on the fields that never mattered: version, manufacturer,
  // resolution, palette.
  Bytes odd = PcxFile(8, Literals(32, 0x11));
  odd[0] = 0x42, odd[1] = 0, odd[12] = 0xFF, odd[13] = 0xFF, odd[20] = 0x77;
  PlaneMemory m;
  EXPECT_EQ(m.decode(odd), PcxDecoded);
  EXPECT_EQ(m.writes, 1);
}

TEST(PcxDecode, PictureIsPlacedAtItsByteColumnAndRow) {
  const Bytes file = PcxFile(8, Join({Literals(32, 0x01), Literals(32, 0x02)}));
  const PlaneMemory m = Decode(file, 5, 100);
  EXPECT_EQ(PlaneBytes(m, 2, 100, 4, 8), (Bytes{0xAA, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0xAA}));
  EXPECT_EQ(PlaneBytes(m, 2, 101, 5, 6), Bytes(6, 0x02));

  // The last row that fits is cut so the copy ends at byte 27,996.
  Bytes lines;
  for (int line = 0; line < 2; ++line)
    for (int plane = 0; plane < 4; ++plane) lines.insert(lines.end(), {0xFF, 0x0C, 0xD1, 0x0C});
  const PlaneMemory cut = Decode(PcxFile(80, lines), 10, 349);
  EXPECT_EQ(cut.planes[1][27930], 0x0C);
  EXPECT_EQ(cut.planes[1][27995], 0x0C);
  EXPECT_EQ(cut.planes[1][27996], 0xAA);

  // A position above the page loses the lines that fall there.
  const PlaneMemory above = Decode(file, 0, -1);
  EXPECT_EQ(PlaneBytes(above, 0, 0, 0, 6), Bytes(6, 0x02));
}

TEST(PcxDecode, AFileThatIsNoPictureTheImportShowsIsNamed) {
  const Bytes good = PcxFile(80, Literals(400, 0x11));
  Bytes wide = good;
  wide[66] = 0x2C;  // 300 bytes a line
  wide[67] = 0x01;
  Bytes colours256 = good;
  colours256[3] = 8;
  Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  png.resize(600, 0);
  const struct {
    Bytes bytes;
    const char* problem;
  } cases[] = {
      {good, ""},
      {{}, "is empty"},
      {Bytes(3000, 0x41), "is not a PCX picture"},
      {png, "is not a PCX picture"},
      {Bytes(good.begin(), good.begin() + PcxHeaderSize), "is a PCX header with no picture after it"},
      {colours256, "has 256 colours or more; only 16-colour pictures can be imported"},
      {wide, "has lines of 300 bytes, which cannot be imported (at most 144)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PcxFileProblem(c.bytes, static_cast<std::int64_t>(c.bytes.size())), c.problem) << c.bytes.size();
  // Only the head is at hand for a large file; its size still counts.
  EXPECT_EQ(PcxFileProblem(Bytes(good.begin(), good.begin() + PcxHeaderSize + 1), 60000), "");
}

}  // namespace
