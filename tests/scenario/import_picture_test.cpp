// "Import .PCX Picture (P)": the picture on page 1, the frame moved by the
// mouse and the arrow keys, the square taken as the face of a new tile,
// and everything that leaves the editor as it was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/blank_tile.h"
#include "tests/support/run_program.h"
#include "tests/support/screen_geometry.h"
#include "tests/support/script.h"
#include "tests/support/snapshot.h"

namespace {

using namespace testsupport::screen;
using testsupport::BlankTilePixel;
using testsupport::ReadSnapshot;
using testsupport::RunScript;
using testsupport::Script;
using testsupport::ScriptOptions;
using testsupport::ScriptRun;
using testsupport::Snapshot;
using testsupport::TempDir;
using testsupport::WriteWholeFile;

// The test picture: diagonal stripes, so a square taken one pixel off in
// either direction differs; and they pack well enough to keep the file
// below the 65,520 bytes the reader takes.
int PictureColour(int x, int y) { return (x + 3 * y) % 16; }

// A 16-colour, 4 plane PCX of the picture, run-length encoded plainly:
// runs of equal bytes, and single bytes below 0xC0 as they are.
std::string PcxPicture(int width, int height, int bytesPerLine = -1) {
  if (bytesPerLine < 0) bytesPerLine = ((width + 7) / 8 + 1) / 2 * 2;
  std::string file(128, '\0');
  file[0] = 10, file[1] = 5, file[2] = 1, file[3] = 1, file[65] = 4;
  file[8] = static_cast<char>((width - 1) & 0xFF), file[9] = static_cast<char>((width - 1) >> 8);
  file[10] = static_cast<char>((height - 1) & 0xFF), file[11] = static_cast<char>((height - 1) >> 8);
  file[66] = static_cast<char>(bytesPerLine & 0xFF), file[67] = static_cast<char>(bytesPerLine >> 8);
  for (int y = 0; y < height; ++y) {
    for (int plane = 0; plane < 4; ++plane) {
      std::vector<int> bytes(static_cast<std::size_t>(bytesPerLine), 0);
      for (int x = 0; x < width && x / 8 < bytesPerLine; ++x)
        if ((PictureColour(x, y) >> plane) & 1) bytes[static_cast<std::size_t>(x / 8)] |= 0x80 >> (x % 8);
      for (std::size_t i = 0; i < bytes.size();) {
        std::size_t run = 1;
        while (i + run < bytes.size() && run < 63 && bytes[i + run] == bytes[i]) ++run;
        if (run > 1 || bytes[i] >= 0xC0) file += static_cast<char>(0xC0 | run);
        file += static_cast<char>(bytes[i]);
        i += run;
      }
    }
  }
  return file;
}

struct Session {
  TempDir dir;
  Session() {
    WriteWholeFile(dir.file("PIC.PCX"), PcxPicture(640, 350));
    WriteWholeFile(dir.file("SMALL.PCX"), PcxPicture(96, 40));
    WriteWholeFile(dir.file("TINY.PCX"), PcxPicture(640, 350).substr(0, 100));
    WriteWholeFile(dir.file("WIDE.PCX"), PcxPicture(640, 10, 145));
    // Pictures of other kinds, as ImageMagick writes them: 256 colours in
    // one plane of 8 bits, and true colour in three.
    const auto made = testsupport::RunProgram(
        "/bin/bash", {"-c",
                      "set -e; source \"$1/scripts/pcx_tools.sh\"; cd \"$2\"; "
                      "\"$IM_CONVERT\" -size 64x40 gradient:red-blue -colors 16 -type Palette PCX:P256.PCX; "
                      "\"$IM_CONVERT\" -size 64x40 gradient:red-blue -type TrueColor PCX:TRUE.PCX",
                      "make", ORVALE_SOURCE_DIR, dir.path()});
    EXPECT_EQ(made.exitCode, 0) << made.err;
  }
  ScriptRun Run(const Script& script, bool mouse = false) const {
    ScriptOptions options;
    options.workingDirectory = dir.path();
    if (!mouse) options.extraArguments = {"--no-mouse"};
    return RunScript(Script().LeaveTitle().Then(script), options);
  }
};

// Chooses PIC.PCX (or another) in the file dialog.
Script Import(const std::string& name = "PIC.PCX") { return Script().Key("p").Type(name).Key("Enter"); }

// What page 1 holds at (x, y) after PIC.PCX: the picture's first 624
// columns, the page's black beyond them.
int PageOneAfterPicture(int x, int y) { return x < 624 ? PictureColour(x, y) : 0; }

// The tile's face holds the square around (centreX, centreY): pixels off
// the screen leave the blank face's light grey.
::testing::AssertionResult FaceHolds(const Snapshot& s, int centreX, int centreY,
                                     int (*page)(int, int) = PageOneAfterPicture) {
  if (!s.valid()) return ::testing::AssertionFailure() << "no snapshot";
  for (int j = 0; j <= FaceLastRow - FaceFirstRow; ++j)
    for (int i = 0; i <= FaceLastColumn - FaceFirstColumn; ++i) {
      const int x = centreX - 17 + i, y = centreY - 17 + j;
      const bool onScreen = x >= 0 && x < 640 && y >= 0 && y < 350;
      const int expected = onScreen ? page(x, y) : 7;
      const int got = s.at(FaceArea.x1 + i, FaceArea.y1 + j);
      if (got != expected)
        return ::testing::AssertionFailure() << "face pixel (" << i << ", " << j << ") is " << got << ", page 1 had "
                                             << expected << " at (" << x << ", " << y << ")";
    }
  return ::testing::AssertionSuccess();
}

// The rest of the tile is the blank tile's, and every canvas cell shows
// its tile pixel.
::testing::AssertionResult BlankTileAroundFace(const Snapshot& s, bool checkCanvas) {
  for (int r = 0; r < TileSize; ++r)
    for (int c = 0; c < TileSize; ++c)
      if (!InFace(c, r) && s.at(PreviewLeft + c, PreviewTop + r) != BlankTilePixel(c, r))
        return ::testing::AssertionFailure()
               << "tile pixel (" << c << ", " << r << ") is " << s.at(PreviewLeft + c, PreviewTop + r);
  if (checkCanvas)
    for (int r = 0; r < TileSize; ++r)
      for (int c = 0; c < TileSize; ++c)
        if (s.at(CellLeft(c) + 1, CellTop(r) + 1) != s.at(PreviewLeft + c, PreviewTop + r))
          return ::testing::AssertionFailure() << "canvas cell (" << c << ", " << r << ") differs from the tile";
  return ::testing::AssertionSuccess();
}

bool SameArea(const Snapshot& a, const Snapshot& b, const testsupport::Rect& area) {
  for (int y = area.y1; y <= area.y2; ++y)
    for (int x = area.x1; x <= area.x2; ++x)
      if (a.at(x, y) != b.at(x, y)) return false;
  return true;
}

TEST(ImportPicture, EnterWithoutMovingTakesTheSquareAroundTheStart) {
  Session session;
  const auto run = session.Run(Import().Snap("page1.png").Key("Enter"));
  ASSERT_TRUE(run.snapshot.valid()) << run.result.err;
  EXPECT_TRUE(FaceHolds(run.snapshot, 150, 80));  // (133, 63)-(166, 96)
  EXPECT_TRUE(BlankTileAroundFace(run.snapshot, true));

  // While choosing, page 1 is shown with the frame XORed in yellow; its
  // corners are XORed twice and keep the picture's colour.
  const Snapshot page = ReadSnapshot(session.dir.file("page1.png"));
  ASSERT_TRUE(page.valid());
  for (int x : {133, 166})
    for (int y : {63, 96}) EXPECT_EQ(page.at(x, y), PictureColour(x, y)) << x << "," << y;
  for (int i = 1; i < 33; ++i) {
    EXPECT_EQ(page.at(133 + i, 63), PictureColour(133 + i, 63) ^ 14);
    EXPECT_EQ(page.at(133 + i, 96), PictureColour(133 + i, 96) ^ 14);
    EXPECT_EQ(page.at(133, 63 + i), PictureColour(133, 63 + i) ^ 14);
    EXPECT_EQ(page.at(166, 63 + i), PictureColour(166, 63 + i) ^ 14);
  }
  EXPECT_EQ(page.at(150, 80), PictureColour(150, 80));
  EXPECT_EQ(page.at(132, 80), PictureColour(132, 80));
  EXPECT_EQ(page.at(630, 10), 0);  // columns 624..639 are not written
}

TEST(ImportPicture, ArrowKeysStopAtTheScreenEdges) {
  Session session;
  const struct {
    const char* keys;
    int centreX, centreY;
  } corners[] = {
      {"", 0, 0},  // filled in below
      {"", 639, 349},
  };
  const Script toTopLeft = Script().Key("Left", 160).Key("Up", 90);
  const Script toBottomRight = Script().Key("Right", 500).Key("Down", 280);
  for (bool mouse : {false, true}) {
    for (const auto& corner : corners) {
      const Script& keys = corner.centreX == 0 ? toTopLeft : toBottomRight;
      // The last key steps back in: each key moves one pixel from where the frame is.
      const char* back = corner.centreX == 0 ? "Right" : "Left";
      const auto run = session.Run(Import().Then(keys).Keys({back, "Enter"}), mouse);
      ASSERT_TRUE(run.snapshot.valid()) << run.result.err;
      const int x = corner.centreX == 0 ? 1 : 638;
      EXPECT_TRUE(FaceHolds(run.snapshot, x, corner.centreY)) << "mouse " << mouse << " centre " << x;
      EXPECT_TRUE(BlankTileAroundFace(run.snapshot, !mouse));
    }
  }
}

TEST(ImportPicture, MouseMovesTheFrameAndOnlyTheLeftButtonAloneTakesIt) {
  Session session;
  Script script = Import();
  script.Move(300, 200).Press("right").Release().Press("both").Release().Press("middle").Release();
  script.Move(150, 80).Press().Wait(3).Release().Wait(3);
  const auto run = session.Run(script, true);
  ASSERT_TRUE(run.snapshot.valid()) << run.result.err;
  // Taken where the left button went down, and that press did not reach
  // the editor's canvas beneath it afterwards.
  EXPECT_TRUE(FaceHolds(run.snapshot, 150, 80));
  EXPECT_TRUE(BlankTileAroundFace(run.snapshot, false));

  // The mouse stays inside the driver's limits, x 0..624, y 0..334.
  const auto limited = session.Run(Import().Move(700, 400).Press().Release(), true);
  EXPECT_TRUE(FaceHolds(limited.snapshot, 624, 334));
}

TEST(ImportPicture, PageOneIsNotClearedForASmallerPicture) {
  Session session;
  // SMALL covers (0, 0)-(95, 39); TINY has no picture data at all.
  const auto small =
      session.Run(Import().Key("Enter").Then(Import("SMALL.PCX")).Key("Up", 60).Key("Left", 130).Key("Enter"));
  ASSERT_TRUE(small.snapshot.valid()) << small.result.err;
  // Centre (20, 20): x 3..36 and y 3..36 of the small picture, which is
  // 96 pixels wide and shows 80 of them.
  EXPECT_TRUE(FaceHolds(small.snapshot, 20, 20));
  const auto beside = session.Run(Import().Key("Enter").Then(Import("SMALL.PCX")).Key("Enter"));
  EXPECT_TRUE(FaceHolds(beside.snapshot, 150, 80));
  const auto tiny = session.Run(Import().Key("Enter").Then(Import("TINY.PCX")).Key("Enter"));
  EXPECT_TRUE(FaceHolds(tiny.snapshot, 150, 80));
  const auto fresh = session.Run(Import("TINY.PCX").Key("Enter"));
  EXPECT_TRUE(FaceHolds(fresh.snapshot, 150, 80, [](int, int) { return 0; }));
}

TEST(ImportPicture, CancellingOrAFileThatCannotBeReadChangesNothing) {
  Session session;
  // A modified tile: colour 4 plotted at the cursor.
  const Script modify = Script().Keys({"4", "Space"});
  const auto baseline = session.Run(modify);
  ASSERT_TRUE(baseline.snapshot.valid()) << baseline.result.err;
  // Each case runs up to a waiting box or dialog, then Esc.
  const struct {
    const char* what;
    std::string script;
    testsupport::Rect box;  // a box over the editor screen, if any
  } cases[] = {
      {"Esc in the question", "key p\n", {40, 82, 242, 132}},
      {"cancelled dialog", "key p\nkey y\n", {100, 90, 356, 280}},
      {"Esc while choosing", "key p\nkey y\ntype PIC.PCX\nkey Enter\nkey Right\n", {0, 0, 0, 0}},
      {"missing file", "key p\nkey y\ntype NONE.PCX\nkey Enter\n", {100, 100, 326, 143}},
      {"unusable line width", "key p\nkey y\ntype WIDE.PCX\nkey Enter\n", {120, 42, 380, 97}},
      {"256 colours", "key p\nkey y\ntype P256.PCX\nkey Enter\n", {120, 42, 380, 97}},
      {"true colour", "key p\nkey y\ntype TRUE.PCX\nkey Enter\n", {120, 42, 380, 97}},
  };
  for (const auto& c : cases) {
    const auto shown = session.Run(Script(modify).Then(c.script));
    ASSERT_TRUE(shown.snapshot.valid()) << c.what;
    if (c.box.x2 > 0) {
      EXPECT_FALSE(SameArea(shown.snapshot, baseline.snapshot, c.box)) << c.what;
      EXPECT_TRUE(SameArea(shown.snapshot, baseline.snapshot, PreviewArea)) << c.what;
    } else {
      EXPECT_EQ(shown.snapshot.at(100, 10), PictureColour(100, 10)) << c.what;  // page 1 is shown
    }
    const auto after = session.Run(Script(modify).Then(c.script).Key("Esc"));
    ASSERT_TRUE(after.snapshot.valid()) << c.what;
    EXPECT_EQ(after.snapshot.pixels, baseline.snapshot.pixels) << c.what;
    // Still modified: the next import asks again.
    const auto again = session.Run(Script(modify).Then(c.script).Keys({"Esc", "p"}));
    EXPECT_FALSE(SameArea(again.snapshot, baseline.snapshot, {40, 82, 242, 132})) << c.what;
  }
}

TEST(ImportPicture, TheImportedTileHasNoNameAndNothingUnsaved) {
  Session session;
  // A tile from a set, changed: its label names the set and slot.
  std::string set(800 * 3, '\0');
  for (std::size_t i = 0; i < set.size(); ++i) set[i] = static_cast<char>(i % 251);
  WriteWholeFile(session.dir.file("SET.TIL"), set);
  const auto fresh = session.Run(Script());
  const Script loadTile =
      Script().Key("r").Type("SET.TIL").Keys({"Enter", "Alt-L"}).Type("2").Keys({"Enter", "4", "Space"});
  const Script importPicture = Script().Keys({"p", "y"}).Type("PIC.PCX").Keys({"Enter", "Enter"});
  const auto loaded = session.Run(loadTile);
  ASSERT_TRUE(loaded.snapshot.valid()) << loaded.result.err;
  ASSERT_FALSE(SameArea(loaded.snapshot, fresh.snapshot, ImageLabel));

  const auto imported = session.Run(Script(loadTile).Then(importPicture));
  ASSERT_TRUE(imported.snapshot.valid()) << imported.result.err;
  EXPECT_TRUE(FaceHolds(imported.snapshot, 150, 80));
  EXPECT_TRUE(SameArea(imported.snapshot, fresh.snapshot, ImageLabel));  // "<none>"

  // Load Tile opens its window at once, as it does for a fresh tile.
  const auto load = session.Run(Script(loadTile).Then(importPicture).Key("Alt-L"));
  const auto freshLoad = session.Run(Script().Key("Alt-L"));
  EXPECT_TRUE(SameArea(load.snapshot, freshLoad.snapshot, {30, 66, 345, 139}));
}

}  // namespace
