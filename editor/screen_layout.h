#pragma once
// Where things stand on the editor's 640x350 screen: the coordinates that
// more than one file draws at, hits or computes with. A coordinate that
// only one drawing uses stays beside that drawing.

// The working tile, pixel for pixel (the preview): tile pixel (c, r) is
// screen pixel (2 + c, 21 + r).
inline constexpr int TileSize = 40;
inline constexpr int PreviewLeft = 2;
inline constexpr int PreviewTop = 21;

// The tile's face, in tile columns and rows: 5..38 across, 1..34 down.
inline constexpr int FaceFirstColumn = 5;
inline constexpr int FaceLastColumn = 38;
inline constexpr int FaceFirstRow = 1;
inline constexpr int FaceLastRow = 34;

// The mirror image of a tile column or row about the centre of the face,
// which lies between columns 21 and 22 and between rows 17 and 18. The
// image of a column or row outside the face can fall outside the tile.
inline constexpr int MirrorColumn(int column) { return FaceFirstColumn + FaceLastColumn - column; }
inline constexpr int MirrorRow(int row) { return FaceFirstRow + FaceLastRow - row; }

// Undo slot k (1..3) holds tile pixel (c, r) at screen (2 + c, UndoSlotTop(k) + r).
inline constexpr int UndoSlotTop(int slot) { return 71 + 50 * (slot - 1); }

// The canvas: tile pixel (c, r) is the 4x4 cell whose top-left pixel is
// (52 + 5c, 22 + 5r). The grid lines between the cells run at x 51 + 5k
// and y 21 + 5k, k = 0..40.
inline constexpr int CanvasCellLeft = 52;
inline constexpr int CanvasCellTop = 22;
inline constexpr int CanvasPitch = 5;
inline constexpr int CanvasCellSize = 4;
inline constexpr int CanvasGridLeft = CanvasCellLeft - 1;
inline constexpr int CanvasGridTop = CanvasCellTop - 1;
inline constexpr int CanvasGridRight = CanvasGridLeft + CanvasPitch * TileSize;
inline constexpr int CanvasGridBottom = CanvasGridTop + CanvasPitch * TileSize;

// The canvas cell of a screen point, the division truncating toward zero.
inline constexpr int CanvasColumnAt(int x) { return (x - CanvasCellLeft) / CanvasPitch; }
inline constexpr int CanvasRowAt(int y) { return (y - CanvasCellTop) / CanvasPitch; }

// Where a snapped pointer stands for screen coordinate v (x or y alike):
// one pixel right of (below) the top-left pixel of a cell, so the tip of
// the pointer sits inside the cell it acts on.
inline constexpr int SnapToCell(int v) { return v - v % CanvasPitch - 2; }

// The palette: swatch i shows colour i across x 294..334, 14 rows high.
inline constexpr int SwatchLeft = 294;
inline constexpr int SwatchRight = 334;
inline constexpr int SwatchHeight = 14;
inline constexpr int SwatchTop(int colour) { return 25 + SwatchHeight * colour; }
// The colour whose swatch holds screen row y (outside 0..15 off the swatches).
inline constexpr int SwatchAt(int y) { return (y - SwatchTop(0)) / SwatchHeight; }

// The tool panel: button b (0 is the Pencil's, the leftmost) is a box of
// columns ToolButtonLeft(b)..ToolButtonRight(b) and rows 250..274; its
// click region reaches to the next button's left edge.
inline constexpr int ToolButtonTop = 250;
inline constexpr int ToolButtonBottom = 274;
inline constexpr int ToolButtonPitch = 25;
inline constexpr int ToolButtonLeft(int button) { return 10 + ToolButtonPitch * button; }
inline constexpr int ToolButtonRight(int button) { return ToolButtonLeft(button) + 23; }

// The menu bar: the click region of each title, rows 0..12. A menu or the
// quit question opens under the bar at the left edge of its title.
struct MenuBarTitle {
  int left;
  int right;
};
inline constexpr int MenuBarBottom = 12;
inline constexpr MenuBarTitle MenuBarHelp{0, 49};
inline constexpr MenuBarTitle MenuBarInfo{52, 105};
inline constexpr MenuBarTitle MenuBarFile{108, 161};
inline constexpr MenuBarTitle MenuBarEdit{164, 217};
inline constexpr MenuBarTitle MenuBarOptions{220, 297};
inline constexpr MenuBarTitle MenuBarText{300, 353};
inline constexpr MenuBarTitle MenuBarQuit{356, 409};

// The tile set panel: 42 slots of 40x40, seven to a row, on a pitch of 41
// across and 51 down from (354, 20).
inline constexpr int PanelLeft = 354;
inline constexpr int PanelTop = 20;
inline constexpr int SlotPitchX = 41;
inline constexpr int SlotPitchY = 51;
