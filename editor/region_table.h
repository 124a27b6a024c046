#pragma once
// The 22 screen rectangles of the main screen, looked up with HitRegion.

#include "ui/pointer.h"

// The regions by their numbers in the table; NoRegion where none lies.
enum MainRegion : int {
  NoRegion = 0,
  RegionPalette = 1,
  RegionCanvas = 2,
  RegionHelpTitle = 3,  // the words of the menu bar
  RegionInfoTitle = 4,
  RegionFileTitle = 5,
  RegionEditTitle = 6,
  RegionOptionsTitle = 7,
  RegionQuitTitle = 8,
  RegionPencilButton = 9,  // the tool buttons, in the order of Tool
  RegionLineButton = 10,
  RegionEllipseButton = 11,
  RegionBoxButton = 12,
  RegionFilledEllipseButton = 13,
  RegionFilledBoxButton = 14,
  RegionRecolourButton = 15,
  RegionFillButton = 16,
  RegionTextButton = 17,
  RegionUndoSlot1 = 18,
  RegionUndoSlot2 = 19,
  RegionUndoSlot3 = 20,
  RegionTileSetPanel = 21,
  RegionTextTitle = 22,
};

inline constexpr int MainRegionCount = 22;
extern const Region MainRegionTable[MainRegionCount];

// The region that holds the screen point (x, y).
MainRegion MainRegionAt(int x, int y);
