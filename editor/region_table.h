#pragma once
// The 14 screen rectangles of the main screen, looked up with HitRegion.

#include "editor/tool_row.h"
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
  RegionToolButtons = 9,  // every tool's button; ToolButtonAt says whose
  RegionUndoSlot1 = 10,
  RegionUndoSlot2 = 11,
  RegionUndoSlot3 = 12,
  RegionTileSetPanel = 13,
  RegionTextTitle = 14,
};

inline constexpr int MainRegionCount = 14;
extern const Region MainRegionTable[MainRegionCount];

// The region that holds the screen point (x, y).
MainRegion MainRegionAt(int x, int y);
// The tool whose button's region holds screen column x of RegionToolButtons.
Tool ToolButtonAt(int x);
