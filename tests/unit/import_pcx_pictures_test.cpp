// The PCX decoder on pictures written by netpbm's ppmtopcx (from icons of
// a Debian package, made at test time by scripts/make_test_pictures.sh),
// checked pixel by pixel against the same files decoded by pcxtoppm.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "editor/colours.h"
#include "import/pcx_decode.h"
#include "tests/support/plane_memory.h"
#include "tests/support/run_program.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using testsupport::PlaneMemory;

constexpr std::uint8_t Untouched = 0x5A;  // planes' start: colours 0 and 15 in pairs

struct Rgb {
  int width = 0;
  int height = 0;
  Bytes pixels;  // 3 bytes per pixel
};

// A binary PPM as pcxtoppm writes it (maxval 255, no comments).
Rgb ReadPpm(const std::string& bytes) {
  Rgb image;
  int maxval = 0;
  int consumed = 0;
  if (std::sscanf(bytes.c_str(), "P6 %d %d %d%n", &image.width, &image.height, &maxval, &consumed) != 3 ||
      maxval != 255)
    return {};
  const std::size_t start = static_cast<std::size_t>(consumed) + 1;
  image.pixels.assign(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end());
  if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 3) return {};
  return image;
}

Bytes AsBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

int Word(const Bytes& file, int offset) { return file[offset] | file[offset + 1] << 8; }

// Runs a shell command with $1 = the source directory, $2 = `directory`.
void Shell(const std::string& command, const std::string& directory) {
  const auto result =
      testsupport::RunProgram("/bin/bash", {"-c", "set -e; " + command, "shell", ORVALE_SOURCE_DIR, directory});
  ASSERT_EQ(result.exitCode, 0) << command << "\n" << result.err;
}

// Decodes `name`.pcx of `directory` (at most the reader's 65,520 bytes of
// it) and compares every pixel the reader shows with pcxtoppm's picture
// `name`.ppm, through the file's own 16-colour palette. Pixels the reader
// does not write must keep the page's contents. Returns the rows shown.
int CompareWithPcxtoppm(const testsupport::TempDir& directory, const std::string& name) {
  const Bytes whole = AsBytes(testsupport::ReadWholeFile(directory.file(name + ".pcx")));
  const Rgb reference = ReadPpm(testsupport::ReadWholeFile(directory.file(name + ".ppm")));
  EXPECT_GT(reference.width, 0) << name;
  if (reference.width == 0 || whole.size() < PcxHeaderSize) return 0;
  EXPECT_EQ(whole[3], 1) << name;   // 1 bit per pixel
  EXPECT_EQ(whole[65], 4) << name;  // 4 planes
  EXPECT_EQ(Word(whole, 8) - Word(whole, 4) + 1, reference.width) << name;

  const std::span<const std::uint8_t> image(whole.data(), std::min(whole.size(), PcxFileImageSize));
  PlaneMemory page(Untouched);
  EXPECT_EQ(page.decode(image), PcxDecoded);
  EXPECT_FALSE(page.outOfBounds);

  // Shown: w - 2 bytes per plane of each line, the first 350 lines, and of
  // a cut file only the lines it holds whole.
  const int bytesPerLine = Word(whole, 66);
  const int writtenWidth = std::min((bytesPerLine - 2) * 8, 640);
  const int shownWidth = std::min(reference.width, writtenWidth);
  const int linesWritten = page.writes;
  const int wholeLines = whole.size() <= PcxFileImageSize ? linesWritten : linesWritten - 1;
  const int shownHeight = std::min({reference.height, wholeLines, 350});

  const PlaneMemory untouched(Untouched);
  int mismatches = 0;
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) {
      const int colour = page.pixel(x, y);
      if (x < shownWidth && y < shownHeight) {
        const std::uint8_t* want = &reference.pixels[(static_cast<std::size_t>(y) * reference.width + x) * 3];
        const std::uint8_t* got = &whole[16 + colour * 3];
        if (!std::equal(want, want + 3, got) && ++mismatches <= 5)
          ADD_FAILURE() << name << ": pixel (" << x << ", " << y << ") colour " << colour;
      } else if (y >= linesWritten || x >= writtenWidth) {
        if (colour != untouched.pixel(x, y) && ++mismatches <= 5)
          ADD_FAILURE() << name << ": pixel (" << x << ", " << y << ") was written";
      }
    }
  }
  EXPECT_EQ(mismatches, 0) << name;
  return shownHeight;
}

TEST(PcxPictures, DecodedAsPcxtoppmDecodesThem) {
  testsupport::TempDir directory;
  ASSERT_NO_FATAL_FAILURE(
      Shell("bash \"$1/scripts/make_test_pictures.sh\" \"$2\";"
            " for f in \"$2\"/*.pcx; do pcxtoppm \"$f\" > \"${f%.pcx}.ppm\"; done",
            directory.path()));
  // Rows shown; 0 for the long file, whose rows depend on where its
  // 65,520th byte falls.
  const struct {
    const char* name;
    int rows;
  } pictures[] = {
      {"pic640x350", 350},  // 624 of 640 columns
      {"pic640x480", 350},  // the first 350 of 480 lines
      {"pic320x200", 200},  // 40 bytes per line: 304 of 320 columns
      {"long640x350", 0},   // dithered, 92 KB: only the first 65,520 bytes
  };
  for (const auto& picture : pictures) {
    const int rows = CompareWithPcxtoppm(directory, picture.name);
    if (picture.rows > 0) {
      EXPECT_EQ(rows, picture.rows) << picture.name;
    } else {
      EXPECT_GT(rows, 100) << picture.name;
      EXPECT_LT(rows, 349) << picture.name;
    }
  }
}

TEST(PcxPictures, SampleKeepsTheEditorsColourIndices) {
  testsupport::TempDir directory;
  ASSERT_NO_FATAL_FAILURE(Shell(
      "cp \"$1/data/SAMPLE.PCX\" \"$2/sample.pcx\"; pcxtoppm \"$2/sample.pcx\" > \"$2/sample.ppm\"", directory.path()));
  const Bytes sample = AsBytes(testsupport::ReadWholeFile(directory.file("sample.pcx")));
  ASSERT_GE(sample.size(), 128u);
  EXPECT_LE(sample.size(), PcxFileImageSize);
  EXPECT_EQ(Word(sample, 66), 80);
  EXPECT_EQ(Word(sample, 8) - Word(sample, 4) + 1, 640);
  EXPECT_EQ(Word(sample, 10) - Word(sample, 6) + 1, 350);
  // Index i of the picture is shown through the editor's palette register
  // i; the file's palette must be that palette in the same order.
  for (int i = 0; i < 16; ++i) {
    const int ega = PaletteTable[i];
    const int red = (ega & 4 ? 0xAA : 0) + (ega & 32 ? 0x55 : 0);
    const int green = (ega & 2 ? 0xAA : 0) + (ega & 16 ? 0x55 : 0);
    const int blue = (ega & 1 ? 0xAA : 0) + (ega & 8 ? 0x55 : 0);
    EXPECT_EQ(sample[16 + 3 * i], red) << i;
    EXPECT_EQ(sample[17 + 3 * i], green) << i;
    EXPECT_EQ(sample[18 + 3 * i], blue) << i;
  }
  EXPECT_EQ(CompareWithPcxtoppm(directory, "sample"), 350);
}

}  // namespace
