// The drawing tools driven through the real editor: drags with their
// rubber bands, flood fill from the keyboard and the mouse, colour
// replacement, and words stamped from the keyboard, checked on snapshots of
// the preview, the canvas and the undo history.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/blank_tile.h"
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
using testsupport::Snapshot;
using testsupport::TempDir;

enum ToolButton {
  PencilButton = 1,
  LineButton,
  EllipseButton,
  BoxButton,
  FilledEllipseButton,
  FilledBoxButton,
  RecolourButton,
  FillButton,
  TextButton,
};

// With snapping on, a raw position here snaps into tile column c / row r
// for the shape tools, the pencil and the fill alike: the cell's last
// pixel.
int SnapX(int c) { return CellLeft(c) + 3; }
int SnapY(int r) { return CellTop(r) + 3; }
// With snapping off, the shape tools' own mapping: (x - 50) div 5.
int RawX(int c) { return CellLeft(c) + 1; }
int RawY(int r) { return CellTop(r) + 1; }

// Where the pointer is parked before every snapshot that is compared with
// the starting screen: over the tool buttons, which are excluded anyway.
constexpr int ParkX = 12;
constexpr int ParkY = 252;

std::string Png(const TempDir& dir, const std::string& name) { return dir.file(name + ".png"); }

// A click in the middle of a tool button.
Script Tool(int button) { return Script().Click(ToolButtonLeft(button) + 12, ToolButtonTop + 12); }
// A fresh blank tile, which also clears the unsaved-changes flag.
Script NewTile() { return Script().Keys({"x", "y"}); }
// Opens the quit question, snapshots it and answers no.
Script AskQuit(const TempDir& dir, const std::string& name) { return Script().Key("q").Snap(Png(dir, name)).Key("n"); }
// Moves the keyboard cursor to (c, r).
Script Cursor(int c, int r) { return Script().Key("Ctrl-Home").Key("Down", r).Key("Right", c); }

int Tile(const Snapshot& s, int c, int r) { return s.at(PreviewLeft + c, PreviewTop + r); }
int UndoSlot(const Snapshot& s, int slot, int c, int r) { return s.at(UndoSlotLeft + c, UndoSlotTop(slot) + r); }

// Tile pixels that differ from `expected` (c, r) -> colour, as "c,r=colour" words.
template <typename Expected>
std::string TileDifferences(const Snapshot& s, Expected expected) {
  std::string differences;
  for (int c = 0; c < 40; ++c)
    for (int r = 0; r < 40; ++r)
      if (Tile(s, c, r) != expected(c, r))
        differences += " " + std::to_string(c) + "," + std::to_string(r) + "=" + std::to_string(Tile(s, c, r));
  return differences;
}

std::string UndoSlotDifferences(const Snapshot& s, int slot) {
  std::string differences;
  for (int c = 0; c < 40; ++c)
    for (int r = 0; r < 40; ++r)
      if (UndoSlot(s, slot, c, r) != BlankTilePixel(c, r))
        differences += " " + std::to_string(c) + "," + std::to_string(r);
  return differences;
}

// Canvas cells whose 4x4 pixels do not all show their preview pixel.
int CanvasMismatches(const Snapshot& s) {
  int mismatches = 0;
  for (int c = 0; c < 40; ++c)
    for (int r = 0; r < 40; ++r)
      for (int y = CellTop(r); y < CellTop(r) + CellSize; ++y)
        for (int x = CellLeft(c); x < CellLeft(c) + CellSize; ++x)
          if (s.at(x, y) != Tile(s, c, r)) ++mismatches;
  return mismatches;
}

// Pixels outside the tile, its history, the canvas, the tool buttons and
// the readouts that differ from the starting screen: what a rubber band or
// a shape running off the tile would leave behind.
int StrayPixels(const Snapshot& now, const Snapshot& start) {
  const testsupport::Rect excluded[] = {
      PreviewArea,     UndoSlotsArea,
      CanvasArea,       // the grid and its cells
      ToolButtonsArea,  // and the parked pointer
      ColourReadout,   ColumnReadout, RowReadout,
  };
  int stray = 0;
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) {
      bool skip = false;
      for (const testsupport::Rect& b : excluded) skip = skip || (x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2);
      if (!skip && now.at(x, y) != start.at(x, y)) ++stray;
    }
  }
  return stray;
}

// The quit question shows one line, or two ("Tile not saved!" first) when
// the tile has unsaved changes; the box grows by 10 pixels for the second.
int QuitBoxLines(const Snapshot& s) {
  const auto bottomEdgeAt = [&](int y) { return testsupport::CountColour(s, 356, y, 486, y, 8) == 131; };
  if (bottomEdgeAt(82)) return 2;
  if (bottomEdgeAt(72)) return 1;
  return 0;
}

Snapshot Load(const TempDir& dir, const std::string& name) {
  Snapshot s = ReadSnapshot(Png(dir, name));
  EXPECT_TRUE(s.valid()) << name;
  return s;
}

ScriptOptions In(const TempDir& dir, bool noMouse = false) {
  ScriptOptions options;
  options.workingDirectory = dir.path();
  if (noMouse) options.extraArguments.push_back("--no-mouse");
  return options;
}

TEST(ToolScenario, EveryShapeOfOnePixelTakesAnUndoStepAndMarksTheTile) {
  TempDir dir;
  Script script = Script().LeaveTitle();
  script.Key("4").Then(AskQuit(dir, "quit_before"));
  const int buttons[] = {LineButton, BoxButton, EllipseButton, FilledBoxButton, FilledEllipseButton};
  for (int i = 0; i < 5; ++i) {
    // Press and release without moving on cell (12, 10).
    script.Then(Tool(buttons[i])).Click(SnapX(12), SnapY(10)).Move(ParkX, ParkY);
    script.Snap(Png(dir, "shape" + std::to_string(i)));
    script.Then(AskQuit(dir, "quit" + std::to_string(i))).Then(NewTile());
  }
  // A light grey line on the light grey face changes no pixel, yet counts.
  script.Key("7").Then(Tool(LineButton)).Drag({{SnapX(8), SnapY(5)}, {SnapX(30), SnapY(20)}}).Move(ParkX, ParkY);
  script.Snap(Png(dir, "unchanged")).Then(AskQuit(dir, "quit_unchanged"));
  // And it takes its undo step: a red pencil dot first (no step of its
  // own), then the line; slot 1 then holds the tile with the dot.
  script.Key("4").Then(Tool(PencilButton)).Click(SnapX(12), SnapY(10)).Key("7").Then(Tool(LineButton));
  script.Drag({{SnapX(8), SnapY(5)}, {SnapX(30), SnapY(20)}}).Move(ParkX, ParkY);
  const auto run = RunScript(script, In(dir));
  ASSERT_EQ(run.result.exitCode, 2) << run.result.err;

  EXPECT_EQ(QuitBoxLines(Load(dir, "quit_before")), 1);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE("tool button " + std::to_string(buttons[i]));
    const Snapshot shape = Load(dir, "shape" + std::to_string(i));
    EXPECT_EQ(TileDifferences(shape, [](int c, int r) { return c == 12 && r == 10 ? 4 : BlankTilePixel(c, r); }), "");
    EXPECT_EQ(CanvasMismatches(shape), 0);
    EXPECT_EQ(UndoSlotDifferences(shape, 1), "");  // the blank tile before the shape
    EXPECT_EQ(QuitBoxLines(Load(dir, "quit" + std::to_string(i))), 2);
  }
  const Snapshot unchanged = Load(dir, "unchanged");
  EXPECT_EQ(TileDifferences(unchanged, BlankTilePixel), "");
  EXPECT_EQ(UndoSlotDifferences(unchanged, 1), "");
  EXPECT_EQ(QuitBoxLines(Load(dir, "quit_unchanged")), 2);
  EXPECT_EQ(UndoSlot(run.snapshot, 1, 12, 10), 4);
  EXPECT_EQ(Tile(run.snapshot, 12, 10), 4);
}

TEST(ToolScenario, LinesAndBoxesWithSnappedEndsLeaveNoTrace) {
  TempDir dir;
  Script script = Script().LeaveTitle();
  script.Key("4").Move(ParkX, ParkY);
  script.Snap(Png(dir, "start"));
  script.Then(Tool(LineButton));
  // Released at raw x 55 and 59: both snap into column 0.
  script.Drag({{SnapX(19), SnapY(7)}, {200, 150}, {253, 224}, {120, 80}, {55, SnapY(7)}});
  script.Drag({{SnapX(19), SnapY(9)}, {59, 100}, {59, SnapY(9) + 4}});
  // Outline boxes of 5x4 pixels dragged in the four directions.
  script.Then(Tool(BoxButton));
  script.Drag({{SnapX(6), SnapY(12)}, {253, 224}, {SnapX(10), SnapY(15)}});
  script.Drag({{SnapX(18), SnapY(15)}, {60, 30}, {SnapX(14), SnapY(12)}});
  script.Drag({{SnapX(26), SnapY(12)}, {SnapX(22), SnapY(15)}});
  script.Drag({{SnapX(30), SnapY(15)}, {SnapX(34), SnapY(12)}});
  script.Then(Tool(FilledBoxButton));
  script.Drag({{SnapX(10), SnapY(23)}, {SnapX(6), SnapY(20)}});
  script.Move(ParkX, ParkY);
  const auto run = RunScript(script, In(dir));
  ASSERT_EQ(run.result.exitCode, 2) << run.result.err;

  const Snapshot s = run.snapshot;
  ASSERT_TRUE(s.valid());
  const auto inBox = [](int c, int r, int c1, int r1, int c2, int r2) {
    return c >= c1 && c <= c2 && r >= r1 && r <= r2;
  };
  const auto onOutline = [&](int c, int r, int c1, int r1, int c2, int r2) {
    return inBox(c, r, c1, r1, c2, r2) && (c == c1 || c == c2 || r == r1 || r == r2);
  };
  EXPECT_EQ(TileDifferences(s,
                            [&](int c, int r) {
                              if ((r == 7 || r == 9) && c <= 19) return 4;
                              for (int c1 : {6, 14, 22, 30})
                                if (onOutline(c, r, c1, 12, c1 + 4, 15)) return 4;
                              if (inBox(c, r, 6, 20, 10, 23)) return 4;
                              return BlankTilePixel(c, r);
                            }),
            "");
  EXPECT_EQ(CanvasMismatches(s), 0);
  EXPECT_EQ(StrayPixels(s, Load(dir, "start")), 0);
}

TEST(ToolScenario, EllipsesKeepTheAspectAndUnsnappedShapesStayInsideTheTile) {
  TempDir dir;
  Script script = Script().LeaveTitle();
  script.Key("4").Key("#").Move(ParkX, ParkY);  // snapping off: the presses are exact
  script.Snap(Png(dir, "start"));
  script.Then(Tool(EllipseButton));
  // 50 pixels right of the centre, after a wide swing of the dots.
  script.Drag({{150, 100}, {249, 219}, {51, 21}, {249, 21}, {200, 100}});
  script.Move(ParkX, ParkY);
  script.Snap(Png(dir, "wide")).Then(NewTile());
  // From y 100 straight down to y 150.
  script.Drag({{150, 100}, {150, 150}});
  script.Move(ParkX, ParkY);
  script.Snap(Png(dir, "tall")).Then(NewTile());
  // Filled, centred on column 2: clipped at the tile's left edge.
  script.Then(Tool(FilledEllipseButton));
  script.Drag({{RawX(2), RawY(18)}, {RawX(2) + 50, RawY(18)}});
  // An unsnapped line may end on the canvas's frame and beyond, at tile
  // column and row 40: neither its band nor the line shows there.
  script.Then(Tool(LineButton)).Drag({{RawX(30), RawY(30)}, {253, 224}});
  script.Move(ParkX, ParkY);
  const auto run = RunScript(script, In(dir));
  ASSERT_EQ(run.result.exitCode, 2) << run.result.err;
  const Snapshot start = Load(dir, "start");

  // Centre (20, 16); horizontal radius 10, vertical 7.
  const Snapshot wide = Load(dir, "wide");
  for (auto [c, r] : {std::pair{30, 16}, {10, 16}, {20, 9}, {20, 23}}) EXPECT_EQ(Tile(wide, c, r), 4) << c << "," << r;
  for (auto [c, r] : {std::pair{31, 16}, {9, 16}, {20, 8}, {20, 24}, {20, 16}})
    EXPECT_EQ(Tile(wide, c, r), 7) << c << "," << r;
  EXPECT_EQ(CanvasMismatches(wide), 0);
  EXPECT_EQ(StrayPixels(wide, start), 0);

  // Horizontal radius 12, vertical 9.
  const Snapshot tall = Load(dir, "tall");
  for (auto [c, r] : {std::pair{32, 16}, {8, 16}, {20, 7}, {20, 25}}) EXPECT_EQ(Tile(tall, c, r), 4) << c << "," << r;
  for (auto [c, r] : {std::pair{33, 16}, {7, 16}, {20, 6}, {20, 26}}) EXPECT_EQ(Tile(tall, c, r), 7) << c << "," << r;

  // Radius 10 around (2, 18): rows 11..25, columns up to 12, cut at column 0.
  const Snapshot clipped = run.snapshot;
  for (auto [c, r] : {std::pair{0, 18}, {1, 18}, {2, 12}, {2, 24}, {5, 18}, {12, 18}, {0, 15}})
    EXPECT_EQ(Tile(clipped, c, r), 4) << c << "," << r;
  for (auto [c, r] : {std::pair{13, 18}, {2, 10}, {2, 26}, {0, 5}, {20, 18}})
    EXPECT_EQ(Tile(clipped, c, r), BlankTilePixel(c, r)) << c << "," << r;
  for (int k = 30; k <= 39; ++k) EXPECT_EQ(Tile(clipped, k, k), 4) << k;
  EXPECT_EQ(CanvasMismatches(clipped), 0);
  EXPECT_EQ(StrayPixels(clipped, start), 0);  // the preview's frame is untouched
}

TEST(ToolScenario, ThePointerComesBackWhereTheMouseIsWhenADragEnds) {
  // Snapshots right after the release and after the main loop has had
  // passes to catch up must be alike: the pointer is already drawn where
  // the mouse is (snapped to its cell for lines and boxes), and nothing is
  // left at the press. Released inside the canvas and just outside it.
  for (const int tool : {LineButton, EllipseButton, BoxButton}) {
    for (const auto& [x, y] : {std::pair{150, 150}, std::pair{252, 120}}) {
      TempDir dir;
      Script script = Script().LeaveTitle();
      script.Then(Tool(tool)).Drag({{100, 100}, {130, 120}, {x, y}}).Snap(Png(dir, "released")).Wait(5);
      script.Snap(Png(dir, "settled"));
      const auto run = RunScript(script, In(dir));
      ASSERT_TRUE(run.snapshot.valid()) << run.result.err;
      const Snapshot released = Load(dir, "released");
      const Snapshot settled = Load(dir, "settled");
      int differences = 0;
      for (std::size_t i = 0; i < released.pixels.size(); ++i) differences += released.pixels[i] != settled.pixels[i];
      EXPECT_EQ(differences, 0) << "tool button " << tool << ", released at " << x << ", " << y;
    }
  }
}

TEST(ToolScenario, RecolourPicksOnTheScreenAndMarksTheTile) {
  TempDir dir;
  Script script = Script().LeaveTitle();
  // Red pixels with the pencil: two inside the rectangle, one outside.
  script.Key("4").Click(SnapX(12), SnapY(10)).Click(SnapX(14), SnapY(12)).Click(SnapX(30), SnapY(10));
  // Light grey becomes blue in columns 10..16, rows 8..14: the palette's
  // swatch 7, then swatch 1.
  script.Then(Tool(RecolourButton)).Drag({{SnapX(10), SnapY(8)}, {SnapX(16), SnapY(14)}});
  script.Click(314, 130).Click(314, 45);
  // Dragged the other way; the old colour is picked on the grid line left
  // of cell (12, 10), which reads that red cell; the new one is yellow.
  script.Drag({{SnapX(16), SnapY(14)}, {SnapX(10), SnapY(8)}});
  script.Click(CellLeft(12) - 1, CellTop(10) + 1).Click(314, 228);
  // A word stamped by clicking the canvas with the Text tool. The word box
  // reads only the keyboard, so the button is let go after the word.
  script.Then(Tool(TextButton)).Move(SnapX(8), SnapY(28)).Press();
  script.Key("I").Key("Enter").Release();
  script.Move(ParkX, ParkY);
  script.Snap(Png(dir, "recoloured")).Then(NewTile());
  // The same colour for old and new changes nothing but marks the tile.
  script.Then(Tool(RecolourButton)).Drag({{SnapX(10), SnapY(8)}, {SnapX(16), SnapY(14)}});
  script.Click(314, 130).Click(314, 130).Snap(Png(dir, "same")).Then(AskQuit(dir, "quit"));
  const auto run = RunScript(script, In(dir));
  ASSERT_EQ(run.result.exitCode, 2) << run.result.err;

  // Light grey turned blue inside the rectangle, corners included; the red
  // pixels inside turned yellow, the one outside stayed red; the stamped I
  // ("###/.#./.#./.#./###") is red at columns 8..10.
  const Snapshot s = Load(dir, "recoloured");
  EXPECT_EQ(TileDifferences(s,
                            [](int c, int r) {
                              if ((c == 12 && r == 10) || (c == 14 && r == 12)) return 14;
                              if (c == 30 && r == 10) return 4;
                              if (c >= 10 && c <= 16 && r >= 8 && r <= 14) return 1;
                              if (c >= 8 && c <= 10 && r >= 28 && r <= 32)
                                return (r == 28 || r == 32 || c == 9) ? 4 : 7;
                              return BlankTilePixel(c, r);
                            }),
            "");
  EXPECT_EQ(CanvasMismatches(s), 0);

  const Snapshot same = Load(dir, "same");
  EXPECT_EQ(TileDifferences(same, BlankTilePixel), "");
  EXPECT_EQ(UndoSlotDifferences(same, 1), "");
  EXPECT_EQ(QuitBoxLines(Load(dir, "quit")), 2);
}

TEST(ToolScenario, FillFromTheKeyboardStaysOnTheFace) {
  TempDir dir;
  Script script = Script().LeaveTitle();
  // On column 3, the tile's edge: nothing happens, not even an undo step.
  script.Then(Cursor(3, 0)).Key("4").Key("z").Snap(Png(dir, "edge")).Then(AskQuit(dir, "quit_edge"));
  // The blank face from its centre.
  script.Key("Center").Key("z").Snap(Png(dir, "face"));
  // Again: the seed already has the current colour.
  script.Key("z").Snap(Png(dir, "again")).Then(AskQuit(dir, "quit_again"));
  // Two green pixels touching at a corner; the fill takes only one.
  script.Key("2").Then(Cursor(0, 0)).Key("PgDn", 10).Key("Space").Key("Space").Key("Home", 2);
  script.Key("5").Key("z");
  // Black face next to the black ground, then filled again: the ground
  // around the face keeps its colour.
  script.Key("0").Key("Center").Key("z").Key("9").Key("z");
  const auto run = RunScript(script, In(dir, true));
  ASSERT_EQ(run.result.exitCode, 2) << run.result.err;

  const Snapshot edge = Load(dir, "edge");
  EXPECT_EQ(TileDifferences(edge, BlankTilePixel), "");
  EXPECT_EQ(testsupport::CountColour(edge, UndoSlotArea(1), 0), 1600);  // slot 1 still empty
  EXPECT_EQ(QuitBoxLines(Load(dir, "quit_edge")), 1);

  const auto face = [](int c, int r) { return InFace(c, r) ? 4 : BlankTilePixel(c, r); };
  const Snapshot filled = Load(dir, "face");
  EXPECT_EQ(TileDifferences(filled, face), "");
  EXPECT_EQ(UndoSlotDifferences(filled, 1), "");
  EXPECT_EQ(CanvasMismatches(filled), 0);

  const Snapshot again = Load(dir, "again");
  EXPECT_EQ(TileDifferences(again, face), "");
  EXPECT_EQ(UndoSlotDifferences(again, 1), "");  // no second snapshot
  EXPECT_EQ(QuitBoxLines(Load(dir, "quit_again")), 2);

  const Snapshot s = run.snapshot;
  ASSERT_TRUE(s.valid());
  EXPECT_EQ(TileDifferences(s,
                            [](int c, int r) {
                              if (c == 10 && r == 10) return 5;
                              if (c == 11 && r == 11) return 2;
                              if (InFace(c, r)) return 9;
                              return BlankTilePixel(c, r);
                            }),
            "");
  EXPECT_EQ(CanvasMismatches(s), 0);
}

TEST(ToolScenario, FillWithTheMouseAndAStackThatRunsFull) {
  TempDir dir;
  Script script = Script().LeaveTitle();
  // Blue single-pixel walls on every odd column of every even row of the
  // face: one connected area whose spans pile up past the fill's stack.
  script.Key("1");
  for (int r = 2; r <= 34; r += 2) {
    script.Then(Cursor(5, r));
    for (int c = 5; c <= 37; c += 2) script.Key("Space").Key("Right");
  }
  script.Key("c").Then(Cursor(6, 1)).Key("z").Move(ParkX, ParkY);
  script.Snap(Png(dir, "overflow"));
  // The Fill tool on a cell of the current colour: nothing, no undo step.
  script.Then(NewTile()).Then(Tool(FillButton)).Key("7").Click(SnapX(20), SnapY(20)).Move(ParkX, ParkY);
  script.Snap(Png(dir, "refill")).Then(AskQuit(dir, "quit_same"));
  script.Key("6").Click(SnapX(20), SnapY(20)).Move(ParkX, ParkY);
  const auto run = RunScript(script, In(dir));
  ASSERT_EQ(run.result.exitCode, 2) << run.result.err;

  const Snapshot full = Load(dir, "overflow");
  // "STACK OVERFLOW" in red over the canvas: the canvas rebuild paints the
  // cells again, so its pixels remain on the grid lines.
  EXPECT_GT(testsupport::CountColour(full, 150, 23, 262, 30, 4), 0);
  EXPECT_GT(testsupport::CountColour(full, FaceArea, 12), 34 * 3);
  EXPECT_EQ(TileDifferences(full,
                            [&](int c, int r) {
                              const int now = Tile(full, c, r);
                              if (InFace(c, r)) {
                                if (c % 2 == 1 && r % 2 == 0 && c <= 37) return 1;
                                return now == 12 ? 12 : 7;
                              }
                              return BlankTilePixel(c, r);
                            }),
            "");

  const Snapshot refill = Load(dir, "refill");
  EXPECT_EQ(TileDifferences(refill, BlankTilePixel), "");
  EXPECT_EQ(UndoSlot(refill, 1, 5, 2), 1);  // still the walls, from before the last fill
  EXPECT_EQ(QuitBoxLines(Load(dir, "quit_same")), 1);
  const Snapshot s = run.snapshot;
  EXPECT_EQ(TileDifferences(s, [](int c, int r) { return InFace(c, r) ? 6 : BlankTilePixel(c, r); }), "");
  EXPECT_EQ(UndoSlotDifferences(s, 1), "");
}

TEST(ToolScenario, WordsFromTheKeyboardAndTheTextMenu) {
  TempDir dir;
  Script script = Script().LeaveTitle();
  // The menu with the start options, and with the border off.
  script.Key("F6").Snap(Png(dir, "menu_start")).Key("Esc");
  script.Key("t").Key("Alt-T").Snap(Png(dir, "menu_noborder")).Key("Esc").Key("t");
  script.Key("4");
  // Column 5 with the border on is refused; with it off, accepted.
  script.Then(Cursor(5, 2)).Key("l").Snap(Png(dir, "too_far_left")).Key("Enter");
  script.Key("t").Key("l").Key("H").Key("I").Key("Enter").Key("t");
  // Lower case prints capitals.
  script.Then(Cursor(6, 8)).Key("l").Key("h").Key("i").Key("Enter");
  // Right justified at column 20, then a centred I.
  script.Key("F6").Key("2").Then(Cursor(20, 14)).Key("l").Type("HI");
  script.Key("Enter");
  script.Key("F6").Key("3").Then(Cursor(30, 20)).Key("l").Key("I").Key("Enter");
  // TILES squeezed to fit from column 18 (left, small, border on).
  script.Key("F6").Key("1").Then(Cursor(18, 26)).Key("l").Type("TILES");
  script.Key("Enter");
  // The large font on row 36: rows below the tile are dropped.
  script.Key("F6").Key("5").Then(Cursor(10, 36)).Key("l").Key("H").Key("Enter").Key("F6").Key("4");
  // Row 0 with the border off.
  script.Key("t").Then(Cursor(10, 0)).Key("l").Snap(Png(dir, "too_high")).Key("Enter").Key("t");
  script.Snap(Png(dir, "words"));
  // Twenty Ms centred never fit.
  script.Then(NewTile()).Key("F6").Key("3").Then(Cursor(10, 10)).Key("l").Type("MMMMMMMMMMMMMMMMMMMM");
  script.Key("Enter").Snap(Png(dir, "too_wide")).Key("Enter");
  script.Then(AskQuit(dir, "quit_too_wide"));
  // Esc in the word box: an undo step, the tile unchanged and unmarked.
  script.Key("l").Key("Esc").Then(AskQuit(dir, "quit_esc"));
  // An empty word: nothing drawn, but the tile is marked.
  script.Key("l").Key("Enter").Snap(Png(dir, "empty")).Then(AskQuit(dir, "quit_empty"));
  const auto run = RunScript(script, In(dir, true));
  ASSERT_EQ(run.result.exitCode, 2) << run.result.err;

  // Check marks: Left Justify and Small Font are marked, Right Justify and
  // Large Font are not; the border's mark widens the panel to 228 pixels.
  const Snapshot menu = Load(dir, "menu_start");
  EXPECT_GT(testsupport::CountColour(menu, 438, 46, 445, 53, 1), 0);    // item 1
  EXPECT_EQ(testsupport::CountColour(menu, 446, 66, 453, 73, 1), 0);    // item 2
  EXPECT_GT(testsupport::CountColour(menu, 422, 106, 429, 113, 1), 0);  // item 4
  EXPECT_EQ(testsupport::CountColour(menu, 422, 126, 429, 133, 1), 0);  // item 5
  EXPECT_EQ(testsupport::CountColour(menu, 528, 12, 528, 182, 8), 171);
  const Snapshot noBorder = Load(dir, "menu_noborder");
  EXPECT_EQ(testsupport::CountColour(noBorder, 512, 12, 512, 182, 8), 171);

  // "Sorry, cursor is too far left." in red in its box at (120, 42).
  const Snapshot left = Load(dir, "too_far_left");
  EXPECT_EQ(testsupport::CountColour(left, 120, 42, 380, 42, 8), 261);
  EXPECT_GT(testsupport::CountColour(left, 125, 55, 375, 67, 4), 0);
  EXPECT_EQ(testsupport::CountColour(Load(dir, "too_high"), 120, 42, 348, 42, 8), 229);

  const std::string h = "#...#/#...#/#####/#...#/#...#";
  const auto glyphPixel = [](const std::string& art, int c, int r) {
    int row = 0;
    int column = 0;
    for (char ch : art) {
      if (ch == '/') {
        ++row;
        column = 0;
        continue;
      }
      if (row == r && column == c) return ch == '#';
      ++column;
    }
    return false;
  };
  struct Placed {
    std::string art;
    int c;
    int r;
  };
  const std::vector<Placed> words = {
      {h, 5, 2},
      {"###/.#./.#./.#./###", 11, 2},  // border off at column 5
      {h, 6, 8},
      {"###/.#./.#./.#./###", 12, 8},  // "hi"
      {h, 12, 14},
      {"###/.#./.#./.#./###", 18, 14},      // right justified at 20
      {"###/.#./.#./.#./###", 21, 20},      // centred
      {"#...#/#...#/#...#/#####", 10, 36},  // large H, rows 36..39 only
  };
  const Snapshot s = Load(dir, "words");
  const auto expected = [&](int c, int r) {
    for (const Placed& w : words)
      if (glyphPixel(w.art, c - w.c, r - w.r) && c >= w.c && r >= w.r) return 4;
    if (r >= 26 && r <= 30 && c >= 18 && c <= 37) return Tile(s, c, r);  // TILES, below
    return BlankTilePixel(c, r);
  };
  EXPECT_EQ(TileDifferences(s, expected), "");
  std::vector<int> tilesColumns;
  for (int c = 0; c < 40; ++c)
    if (testsupport::CountColour(s, PreviewLeft + c, PreviewTop + 26, PreviewLeft + c, PreviewTop + 30, 4) > 0)
      tilesColumns.push_back(c);
  EXPECT_EQ(tilesColumns, (std::vector<int>{18, 19, 20, 22, 24, 25, 26, 27, 29, 30, 31, 32, 34, 35, 36, 37}));
  EXPECT_EQ(CanvasMismatches(s), 0);

  // The report: "<--" just right of the typed word, and the excess below.
  const Snapshot wide = Load(dir, "too_wide");
  EXPECT_GT(testsupport::CountColour(wide, 298, 75, 321, 82, 4), 0);
  EXPECT_GT(testsupport::CountColour(wide, 130, 85, 290, 92, 4), 0);
  EXPECT_GT(testsupport::CountColour(wide, 130, 100, 298, 107, 1), 0);
  EXPECT_EQ(TileDifferences(wide, BlankTilePixel), "");
  EXPECT_EQ(QuitBoxLines(Load(dir, "quit_too_wide")), 1);
  EXPECT_EQ(QuitBoxLines(Load(dir, "quit_esc")), 1);

  const Snapshot empty = Load(dir, "empty");
  EXPECT_EQ(TileDifferences(empty, BlankTilePixel), "");
  EXPECT_EQ(UndoSlotDifferences(empty, 1), "");
  EXPECT_EQ(QuitBoxLines(Load(dir, "quit_empty")), 2);
}

}  // namespace
