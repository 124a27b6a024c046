#pragma once
// Where things stand on the editor screen, as the tests know it. These
// numbers are stated here on purpose rather than taken from the program's
// headers: a wrong constant in the program must make the tests fail, not
// move them along with it. Screen pixels of the 640x350 page.

#include "tests/support/snapshot.h"

namespace testsupport::screen {

inline constexpr int TileSize = 40;  // a tile's side in pixels

// The working tile, pixel for pixel, 1:1.
inline constexpr int PreviewLeft = 2;
inline constexpr int PreviewTop = 21;
inline constexpr Rect PreviewArea{PreviewLeft, PreviewTop, PreviewLeft + TileSize - 1, PreviewTop + TileSize - 1};

// The face of a tile, in tile columns and rows.
inline constexpr int FaceFirstColumn = 5;
inline constexpr int FaceLastColumn = 38;
inline constexpr int FaceFirstRow = 1;
inline constexpr int FaceLastRow = 34;
inline constexpr bool InFace(int column, int row) {
  return column >= FaceFirstColumn && column <= FaceLastColumn && row >= FaceFirstRow && row <= FaceLastRow;
}
// The working tile's face on the screen.
inline constexpr Rect FaceArea{PreviewLeft + FaceFirstColumn, PreviewTop + FaceFirstRow, PreviewLeft + FaceLastColumn,
                               PreviewTop + FaceLastRow};

// The undo slots 1..3: 40x40 areas under the preview, 50 pixels apart.
inline constexpr int UndoSlotLeft = 2;
inline constexpr int UndoSlotTop(int slot) { return 71 + 50 * (slot - 1); }
inline constexpr Rect UndoSlotArea(int slot) {
  return {UndoSlotLeft, UndoSlotTop(slot), UndoSlotLeft + TileSize - 1, UndoSlotTop(slot) + TileSize - 1};
}
inline constexpr Rect UndoSlotsArea{UndoSlotLeft, UndoSlotTop(1), UndoSlotLeft + TileSize - 1,
                                    UndoSlotTop(3) + TileSize - 1};

// The canvas: tile pixel (c, r) is the 4x4 cell whose top-left corner is
// (52 + 5c, 22 + 5r). The grid lines between the cells run at x 51 + 5k
// and y 21 + 5k, the outer ones included in `CanvasArea`.
inline constexpr int CanvasPitch = 5;
inline constexpr int CellSize = 4;
inline constexpr int CellLeft(int column) { return 52 + CanvasPitch * column; }
inline constexpr int CellTop(int row) { return 22 + CanvasPitch * row; }
inline constexpr Rect CanvasArea{51, 21, 251, 221};

// The tile set panel: slots 1..42, seven to a row.
inline constexpr int SlotLeft(int slot) { return 354 + 41 * ((slot - 1) % 7); }
inline constexpr int SlotTop(int slot) { return 20 + 51 * ((slot - 1) / 7); }
inline constexpr Rect SlotArea(int slot) {
  return {SlotLeft(slot), SlotTop(slot), SlotLeft(slot) + TileSize - 1, SlotTop(slot) + TileSize - 1};
}

// The tool buttons 1..9, the Pencil first, 25 pixels apart; each one's
// region reaches to the next one's left edge. The brown panel under them
// reaches 12 pixels past the last button.
inline constexpr int ToolButtonCount = 9;
inline constexpr int ToolButtonLeft(int button) { return 10 + 25 * (button - 1); }
inline constexpr int ToolButtonTop = 250;
inline constexpr int ToolButtonBottom = 274;
inline constexpr Rect ToolButtonsArea{ToolButtonLeft(1), ToolButtonTop, ToolButtonLeft(ToolButtonCount) + 24,
                                      ToolButtonBottom};
inline constexpr Rect ToolPanelArea{0, 241, 245, 284};

// Palette swatch i shows colour i, 41 pixels wide and 14 high. Its label,
// the colour's digit or letter, stands left of it with its bottom row 12
// below the swatch's top.
inline constexpr int SwatchLeft = 294;
inline constexpr int SwatchRight = 334;
inline constexpr int SwatchTop(int colour) { return 25 + 14 * colour; }
inline constexpr int SwatchLabelLeft = 275;
inline constexpr int SwatchLabelBottom(int colour) { return SwatchTop(colour) + 12; }

// The readouts: "Color=" and the current colour's digit, written on rows
// 257..264 of their area; the cursor's column after "X:" and row after "Y:".
inline constexpr Rect ColourReadout{275, 256, 331, 264};
inline constexpr Rect ColumnReadout{283, 270, 306, 278};
inline constexpr Rect RowReadout{323, 270, 340, 278};

// The image label's area; the label's colour-3 frame starts at its corner.
inline constexpr Rect ImageLabel{50, 294, 295, 312};

// The author line under the panel.
inline constexpr Rect AuthorLine{360, 340, 639, 349};

}  // namespace testsupport::screen
