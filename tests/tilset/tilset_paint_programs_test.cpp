// Sheets as a pixel artist's tools save them again: optipng's optimised and
// interlaced forms, GIMP's indexed and RGB saves, plain and interlaced, and
// enlargements, sharp (read exactly) or smoothed (read with --nearest from
// each block's centre, all but a handful of pixels right).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/tilset/tilset_fixtures.h"

namespace {

using namespace tilsetfixture;
namespace fs = std::filesystem;

// A full set in the default layout, and eight tiles with gaps and empty
// cells (a 17th, transparent palette entry).
struct SheetCase {
  const char* what;
  std::string bytes;
  Layout layout;
};

std::vector<SheetCase> Sheets() { return {{"full", SampleSet(), {}}, {"spaced", SetBytes(8, 3), {5, 1, 2}}}; }

// Exports each sheet case as "NAME.png" in `dir`.
void ExportSheets(const TempDir& dir) {
  for (const SheetCase& sheet : Sheets()) {
    WriteWholeFile(dir.file(std::string(sheet.what) + ".TIL"), sheet.bytes);
    const auto run = Tilset(With({"export", std::string(sheet.what) + ".TIL", std::string(sheet.what) + ".png"},
                                 LayoutOptions(sheet.layout)),
                            dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }
}

// Imports `picture` made from `sheet` and expects the set back exactly.
void ExpectReadsBack(const TempDir& dir, const SheetCase& sheet, const std::string& picture) {
  SCOPED_TRACE(picture);
  ASSERT_TRUE(fs::exists(dir.file(picture)));
  const auto run = Tilset(With({"import", picture, "BACK.TIL"}, LayoutOptions(sheet.layout)), dir);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("BACK.TIL")), sheet.bytes));
}

TEST(TilsetPaintPrograms, OptipngSavesReadBack) {
  if (!fs::exists("/usr/bin/optipng")) GTEST_SKIP() << "optipng is not installed";
  TempDir dir;
  ExportSheets(dir);
  const std::vector<std::string> forms[] = {{}, {"-o7"}, {"-i1"}, {"-o7", "-i1"}};
  for (const SheetCase& sheet : Sheets()) {
    for (const auto& form : forms) {
      std::string name = std::string(sheet.what) + "-optipng";
      for (const auto& option : form) name += option;
      name += ".png";
      RunOptions options;
      options.workingDirectory = dir.path();
      const auto made = RunProgram(
          "/usr/bin/optipng", With(With({"-quiet"}, form), {"-out", name, sheet.what + std::string(".png")}), options);
      ASSERT_EQ(made.exitCode, 0) << made.err;
      ExpectReadsBack(dir, sheet, name);
    }
  }
}

TEST(TilsetPaintPrograms, GimpSavesReadBack) {
  const std::string gimp = "/usr/bin/gimp-console-2.10";
  if (!fs::exists(gimp)) GTEST_SKIP() << "GIMP (gimp-console-2.10) is not installed";
  TempDir dir;
  ExportSheets(dir);
  // One GIMP run saves each sheet four ways: indexed and RGB, each plain
  // and interlaced.
  RunOptions options;
  options.workingDirectory = dir.path();
  fs::create_directories(TILSET_TEST_GIMP_HOME);
  options.environment = {std::string("HOME=") + TILSET_TEST_GIMP_HOME};
  options.timeoutSeconds = 300;
  const auto run = RunProgram(
      gimp, {"-i", "-d", "-f", "-b", ReadWholeFile(std::string(ORVALE_SOURCE_DIR) + "/tests/tilset/gimp_saves.scm")},
      options);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const SheetCase& sheet : Sheets())
    for (const char* form : {"indexed", "indexed-interlaced", "rgb", "rgb-interlaced"})
      ExpectReadsBack(dir, sheet, std::string(sheet.what) + "-gimp-" + form + ".png");
}

// Sheet pixels of `got` that differ from `expected` (both whole records).
int WrongPixels(const std::string& got, const std::string& expected) {
  int wrong = 0;
  for (std::size_t i = 0; i < std::min(got.size(), expected.size()); ++i) {
    const int a = static_cast<unsigned char>(got[i]), b = static_cast<unsigned char>(expected[i]);
    wrong += ((a >> 4) != (b >> 4)) + ((a & 15) != (b & 15));
  }
  return wrong;
}

TEST(TilsetPaintPrograms, EnlargementsReadExactlyWhenSharpAndWithNearestWhenSmoothed) {
  TempDir dir;
  ExportSheets(dir);
  for (const SheetCase& sheet : Sheets()) {
    SCOPED_TRACE(sheet.what);
    const std::string name = sheet.what;
    ASSERT_EQ(Convert({name + ".png", "-filter", "point", "-resize", "400%", name + "-sharp.png"}, dir).exitCode, 0);
    ASSERT_EQ(Convert({name + ".png", "-resize", "400%", name + "-smooth.png"}, dir).exitCode, 0);
    const Layout enlarged{sheet.layout.columns, 4, sheet.layout.gap * 4};

    const auto sharp = Tilset(With({"import", name + "-sharp.png", "SHARP.TIL"}, LayoutOptions(enlarged)), dir);
    EXPECT_EQ(sharp.exitCode, 0) << sharp.err;
    EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("SHARP.TIL")), sheet.bytes));

    // Smoothing leaves few blocks of one colour; without --nearest the
    // first pixel off the tile colours is named.
    const auto exact = Tilset(With({"import", name + "-smooth.png", "SMOOTH.TIL"}, LayoutOptions(enlarged)), dir);
    EXPECT_EQ(exact.exitCode, 1);
    EXPECT_NE(exact.err.find(", not one of the 16 tile colours"), std::string::npos) << exact.err;
    const auto nearest =
        Tilset(With({"import", name + "-smooth.png", "SMOOTH.TIL", "--nearest"}, LayoutOptions(enlarged)), dir);
    ASSERT_EQ(nearest.exitCode, 0) << nearest.err;
    const std::string blocks = std::to_string(sheet.bytes.size() * 2);
    EXPECT_NE(nearest.err.find(" pixels changed to the nearest tile colour; "), std::string::npos) << nearest.err;
    EXPECT_NE(nearest.err.find(" of the " + blocks +
                               " 4x4 blocks were not of one colour and took the tile colour "
                               "nearest to their centre\n"),
              std::string::npos)
        << nearest.err;
    // Every tile, and all but a handful of pixels (ringing makes exactness
    // impossible in general): one in a thousand at most.
    const std::string back = ReadWholeFile(dir.file("SMOOTH.TIL"));
    ASSERT_EQ(back.size(), sheet.bytes.size());
    EXPECT_LE(WrongPixels(back, sheet.bytes), static_cast<int>(sheet.bytes.size() * 2 / 1000));
  }
}

TEST(TilsetPaintPrograms, ABlockOfTwoTileColoursIsNamedWithoutNearest) {
  TempDir dir;
  ExportSheets(dir);
  ASSERT_EQ(Convert({"full.png", "-filter", "point", "-resize", "400%", "sharp.png"}, dir).exitCode, 0);
  // Pixel (47, 13) is in tile 1's block (11, 3); it takes another tile
  // colour than the rest of its block.
  const auto edited = Python(R"(
from PIL import Image
image = Image.open("sharp.png").convert("RGB")
image.putpixel((47, 13), (0, 0, 0) if image.getpixel((47, 13)) != (0, 0, 0) else (255, 255, 255))
image.save("edited.png")
)",
                             {}, dir);
  ASSERT_EQ(edited.exitCode, 0) << edited.err;
  const auto run = Tilset({"import", "edited.png", "BACK.TIL", "--scale", "4"}, dir);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err,
            "tilset: edited.png: pixel (47, 13) (tile 1 at (11, 3)) differs from the rest of its 4x4 block (scale 4; "
            "--nearest takes the colour nearest to the block's centre)\n");
  // With --nearest, the block's centre (pixels 45..46, 13..14) decides.
  const auto mapped = Tilset({"import", "edited.png", "BACK.TIL", "--scale", "4", "--nearest"}, dir);
  EXPECT_EQ(mapped.exitCode, 0);
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("BACK.TIL")), SampleSet()));
}

}  // namespace
