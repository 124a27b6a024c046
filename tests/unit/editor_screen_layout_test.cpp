// The screen layout's named coordinates and formulas, held against the
// tests' own statement of the screen (tests/support/screen_geometry.h) and
// against what they are for: a snapped pointer stays in its cell, a mirror
// image of the face stays on the face, a swatch's rows pick its colour.

#include <gtest/gtest.h>

#include "editor/screen_layout.h"
#include "tests/support/screen_geometry.h"

namespace {

namespace screen = testsupport::screen;

TEST(ScreenLayout, AgreesWithTheTestsGeometry) {
  EXPECT_EQ(TileSize, screen::TileSize);
  EXPECT_EQ(PreviewLeft, screen::PreviewLeft);
  EXPECT_EQ(PreviewTop, screen::PreviewTop);
  EXPECT_EQ(FaceFirstColumn, screen::FaceFirstColumn);
  EXPECT_EQ(FaceLastColumn, screen::FaceLastColumn);
  EXPECT_EQ(FaceFirstRow, screen::FaceFirstRow);
  EXPECT_EQ(FaceLastRow, screen::FaceLastRow);
  for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(UndoSlotTop(slot), screen::UndoSlotTop(slot)) << slot;
  EXPECT_EQ(CanvasGridLeft, screen::CanvasArea.x1);
  EXPECT_EQ(CanvasGridTop, screen::CanvasArea.y1);
  EXPECT_EQ(CanvasGridRight, screen::CanvasArea.x2);
  EXPECT_EQ(CanvasGridBottom, screen::CanvasArea.y2);
  EXPECT_EQ(CanvasCellSize, screen::CellSize);
  for (int button = 0; button < screen::ToolButtonCount; ++button)
    EXPECT_EQ(ToolButtonLeft(button), screen::ToolButtonLeft(button + 1));
  EXPECT_EQ(ToolButtonTop, screen::ToolButtonTop);
  EXPECT_EQ(ToolButtonBottom, screen::ToolButtonBottom);
  EXPECT_EQ(SwatchLeft, screen::SwatchLeft);
  EXPECT_EQ(SwatchRight, screen::SwatchRight);
  for (int slot = 1; slot <= 42; ++slot) {
    EXPECT_EQ(PanelLeft + SlotPitchX * ((slot - 1) % 7), screen::SlotLeft(slot)) << slot;
    EXPECT_EQ(PanelTop + SlotPitchY * ((slot - 1) / 7), screen::SlotTop(slot)) << slot;
  }
}

TEST(ScreenLayout, EveryPixelOfACellMapsToItsColumnAndRow) {
  for (int c = 0; c < screen::TileSize; ++c)
    for (int d = 0; d < screen::CellSize; ++d) {
      EXPECT_EQ(CanvasColumnAt(screen::CellLeft(c) + d), c);
      EXPECT_EQ(CanvasRowAt(screen::CellTop(c) + d), c);
    }
}

// The snapped spot is one pixel inside the cell's top-left corner, and it
// moves on by a whole cell every five screen pixels.
TEST(ScreenLayout, TheSnappedSpotLiesInsideACell) {
  for (int x = screen::CellLeft(0) + 3; x <= screen::CanvasArea.x2; ++x) {
    const int spot = SnapToCell(x);
    const int column = CanvasColumnAt(spot);
    ASSERT_GE(column, 0) << x;
    ASSERT_LT(column, screen::TileSize) << x;
    EXPECT_EQ(spot, screen::CellLeft(column) + 1) << x;
    EXPECT_EQ(SnapToCell(x + 5), spot + 5) << x;
  }
}

// Columns 5..38 and rows 1..34 swap end for end: a mirror image of the
// face is the face, and mirroring twice gives the start.
TEST(ScreenLayout, MirrorImagesOfTheFaceStayOnTheFace) {
  for (int c = 0; c < screen::TileSize; ++c) {
    EXPECT_EQ(MirrorColumn(MirrorColumn(c)), c);
    EXPECT_EQ(MirrorRow(MirrorRow(c)), c);
    EXPECT_EQ(screen::InFace(c, 10), screen::InFace(MirrorColumn(c), 10)) << c;
    EXPECT_EQ(screen::InFace(10, c), screen::InFace(10, MirrorRow(c))) << c;
  }
  EXPECT_EQ(MirrorColumn(screen::FaceFirstColumn), screen::FaceLastColumn);
  EXPECT_EQ(MirrorRow(screen::FaceFirstRow), screen::FaceLastRow);
}

TEST(ScreenLayout, EachSwatchsRowsPickItsColour) {
  for (int colour = 0; colour < 16; ++colour) {
    EXPECT_EQ(SwatchTop(colour), screen::SwatchTop(colour));
    for (int y = screen::SwatchTop(colour); y < screen::SwatchTop(colour) + 14; ++y) EXPECT_EQ(SwatchAt(y), colour);
  }
}

// The menu bar's titles lie left to right with a gap between each two:
// none reaches into the next one.
TEST(ScreenLayout, MenuBarTitlesInTheirOrder) {
  const MenuBarTitle titles[] = {MenuBarHelp,    MenuBarInfo, MenuBarFile, MenuBarEdit,
                                 MenuBarOptions, MenuBarText, MenuBarQuit};
  for (std::size_t i = 0; i + 1 < std::size(titles); ++i) {
    EXPECT_LT(titles[i].left, titles[i].right) << i;
    EXPECT_LT(titles[i].right + 1, titles[i + 1].left) << i;
  }
}

}  // namespace
