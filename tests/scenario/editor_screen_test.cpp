// The editor screen's layout and the blank tile, as the real program draws
// them at start.

#include <gtest/gtest.h>

#include "tests/scenario/editor_screen_support.h"

namespace {

using namespace editortest;
using testsupport::RunScript;
using testsupport::Script;
using testsupport::ScriptRun;
using testsupport::TempDir;

struct StartScreens {
  Snapshot start;  // the editor screen as the main loop first polls
  ScriptRun run;   // the same with the pointer moved out of the way
};

const StartScreens& Screens() {
  static const StartScreens screens = [] {
    TempDir dir;
    StartScreens result;
    result.run = RunScript(Script().LeaveTitle().Snap(dir.file("start.png")).Move(600, 334));
    result.start = testsupport::ReadSnapshot(dir.file("start.png"));
    return result;
  }();
  return screens;
}

const Snapshot& Editor() { return Screens().run.snapshot; }

TEST(EditorScreen, ScriptRunsOutWithStatusTwo) {
  EXPECT_EQ(Screens().run.result.exitCode, 2) << Screens().run.result.err;
  ASSERT_TRUE(Editor().valid());
}

TEST(EditorScreen, FramesAndReadoutLabels) {
  const Snapshot& s = Editor();
  ASSERT_TRUE(s.valid());
  struct Frame {
    int x1, y1, x2, y2;
  };
  for (const Frame& f : {Frame{0, 19, 43, 62}, Frame{50, 20, 252, 222}, Frame{263, 20, 343, 267},
                         Frame{293, 24, 335, 249}, Frame{263, 267, 343, 279}}) {
    for (int x = f.x1; x <= f.x2; ++x) {
      EXPECT_EQ(s.at(x, f.y1), 7) << x << "," << f.y1;
      EXPECT_EQ(s.at(x, f.y2), 7) << x << "," << f.y2;
    }
    for (int y = f.y1; y <= f.y2; ++y) {
      EXPECT_EQ(s.at(f.x1, y), 7) << f.x1 << "," << y;
      EXPECT_EQ(s.at(f.x2, y), 7) << f.x2 << "," << y;
    }
  }
  // "X:" and "Y:" in light blue, their bottoms on row 278.
  EXPECT_GT(Count(s, 267, 271, 282, 278, 9), 10);
  EXPECT_GT(Count(s, 307, 271, 322, 278, 9), 10);
  // The first position writes both readout numbers ("0" and "0").
  for (const testsupport::Rect& number : {ColumnReadout, RowReadout})
    EXPECT_GT(Count(s, number.x1, number.y2 - 7, number.x1 + 7, number.y2, 7), 8) << number.x1;
  // "Color=0" in light grey, since black would not show.
  EXPECT_GT(Count(s, ColourReadout, 7), 40);
}

TEST(EditorScreen, PaletteSwatchesAndLabels) {
  const Snapshot& s = Editor();
  ASSERT_TRUE(s.valid());
  for (int i = 0; i < 16; ++i) {
    const int top = SwatchTop(i), bottom = SwatchLabelBottom(i);
    EXPECT_EQ(Count(s, SwatchLeft, top, SwatchRight, top + 13, i), 41 * 14) << "swatch " << i;
    // The label's glyph ends on the row 12 below the swatch's top, in light blue.
    EXPECT_GT(Count(s, SwatchLabelLeft, bottom - 7, SwatchLabelLeft + 7, bottom, 9), 5) << "label " << i;
    EXPECT_EQ(Count(s, SwatchLabelLeft, bottom + 1, SwatchLabelLeft + 7, bottom + 1, 9), 0) << "label " << i;
  }
}

TEST(EditorScreen, MenuBarWithShadowedTitlesAndSeparators) {
  const Snapshot& s = Editor();
  ASSERT_TRUE(s.valid());
  // The blue bar, yellow text with brown shadow.
  EXPECT_EQ(s.at(0, 0), 1);
  EXPECT_EQ(s.at(639, 11), 1);
  EXPECT_EQ(s.at(4, 6), 1);
  EXPECT_EQ(Count(s, 0, 12, 639, 18, 1), 0);
  EXPECT_GT(Count(s, 8, 3, 40, 10, 14), 20);     // "Help"
  EXPECT_GT(Count(s, 9, 4, 41, 11, 6), 10);      // its shadow
  EXPECT_GT(Count(s, 360, 3, 392, 10, 14), 20);  // "Quit"
  EXPECT_EQ(Count(s, 400, 0, 550, 11, 14), 0);
  // "Orvale 2.1" ends at x 630 (right justified at 631), shadow at 632.
  EXPECT_GT(Count(s, 551, 3, 630, 10, 14), 60);
  EXPECT_EQ(Count(s, 631, 0, 639, 11, 14), 0);
  EXPECT_GT(Count(s, 552, 4, 632, 11, 6), 10);
  // Character 179, a full-height bar, between the words.
  for (int index : {5, 12, 19, 26, 36, 43}) {
    const int left = 8 + 8 * index;
    bool fullColumn = false;
    for (int x = left; x < left + 8; ++x) {
      bool all = true;
      for (int y = 3; y <= 10; ++y) all = all && s.at(x, y) == 14;
      fullColumn = fullColumn || all;
    }
    EXPECT_TRUE(fullColumn) << "separator at " << left;
    EXPECT_GT(Count(s, left + 1, 4, left + 8, 11, 6), 0) << "separator shadow at " << left;
  }
}

TEST(EditorScreen, FortyTwoNumberedSlotOutlines) {
  const Snapshot& s = Editor();
  ASSERT_TRUE(s.valid());
  for (int j = 0; j <= 5; ++j)
    for (int i = 1; i <= 7; ++i) {
      const int slot = 7 * j + i, x1 = SlotLeft(slot), y1 = SlotTop(slot);
      SCOPED_TRACE("slot " + std::to_string(slot));
      EXPECT_EQ(Count(s, x1, y1, x1 + 39, y1, 6), 40);
      EXPECT_EQ(Count(s, x1, y1 + 39, x1 + 39, y1 + 39, 6), 40);
      EXPECT_EQ(Count(s, x1, y1, x1, y1 + 39, 6), 40);
      EXPECT_EQ(Count(s, x1 + 39, y1, x1 + 39, y1 + 39, 6), 40);
      EXPECT_EQ(Count(s, x1 + 1, y1 + 1, x1 + 38, y1 + 38, 0), 38 * 38);
      // The number in cyan, centred under the slot, bottom row 69 + 51j.
      const int centre = x1 + 20;
      EXPECT_GT(Count(s, centre - 8, y1 + 42, centre + 8, y1 + 49, 3), 5);
      EXPECT_EQ(Count(s, x1, y1 + 50, x1 + 39, y1 + 50, 3), 0);
    }
}

TEST(EditorScreen, ToolPanelButtonsAndPencilSelected) {
  const Snapshot& s = Editor();
  ASSERT_TRUE(s.valid());
  // A light grey frame whose right and bottom edges are dark grey.
  const testsupport::Rect panel = ToolPanelArea;
  EXPECT_EQ(s.at(panel.x1, panel.y1), 7);
  EXPECT_EQ(s.at(panel.x2 - 1, panel.y1), 7);
  EXPECT_EQ(s.at(panel.x1, panel.y2 - 1), 7);
  EXPECT_EQ(s.at(panel.x2, panel.y1), 8);
  EXPECT_EQ(s.at(panel.x1, panel.y2), 8);
  EXPECT_EQ(s.at(panel.x2, panel.y2), 8);
  EXPECT_EQ(Count(s, panel.x1 + 1, panel.y1 + 1, panel.x2 - 1, ToolButtonTop - 1, 6), (panel.x2 - 1) * 8);
  for (int k = 1; k <= ToolButtonCount; ++k) {
    const int x1 = ToolButtonLeft(k), x2 = x1 + 23;
    // Button 1 (the Pencil) sunken, the others raised.
    const int outline = k == 1 ? 8 : 15, edge = k == 1 ? 15 : 8;
    SCOPED_TRACE("button " + std::to_string(k));
    EXPECT_EQ(s.at(x1, ToolButtonTop), outline);
    EXPECT_EQ(s.at(x1, ToolButtonBottom - 1), outline);
    EXPECT_EQ(s.at(x2 - 1, ToolButtonTop), outline);
    EXPECT_EQ(s.at(x2, ToolButtonTop), edge);
    EXPECT_EQ(s.at(x2, ToolButtonBottom), edge);
    EXPECT_EQ(s.at(x1, ToolButtonBottom), edge);
    EXPECT_EQ(s.at(x1 + 1, ToolButtonTop + 1), 7);
  }
}

TEST(EditorScreen, ToolIcons) {
  const Snapshot& s = Editor();
  ASSERT_TRUE(s.valid());
  struct Pixel {
    int x, y, colour;
    const char* what;
  };
  const Pixel pixels[] = {
      {15, 255, 1, "pencil dot"},         {18, 256, 1, "pencil dot"},       {21, 260, 1, "pencil dot"},
      {23, 262, 1, "pencil dot"},         {25, 263, 1, "pencil dot"},       {28, 265, 1, "pencil dot"},
      {16, 255, 7, "between dots"},       {38, 253, 1, "line start"},       {56, 271, 1, "line end"},
      {47, 262, 1, "line middle"},        {47, 255, 7, "beside the line"},  {63, 262, 1, "ellipse left"},
      {81, 262, 1, "ellipse right"},      {72, 262, 7, "ellipse inside"},   {89, 254, 1, "box corner"},
      {104, 270, 1, "box corner"},        {96, 262, 7, "box inside"},       {122, 262, 1, "filled ellipse"},
      {115, 262, 1, "filled ellipse"},    {139, 254, 1, "filled box"},      {154, 270, 1, "filled box"},
      {146, 262, 1, "filled box"},        {164, 254, 0, "recolour frame"},  {179, 270, 0, "recolour frame"},
      {171, 261, 0, "recolour diagonal"}, {166, 269, 10, "recolour green"}, {177, 255, 4, "recolour red"},
  };
  for (const Pixel& p : pixels) EXPECT_EQ(s.at(p.x, p.y), p.colour) << p.what << " at " << p.x << "," << p.y;
  // The ellipse is aspect corrected: its vertical radius is 9 * 0.775, about 7.
  EXPECT_EQ(Count(s, 60, 252, 84, 254, 1), 0);
  EXPECT_GT(Count(s, 63, 255, 81, 256, 1), 0);
  // Recolour: green lower left, red upper right, nothing else inside.
  EXPECT_EQ(Count(s, 165, 255, 178, 269, 10) + Count(s, 165, 255, 178, 269, 4) + Count(s, 165, 255, 178, 269, 0),
            14 * 15);
  // "F", "I" and "LL" in black; a stroked "B" in blue.
  EXPECT_GT(Count(s, 190, 256, 197, 263, 0), 8);
  EXPECT_GT(Count(s, 199, 256, 206, 263, 0), 4);
  EXPECT_GT(Count(s, 190, 264, 205, 271, 0), 12);
  EXPECT_GT(Count(s, 215, 251, 233, 269, 1), 20);
  EXPECT_EQ(Count(s, 211, 270, 232, 273, 1), 0);
}

TEST(EditorScreen, BlankTileGridCursorMarkAndEmptyUndoSlots) {
  const Snapshot& s = Editor();
  ASSERT_TRUE(s.valid());
  EXPECT_TRUE(SameTile(Preview(s), BlankTile()));
  EXPECT_TRUE(CanvasShowsPreview(s));
  for (int slot = 1; slot <= 3; ++slot) EXPECT_TRUE(SameTile(UndoSlot(s, slot), Tile{})) << slot;
  // Grid lines in dark grey, the face centre lines in blue.
  for (int k = 0; k <= 40; ++k) {
    const int line = CanvasArea.x1 + CanvasPitch * k, row = CanvasArea.y1 + CanvasPitch * k;
    if (line == 161 || k <= 1) continue;
    EXPECT_EQ(s.at(line, 150), 8) << line;
    EXPECT_EQ(s.at(150, row == 111 ? 116 : row), 8) << k;
  }
  EXPECT_EQ(Count(s, 161, CanvasArea.y1, 161, CanvasArea.y2, 1), 201);
  EXPECT_EQ(Count(s, CanvasArea.x1, 111, CanvasArea.x2, 111, 1), 201);
  // The cursor mark at (0,0): XOR brown over the grid gives yellow, corners
  // included.
  EXPECT_EQ(FindCursorMark(s), (Cell{0, 0}));
  EXPECT_EQ(Count(s, 51, 21, 56, 21, 14), 6);
  EXPECT_EQ(Count(s, 51, 26, 56, 26, 14), 6);
  EXPECT_EQ(Count(s, 51, 21, 51, 26, 14), 6);
  EXPECT_EQ(Count(s, 56, 21, 56, 26, 14), 6);
  EXPECT_EQ(s.at(61, 21), 8);
}

TEST(EditorScreen, HandPointerAtItsStartPosition) {
  const Snapshot& s = Screens().start;
  ASSERT_TRUE(s.valid());
  // HandPointer row 0 is "...88888": transparent, then dark grey.
  EXPECT_EQ(s.at(290, 125), 0);
  for (int x = 293; x <= 297; ++x) EXPECT_EQ(s.at(x, 125), 8) << x;
  EXPECT_EQ(s.at(293, 126), 15);  // row 1 "..8f8f8f8"
  EXPECT_EQ(s.at(292, 126), 8);
}

}  // namespace
