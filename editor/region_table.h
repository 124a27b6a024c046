#pragma once
// The 22 screen rectangles of the main screen, looked up with HitRegion.

#include "ui/pointer.h"

inline constexpr int MainRegionCount = 22;
extern const Region MainRegionTable[MainRegionCount];

// Region numbers used by name.
inline constexpr int RegionPalette = 1;
inline constexpr int RegionCanvas = 2;
inline constexpr int RegionTileSetPanel = 21;
