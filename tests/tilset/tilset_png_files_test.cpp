// libpng's own test files through import and put: the "crashers" whose
// chunks claim a gigabyte are refused by that claim in a few megabytes,
// and every PngSuite picture (each colour type and depth, plain and
// interlaced) is read to its size and refused with the layouts that would
// fit; a palette index past the palette is refused by its pixel.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/tilset/tilset_fixtures.h"

namespace {

using namespace tilsetfixture;
namespace fs = std::filesystem;

// More than tilset needs for any of these (a few MB, or a few tens under
// the sanitizers), far less than the gigabyte a chunk header claims.
constexpr long MemoryBoundKb = 64 * 1024;

std::vector<fs::path> Fixtures(const std::string& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(std::string(ORVALE_SOURCE_DIR) + "/tests/tilset/fixtures/" + folder))
    if (entry.path().extension() == ".png") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// What import and put of `picture` say; both must refuse it, make and
// change nothing, and stay within the memory bound.
struct Refusals {
  std::string import, put;
};

Refusals RefuseBoth(const TempDir& dir, const fs::path& picture) {
  WriteWholeFile(dir.file("SET.TIL"), SetBytes(3, 1));
  Refusals said;
  for (const bool put : {false, true}) {
    SCOPED_TRACE(put ? "put" : "import");
    const std::vector<std::string> arguments = put ? std::vector<std::string>{"put", "SET.TIL", "2", picture.string()}
                                                   : std::vector<std::string>{"import", picture.string(), "NEW.TIL"};
    const auto run = Tilset(arguments, dir);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_LT(run.peakMemoryKb, MemoryBoundKb);
    const std::string prefix = "tilset: " + picture.string() + ": ";
    EXPECT_EQ(run.err.rfind(prefix, 0), 0u) << run.err;
    (put ? said.put : said.import) = run.err.substr(std::min(prefix.size(), run.err.size()));
  }
  EXPECT_FALSE(fs::exists(dir.file("NEW.TIL")));
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("SET.TIL")), SetBytes(3, 1)));
  return said;
}

TEST(TilsetPngFiles, LibpngCrashersAreRefusedByTheirRealReasonInAFewMegabytes) {
  const auto files = Fixtures("libpng-crashers");
  ASSERT_EQ(files.size(), 23u);
  TempDir dir;
  int hugeChunks = 0;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    const Refusals said = RefuseBoth(dir, file);
    const std::string name = file.stem().string();
    // huge_XXXX_chunk.png and huge_juNK...: one chunk claims 1 GB in a
    // 57-byte file. Pixel data may be that large; that file is cut short.
    if (name.rfind("huge_", 0) != 0 || name == "huge_IDAT") continue;
    ++hugeChunks;
    const std::string type = name.substr(5, 4);
    EXPECT_EQ(said.import, "a chunk of 1 GB is too large (" + type + ")\n");
    EXPECT_EQ(said.put, said.import);
  }
  EXPECT_EQ(hugeChunks, 18);
}

TEST(TilsetPngFiles, EveryPngSuitePictureIsReadToItsSizeAndRefusedForIt) {
  const auto files = Fixtures("pngsuite");
  ASSERT_EQ(files.size(), 60u);
  TempDir dir;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    const Refusals said = RefuseBoth(dir, file);
    // All are 32x32: neither a sheet nor a tile at any scale.
    EXPECT_EQ(said.import,
              "the picture is 32x32 pixels; a sheet of 7 columns at scale 1 with gap 0 is 280 pixels wide and 40, 80, "
              "120, 160, 200, or 240 pixels high\n");
    EXPECT_EQ(said.put, "the picture is 32x32 pixels; a tile at scale 1 is 40 pixels wide and 40 pixels high\n");
  }
}

// An indexed picture `width` pixels wide and 40 high whose palette has 16
// colours, all pixels index 0 but one: index 200 at (x, 3).
std::string SheetWithIndex(int width, int x, const TempDir& dir) {
  const auto made = Python(R"(
import struct, sys, zlib
width, x = int(sys.argv[1]), int(sys.argv[2])
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
rows = b"".join(b"\0" + bytes(200 if (y, c) == (3, x) else 0 for c in range(width)) for y in range(40))
sys.stdout.buffer.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, 40, 8, 3, 0, 0, 0))
                        + chunk(b"PLTE", bytes(48)) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
)",
                           {std::to_string(width), std::to_string(x)}, dir);
  return made.out;
}

TEST(TilsetPngFiles, APaletteIndexPastThePaletteIsRefusedByItsPixel) {
  TempDir dir;
  WriteWholeFile(dir.file("sheet.png"), SheetWithIndex(280, 45, dir));
  WriteWholeFile(dir.file("gap.png"), SheetWithIndex(286, 40, dir));  // 7 columns with gap 1
  WriteWholeFile(dir.file("tile.png"), SheetWithIndex(40, 39, dir));
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"import", "sheet.png", "NEW.TIL"},
       "tilset: sheet.png: pixel (45, 3) (tile 2 at (5, 3)) has colour index 200, past the end of the picture's "
       "palette of 16 colours\n"},
      {{"import", "gap.png", "NEW.TIL", "--gap", "1", "--nearest"},
       "tilset: gap.png: pixel (40, 3) (in a gap) has colour index 200, past the end of the picture's palette of 16 "
       "colours\n"},
      {{"put", "SET.TIL", "1", "tile.png", "--nearest"},
       "tilset: tile.png: pixel (39, 3) has colour index 200, past the end of the picture's palette of 16 colours\n"},
  };
  WriteWholeFile(dir.file("SET.TIL"), SetBytes(1, 1));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments[1]);
    const auto run = Tilset(c.arguments, dir);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, c.message);
  }
  EXPECT_FALSE(fs::exists(dir.file("NEW.TIL")));
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("SET.TIL")), SetBytes(1, 1)));
}

}  // namespace
