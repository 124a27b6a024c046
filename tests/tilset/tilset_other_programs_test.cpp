// Sheets written by other programs read back exactly (ImageMagick, Pillow,
// optipng and GIMP; indexed, RGB with a colour key, RGBA, grey, 16-bit,
// interlaced), enlargements sharp or smoothed, tilset's own PNG files read
// by netpbm pixel for pixel, colours that are not tile colours refused or
// mapped with --nearest, and every kind of bad input or usage refused with
// its message and exit status.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/tilset/tilset_fixtures.h"

namespace {

using namespace tilsetfixture;

// Writes the sheet `source` again as `form` with Pillow.
constexpr const char* PillowRewrite = R"(
import sys
from PIL import Image
form, source, target = sys.argv[1:4]
image = Image.open(source)
if form == "P":
    image.save(target)
elif form == "P-own-palette":
    # Built anew: an indexed picture listing the colours in an order of its
    # own, any transparent one marked as such.
    rgba = image.convert("RGBA")
    colours = sorted(set(rgba.getdata()), reverse=True)
    index = {c: i for i, c in enumerate(colours)}
    out = Image.new("P", rgba.size)
    out.putpalette([v for c in colours for v in c[:3]])
    out.putdata([index[p] for p in rgba.getdata()])
    clear = [i for i, c in enumerate(colours) if c[3] == 0]
    if clear:
        out.save(target, transparency=clear[0])
    else:
        out.save(target)
else:
    image.convert(form).save(target)
)";

// A set drawn only in black, dark grey, light grey and white, so that a
// grey picture can hold it.
std::string GreySet() {
  const int greys[4] = {0, 8, 7, 15};
  std::string bytes(3 * 800, '\0');
  for (int i = 0; i < 3 * 800; ++i)
    bytes[i] = static_cast<char>((greys[(i / 7) % 4] << 4) | greys[(i / 3 + i / 800) % 4]);
  return bytes;
}

TEST(TilsetOtherPrograms, SheetsWrittenByImageMagickAndPillowReadBack) {
  struct Case {
    const char* what;
    std::string bytes;
    Layout layout;
    bool pillow;
    std::string form;  // ImageMagick's output prefix (interlaced after "i"), or Pillow's mode
  };
  const Layout spaced{5, 1, 2};  // 8 tiles: gaps and two empty cells
  const std::vector<Case> cases = {
      {"ImageMagick RGB", SampleSet(), {}, false, "PNG24"},
      {"ImageMagick indexed", SampleSet(), {}, false, "PNG8"},
      {"ImageMagick 16-bit RGB", SampleSet(), {}, false, "PNG48"},
      {"ImageMagick RGBA with empty cells", SetBytes(8, 3), spaced, false, "PNG32"},
      // RGB keeps the empty places' transparency as a colour key (tRNS),
      // which must not be the colour of any tile pixel.
      {"ImageMagick RGB with empty cells", SetBytes(8, 3), spaced, false, "PNG24"},
      {"ImageMagick interlaced", SampleSet(), {}, false, "iPNG"},
      {"ImageMagick interlaced indexed, empty cells", SetBytes(8, 3), spaced, false, "iPNG8"},
      {"ImageMagick interlaced RGB, empty cells", SetBytes(8, 3), spaced, false, "iPNG24"},
      {"ImageMagick interlaced 16-bit RGBA, empty cells", SetBytes(8, 3), spaced, false, "iPNG64"},
      {"ImageMagick by way of PPM", SampleSet(), {}, false, "PPM"},
      // PPM has no alpha: the empty places come back in the transparent
      // entry's colour.
      {"ImageMagick by way of PPM, empty cells", SetBytes(8, 3), spaced, false, "PPM"},
      {"ImageMagick grey", GreySet(), {3, 1, 0}, false, "GRAY"},
      {"Pillow RGB", SampleSet(), {}, true, "RGB"},
      {"Pillow RGB with empty cells", SetBytes(8, 3), spaced, true, "RGB"},
      {"Pillow indexed", SampleSet(), {}, true, "P"},
      {"Pillow indexed, its own palette order", SampleSet(), {}, true, "P-own-palette"},
      {"Pillow indexed, own palette, empty cells", SetBytes(8, 3), spaced, true, "P-own-palette"},
      {"Pillow RGBA with empty cells", SetBytes(8, 3), spaced, true, "RGBA"},
      {"Pillow grey", GreySet(), {3, 1, 0}, true, "L"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    WriteWholeFile(dir.file("SET.TIL"), c.bytes);
    ASSERT_EQ(Tilset(With({"export", "SET.TIL", "ours.png"}, LayoutOptions(c.layout)), dir).exitCode, 0);
    RunResult written;
    if (c.pillow) {
      written = Python(PillowRewrite, {c.form, "ours.png", "theirs.png"}, dir);
    } else if (c.form == "PPM") {
      written = Convert({"ours.png", "sheet.ppm"}, dir);
      if (written.exitCode == 0) written = Convert({"sheet.ppm", "theirs.png"}, dir);
    } else if (c.form == "GRAY") {
      written = Convert({"ours.png", "-type", "Grayscale", "theirs.png"}, dir);
    } else if (c.form[0] == 'i') {
      written = Convert({"ours.png", "-interlace", "PNG", c.form.substr(1) + ":theirs.png"}, dir);
    } else {
      written = Convert({"ours.png", c.form + ":theirs.png"}, dir);
    }
    ASSERT_EQ(written.exitCode, 0) << written.err;
    ASSERT_NE(ReadWholeFile(dir.file("theirs.png")), ReadWholeFile(dir.file("ours.png")));
    const auto run = Tilset(With({"import", "theirs.png", "BACK.TIL"}, LayoutOptions(c.layout)), dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("BACK.TIL")), c.bytes));
  }
}

// pngtopam -alphapam: "P7", a header of WIDTH, HEIGHT, DEPTH, MAXVAL and
// TUPLTYPE lines up to ENDHDR, then RGBA bytes.
struct Pam {
  int width = 0, height = 0;
  std::string rgba;
};

Pam ReadPam(const std::string& text) {
  Pam pam;
  std::size_t at = 0;
  for (;;) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string::npos) return {};
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    if (line.rfind("WIDTH ", 0) == 0) pam.width = std::stoi(line.substr(6));
    if (line.rfind("HEIGHT ", 0) == 0) pam.height = std::stoi(line.substr(7));
    if (line.rfind("DEPTH ", 0) == 0 && line != "DEPTH 4") return {};
    if (line == "ENDHDR") break;
  }
  pam.rgba = text.substr(at);
  return pam;
}

TEST(TilsetOtherPrograms, NetpbmReadsEveryPixelOfOurSheetsAndTiles) {
  TempDir dir;
  const std::string bytes = SetBytes(8, 5, "Ada");
  WriteWholeFile(dir.file("SET.TIL"), bytes);
  const Layout layout{5, 2, 3};
  ASSERT_EQ(Tilset(With({"export", "SET.TIL", "sheet.png"}, LayoutOptions(layout)), dir).exitCode, 0);
  ASSERT_EQ(Tilset({"get", "SET.TIL", "1", "tile.png"}, dir).exitCode, 0);
  const struct {
    const char* file;
    std::string bytes;
    Layout layout;
  } pictures[] = {{"sheet.png", bytes, layout}, {"tile.png", bytes.substr(0, 800), {1, 1, 0}}};
  for (const auto& p : pictures) {
    SCOPED_TRACE(p.file);
    const auto run = RunProgram("/usr/bin/pngtopam", {"-alphapam", dir.file(p.file)});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Pam pam = ReadPam(run.out);
    ASSERT_EQ(pam.width, SheetWidth(p.layout));
    ASSERT_EQ(pam.height, SheetHeight(p.layout, static_cast<int>(p.bytes.size() / 800)));
    ASSERT_EQ(pam.rgba.size(), static_cast<std::size_t>(pam.width) * pam.height * 4);
    int wrong = 0;
    for (int y = 0; y < pam.height; ++y)
      for (int x = 0; x < pam.width; ++x) {
        const auto* px = reinterpret_cast<const unsigned char*>(pam.rgba.data()) + (y * pam.width + x) * 4;
        const int index = SheetPixel(p.bytes, p.layout, x, y);
        const std::uint32_t rgb = (px[0] << 16) | (px[1] << 8) | px[2];
        const bool right = index < 0 ? px[3] == 0 : px[3] == 255 && rgb == WindowRgb(index);
        if (!right && wrong++ < 3) ADD_FAILURE() << "pixel (" << x << ", " << y << ") reads " << std::hex << rgb;
      }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(TilsetOtherPrograms, OtherColoursAreRefusedByTheFirstPixelOrMappedWithNearest) {
  TempDir dir;
  WriteWholeFile(dir.file("SET.TIL"), SampleSet());
  ASSERT_EQ(Tilset({"export", "SET.TIL", "ours.png"}, dir).exitCode, 0);
  // Pixels a step off their colour; the first in reading order is (45, 3),
  // tile 2's pixel (5, 3). One.png has only (100, 50) changed.
  const auto edited = Python(R"(
import sys
from PIL import Image
image = Image.open("ours.png").convert("RGB")
for x, y in ((100, 50), (45, 3)):
    r, g, b = image.getpixel((x, y))
    image.putpixel((x, y), (r + 1 if r < 255 else r - 1, g, b))
    if (x, y) == (100, 50):
        image.save("one.png")
image.save("edited.png")
)",
                             {}, dir);
  ASSERT_EQ(edited.exitCode, 0) << edited.err;
  const std::uint32_t original = WindowRgb(SheetPixel(SampleSet(), {}, 45, 3));
  const std::uint32_t red = (original >> 16) < 255 ? (original >> 16) + 1 : (original >> 16) - 1;
  char colour[16];
  std::snprintf(colour, sizeof colour, "#%06X", (red << 16) | (original & 0xFFFF));

  const auto refused = Tilset({"import", "edited.png", "BACK.TIL"}, dir);
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.err, "tilset: edited.png: pixel (45, 3) (tile 2 at (5, 3)) is " + std::string(colour) +
                             ", not one of the 16 tile colours (--nearest maps it to the nearest)\n");
  EXPECT_FALSE(std::filesystem::exists(dir.file("BACK.TIL")));

  const struct {
    const char* picture;
    std::string said;
  } mapped[] = {{"edited.png", "2 pixels changed"}, {"one.png", "1 pixel changed"}};
  for (const auto& m : mapped) {
    SCOPED_TRACE(m.picture);
    const auto run = Tilset({"import", m.picture, "BACK.TIL", "--nearest"}, dir);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "tilset: " + std::string(m.picture) + ": " + m.said + " to the nearest tile colour\n");
    EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("BACK.TIL")), SampleSet()));
  }
}

TEST(TilsetOtherPrograms, AFullyTransparentCellEndsTheSetAndLaterCellsAreNamed) {
  TempDir dir;
  WriteWholeFile(dir.file("SET.TIL"), SetBytes(7, 1));
  ASSERT_EQ(Tilset({"export", "SET.TIL", "ours.png"}, dir).exitCode, 0);
  const auto cleared = Convert(
      {"ours.png", "-alpha", "on", "-region", "40x40+40+0", "-alpha", "transparent", "+region", "PNG32:cleared.png"},
      dir);
  ASSERT_EQ(cleared.exitCode, 0) << cleared.err;
  const auto run = Tilset({"import", "cleared.png", "BACK.TIL"}, dir);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err,
            "tilset: cleared.png: warning: cells after cell 2 are not read: cell 2 is fully transparent and ends "
            "the set\n");
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("BACK.TIL")), SetBytes(1, 1)));
}

// PNG files made byte by byte: a header naming a size (grey of depth 1,
// unless told), pixel data that is never reached, and IEND.
std::string PngWithHeader(unsigned width, unsigned height, int depth = 1, int colourType = 0, int interlace = 0) {
  TempDir dir;
  const auto made = Python(R"(
import struct, sys, zlib
width, height, depth, colour, interlace = (int(a) for a in sys.argv[1:6])
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
sys.stdout.buffer.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, interlace))
                        + chunk(b"IDAT", zlib.compress(b"\0" * 64)) + chunk(b"IEND", b""))
)",
                           {std::to_string(width), std::to_string(height), std::to_string(depth),
                            std::to_string(colourType), std::to_string(interlace)},
                           dir);
  return made.out;
}

TEST(TilsetErrors, BadInputBadUsageAndFailedWritesEachGetTheirMessageAndStatus) {
  TempDir dir;
  WriteWholeFile(dir.file("SET.TIL"), SampleSet());
  WriteWholeFile(dir.file("TWO.TIL"), SetBytes(2, 1));
  WriteWholeFile(dir.file("HALF.TIL"), SetBytes(1, 1).substr(0, 500));
  std::string notes;
  while (notes.size() < 2000) notes += "Tiles to draw next: a door, two windows and a well.\n";
  WriteWholeFile(dir.file("NOTES.TIL"), notes);
  std::string pcx(2000, '\x11');
  pcx.replace(0, 4, "\x0A\x05\x01\x01");
  WriteWholeFile(dir.file("PICTURE.PCX"), pcx);
  ASSERT_EQ(Tilset({"export", "SET.TIL", "sheet.png"}, dir).exitCode, 0);
  ASSERT_EQ(Tilset({"get", "SET.TIL", "3", "tile.png"}, dir).exitCode, 0);
  const std::string sheet = ReadWholeFile(dir.file("sheet.png"));
  WriteWholeFile(dir.file("text.png"), "This is not a picture.\n");
  WriteWholeFile(dir.file("cut.png"), sheet.substr(0, sheet.size() / 2));
  WriteWholeFile(dir.file("noend.png"), sheet.substr(0, sheet.size() - 12));
  std::string damaged = sheet;
  damaged[damaged.find("IDAT") + 40] ^= 0x55;
  WriteWholeFile(dir.file("damaged.png"), damaged);
  WriteWholeFile(dir.file("huge.png"), PngWithHeader(10001, 10001));
  WriteWholeFile(dir.file("wide.png"), PngWithHeader(2000000, 1));
  // 7 columns at scale 33: 73 megapixels of 16-bit RGBA, interlaced.
  WriteWholeFile(dir.file("wholebig.png"), PngWithHeader(9240, 7920, 16, 6, 1));
  ASSERT_EQ(Tilset({"export", "SET.TIL", "sheet4.png", "--scale", "4"}, dir).exitCode, 0);
  ASSERT_EQ(Tilset({"export", "SET.TIL", "spaced.png", "--scale", "2", "--gap", "3"}, dir).exitCode, 0);
  ASSERT_EQ(Tilset({"get", "SET.TIL", "3", "tile3.png", "--scale", "3"}, dir).exitCode, 0);
  ASSERT_EQ(Convert({"sheet.png", "-crop", "240x240+0+0", "+repage", "narrow.png"}, dir).exitCode, 0);
  ASSERT_EQ(Convert({"-size", "280x80", "xc:none", "PNG32:clear.png"}, dir).exitCode, 0);
  ASSERT_EQ(Convert({"-size", "40x40", "xc:none", "PNG32:cleartile.png"}, dir).exitCode, 0);
  ASSERT_EQ(mkfifo(dir.file("PIPE.TIL").c_str(), 0600), 0);
  std::filesystem::create_directory(dir.file("folder"));

  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string message;  // standard error begins with it
  } cases[] = {
      // bad usage
      {{}, 64, "tilset: no command given\nTry 'tilset --help'."},
      {{"show", "SET.TIL"}, 64, "tilset: unknown command 'show'"},
      {{"info"}, 64, "tilset: info takes 1 file name, not 0"},
      {{"export", "SET.TIL"}, 64, "tilset: export takes 2 arguments, not 1"},
      {{"info", "SET.TIL", "--fast"}, 64, "tilset: unknown option '--fast'"},
      {{"get", "SET.TIL", "1", "t.png", "--gap", "2"}, 64, "tilset: --gap does not apply to get"},
      {{"export", "SET.TIL", "s.png", "--nearest"}, 64, "tilset: --nearest does not apply to export"},
      {{"export", "SET.TIL", "s.png", "--scale", "0"},
       64,
       "tilset: --scale needs a whole number from 1 to 100, not '0'"},
      {{"export", "SET.TIL", "s.png", "--columns"}, 64, "tilset: --columns needs a number"},
      {{"import", "s.png", "SET.TIL", "--columns=7x"}, 64, "tilset: --columns needs a whole number from 1 to 42"},
      {{"get", "SET.TIL", "43", "t.png"}, 64, "tilset: the tile number must be 1 to 42, not '43'"},
      {{"put", "SET.TIL", "x", "t.png"}, 64, "tilset: the tile number must be 1 to 42, not 'x'"},
      {{"import", "sheet.png", "-"}, 64, "tilset: a tile set must be named"},
      {{"export", "SET.TIL", "big.png", "--scale", "100"},
       64,
       "tilset: big.png: the picture would have 672000000 pixels, over the 100 megapixels"},
      // bad input
      {{"info", "NONE.TIL"}, 1, "tilset: NONE.TIL: No such file or directory"},
      {{"info", "folder"}, 1, "tilset: folder: Is a directory"},
      {{"info", "PIPE.TIL"}, 1, "tilset: PIPE.TIL: not a regular file"},
      {{"export", "HALF.TIL", "s.png"}, 1, "tilset: HALF.TIL: holds no whole tile (500 bytes)"},
      {{"get", "TWO.TIL", "5", "t.png"}, 1, "tilset: TWO.TIL: holds 2 tiles; there is no tile 5"},
      {{"export", "NOTES.TIL", "s.png"}, 1, "tilset: NOTES.TIL: is text, not a tile set"},
      {{"get", "PICTURE.PCX", "1", "t.png"}, 1, "tilset: PICTURE.PCX: is a PCX picture, not a tile set"},
      {{"import", "text.png", "NEW.TIL"}, 1, "tilset: text.png: not a PNG file"},
      {{"import", "cut.png", "NEW.TIL"}, 1, "tilset: cut.png: the PNG file is truncated"},
      {{"import", "noend.png", "NEW.TIL"}, 1, "tilset: noend.png: the PNG file is truncated"},
      {{"import", "damaged.png", "NEW.TIL"}, 1, "tilset: damaged.png: damaged PNG file: "},
      {{"import", "huge.png", "NEW.TIL"},
       1,
       "tilset: huge.png: the picture is 10001x10001 pixels, over the 100 megapixels tilset reads"},
      {{"import", "wide.png", "NEW.TIL"}, 1, "tilset: wide.png: the picture is over the 100 megapixels tilset reads"},
      {{"import", "wholebig.png", "NEW.TIL", "--scale", "33"},
       1,
       "tilset: wholebig.png: the picture is 9240x7920 pixels and interlaced, which is read whole: over the 256 MB "
       "tilset holds; save it without interlacing\n"},
      {{"import", "narrow.png", "NEW.TIL"},
       1,
       "tilset: narrow.png: the picture is 240x240 pixels; a sheet of 7 columns at scale 1 with gap 0 is 280 pixels "
       "wide and 40, 80, 120, 160, 200, or 240 pixels high"},
      // The options under which the picture would fit.
      {{"import", "sheet4.png", "NEW.TIL"},
       1,
       "tilset: sheet4.png: the picture is 1120x960 pixels; a sheet of 7 columns at scale 1 with gap 0 is 280 pixels "
       "wide and 40, 80, 120, 160, 200, or 240 pixels high; a 1120x960 sheet is 7 columns at --scale 4\n"},
      {{"import", "spaced.png", "NEW.TIL", "--scale", "2"},
       1,
       "tilset: spaced.png: the picture is 578x495 pixels; a sheet of 7 columns at scale 2 with gap 0 is 560 pixels "
       "wide and 80, 160, 240, 320, 400, or 480 pixels high; a 578x495 sheet is 7 columns at --scale 2 with --gap "
       "3\n"},
      {{"put", "TWO.TIL", "1", "tile3.png"},
       1,
       "tilset: tile3.png: the picture is 120x120 pixels; a tile at scale 1 is 40 pixels wide and 40 pixels high; a "
       "120x120 tile is at --scale 3\n"},
      {{"import", "sheet.png", "NEW.TIL", "--columns", "1", "--scale", "2"},
       1,
       "tilset: sheet.png: the picture is 280x240 pixels; a sheet of 1 column at scale 2 with gap 0 is 80 pixels "
       "wide and 80, 160, ..., 3360 pixels high"},
      {{"import", "clear.png", "NEW.TIL"},
       1,
       "tilset: clear.png: the first tile cell is fully transparent, so the sheet holds no tile"},
      {{"put", "TWO.TIL", "1", "sheet.png"},
       1,
       "tilset: sheet.png: the picture is 280x240 pixels; a tile at scale 1 is 40 pixels wide and 40 pixels high"},
      {{"put", "TWO.TIL", "1", "cleartile.png"}, 1, "tilset: cleartile.png: the tile is fully transparent"},
      {{"import", "PIPE.TIL", "NEW.TIL"}, 1, "tilset: PIPE.TIL: not a regular file"},
      // failed writes
      {{"export", "SET.TIL", "folder"}, 2, "tilset: folder: cannot write: Is a directory"},
      {{"import", "sheet.png", "nowhere/NEW.TIL"},
       2,
       "tilset: nowhere/NEW.TIL: cannot write: No such file or directory; the set is as it was"},
      {{"put", "folder", "1", "tile.png"}, 2, "tilset: folder: Is a directory"},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const auto& a : c.arguments) shown += " " + a;
    SCOPED_TRACE("tilset" + shown);
    const auto run = Tilset(c.arguments, dir);
    EXPECT_EQ(run.exitCode, c.status);
    EXPECT_EQ(run.err.substr(0, c.message.size()), c.message);
    EXPECT_EQ(run.out, "");
  }
  // Nothing was made or changed by any of them.
  EXPECT_FALSE(std::filesystem::exists(dir.file("NEW.TIL")));
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("TWO.TIL")), SetBytes(2, 1)));
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("SET.TIL")), SampleSet()));
}

}  // namespace
