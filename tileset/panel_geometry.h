#pragma once
// Where the 42 slots of the tile set panel lie: 7 to a row, 6 rows, each a
// 40x40 area on a pitch of 41 across and 51 down from (354, 20)
// (editor/screen_layout.h).

#include "editor/screen_layout.h"
#include "setformat/tile_record.h"

inline constexpr int SlotsPerRow = TilesPerPanelRow;

// Top-left pixel of slot `index` (0-based).
inline int SlotLeft(int index) { return PanelLeft + SlotPitchX * (index % SlotsPerRow); }
inline int SlotTop(int index) { return PanelTop + SlotPitchY * (index / SlotsPerRow); }

// The 0-based slot a point of the panel means: each slot owns its area and
// the gap to its right and below. Divisions truncate toward zero, so points
// just above the panel count as its top row.
inline int SlotIndexAt(int x, int y) {
  return (x - PanelLeft) / SlotPitchX + ((y - PanelTop) / SlotPitchY) * SlotsPerRow;
}
