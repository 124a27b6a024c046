#pragma once
// Where a stamped word goes: the checks on the chosen cell, the room the
// justification leaves, the squeezing, the start column, and the tile
// pixels the glyphs set. No screen work here.

#include <string>
#include <string_view>
#include <vector>

#include "tools/text_menu.h"

// The message refusing a cell left of or above the usable face, or an
// empty view when the cell is fine.
std::string_view StampCellRefusal(int column, int row, int textBorder);

struct StampRoom {
  int left = 0;  // first and last tile column the word may use
  int right = 0;
  int Available() const { return right - left + 1; }  // 0 or less: no room at all
};
StampRoom RoomForStamp(const TextOptions& options, int column);

struct StampPlan {
  bool fits = false;
  int width = -1;                 // W at the final squeeze levels
  int available = 0;              // A
  std::vector<int> squeezeLevel;  // one per position of the word
  int startColumn = 0;            // s: the first glyph column is s + 1
};
StampPlan PlanStamp(std::string_view word, const TextOptions& options, int column);

struct TilePixel {
  int column = 0;
  int row = 0;
  bool operator==(const TilePixel&) const = default;
};
// The tile pixels the glyphs of the word set, left to right, with the first
// glyph row at `row`; pixels below tile row 39 are left out.
std::vector<TilePixel> StampPixels(std::string_view word, StampFont font, const std::vector<int>& squeezeLevel,
                                   int startColumn, int row);
