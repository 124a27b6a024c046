#pragma once
// Helpers for the editor scenarios: reading the working tile, the undo
// slots and the canvas out of a snapshot, and finding the cursor mark.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "tests/support/blank_tile.h"
#include "tests/support/screen_geometry.h"
#include "tests/support/script.h"
#include "tests/support/snapshot.h"

namespace editortest {

using namespace testsupport::screen;
using testsupport::At;
using testsupport::BlankTile;
using testsupport::BlankTilePixel;
using testsupport::Snapshot;
using testsupport::Tile;

// The 40x40 screen area whose top-left pixel is (left, top).
inline Tile TileAt(const Snapshot& s, int left, int top) {
  Tile tile{};
  for (int r = 0; r < TileSize; ++r)
    for (int c = 0; c < TileSize; ++c) At(tile, c, r) = s.at(left + c, top + r);
  return tile;
}
inline Tile Preview(const Snapshot& s) { return TileAt(s, PreviewLeft, PreviewTop); }
inline Tile UndoSlot(const Snapshot& s, int slot) { return TileAt(s, UndoSlotLeft, UndoSlotTop(slot)); }

// Every pixel of every 4x4 canvas cell shows the preview pixel's colour.
inline ::testing::AssertionResult CanvasShowsPreview(const Snapshot& s) {
  for (int r = 0; r < TileSize; ++r)
    for (int c = 0; c < TileSize; ++c) {
      const int colour = s.at(PreviewLeft + c, PreviewTop + r);
      for (int dy = 0; dy < CellSize; ++dy)
        for (int dx = 0; dx < CellSize; ++dx)
          if (s.at(CellLeft(c) + dx, CellTop(r) + dy) != colour)
            return ::testing::AssertionFailure() << "cell (" << c << "," << r << ") pixel " << dx << "," << dy << " is "
                                                 << s.at(CellLeft(c) + dx, CellTop(r) + dy) << ", preview " << colour;
    }
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult SameTile(const Tile& actual, const Tile& expected) {
  for (int r = 0; r < TileSize; ++r)
    for (int c = 0; c < TileSize; ++c)
      if (At(actual, c, r) != At(expected, c, r))
        return ::testing::AssertionFailure()
               << "pixel (" << c << "," << r << ") is " << At(actual, c, r) << ", expected " << At(expected, c, r);
  return ::testing::AssertionSuccess();
}

struct Cell {
  int column = -1;
  int row = -1;
  bool operator==(const Cell&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Cell& cell) {
  return out << "(" << cell.column << "," << cell.row << ")";
}

// The cell whose cursor mark is drawn: the mark is XORed in brown over the
// dark-grey grid, so it is the only yellow on the grid lines.
inline Cell FindCursorMark(const Snapshot& s) {
  int minX = 1000, minY = 1000;
  for (int y = CanvasArea.y1; y <= CanvasArea.y2; ++y)
    for (int x = CanvasArea.x1; x <= CanvasArea.x2; ++x)
      if (((x - CanvasArea.x1) % CanvasPitch == 0 || (y - CanvasArea.y1) % CanvasPitch == 0) && s.at(x, y) == 14) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
      }
  if (minX == 1000) return {};
  return {(minX - CanvasArea.x1) / CanvasPitch, (minY - CanvasArea.y1) / CanvasPitch};
}

// A snapshot name such as "b3.png". Built by appending: GCC 12 at -O3
// reports a false -Wrestrict for a literal added in front of a temporary.
inline std::string NumberedPng(const char* stem, std::size_t number) {
  std::string name = stem;
  name += std::to_string(number);
  name += ".png";
  return name;
}

// The count of pixels of a colour in a rectangle (inclusive).
inline int Count(const Snapshot& s, int x1, int y1, int x2, int y2, int colour) {
  return testsupport::CountColour(s, x1, y1, x2, y2, colour);
}
inline int Count(const Snapshot& s, const testsupport::Rect& r, int colour) {
  return testsupport::CountColour(s, r, colour);
}

}  // namespace editortest
