#pragma once
// Helpers for the editor scenarios: script building, reading the working
// tile, the undo slots and the canvas out of a snapshot, and finding the
// cursor mark and the pointer image.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/support/snapshot.h"

namespace editortest {

using testsupport::Snapshot;

// A 40x40 tile, index row * 40 + column.
using Tile = std::array<int, 1600>;

inline int& At(Tile& tile, int column, int row) { return tile[static_cast<std::size_t>(row * 40 + column)]; }
inline int At(const Tile& tile, int column, int row) { return tile[static_cast<std::size_t>(row * 40 + column)]; }

// The blank tile: black, a dark edge along the left and bottom of the face,
// and the light grey face at columns 5..38, rows 1..34.
inline Tile BlankTile() {
  Tile tile{};
  auto paint = [&](int colour, int c1, int c2, int r1, int r2) {
    for (int r = r1; r <= r2; ++r)
      for (int c = c1; c <= c2; ++c) At(tile, c, r) = colour;
  };
  paint(8, 1, 1, 4, 37);
  paint(8, 2, 2, 3, 36);
  paint(8, 3, 3, 2, 35);
  paint(8, 2, 35, 38, 38);
  paint(8, 3, 36, 37, 37);
  paint(8, 4, 37, 36, 36);
  paint(7, 5, 38, 1, 34);
  return tile;
}

// The 40x40 screen area whose top-left pixel is (2, top): the preview at
// 21, the undo slots at 71, 121, 171.
inline Tile TileAt(const Snapshot& s, int top) {
  Tile tile{};
  for (int r = 0; r < 40; ++r)
    for (int c = 0; c < 40; ++c) At(tile, c, r) = s.at(2 + c, top + r);
  return tile;
}
inline Tile Preview(const Snapshot& s) { return TileAt(s, 21); }
inline Tile UndoSlot(const Snapshot& s, int slot) { return TileAt(s, 71 + 50 * (slot - 1)); }

// Every pixel of every 4x4 canvas cell shows the preview pixel's colour.
inline ::testing::AssertionResult CanvasShowsPreview(const Snapshot& s) {
  for (int r = 0; r < 40; ++r)
    for (int c = 0; c < 40; ++c) {
      const int colour = s.at(2 + c, 21 + r);
      for (int dy = 0; dy < 4; ++dy)
        for (int dx = 0; dx < 4; ++dx)
          if (s.at(52 + 5 * c + dx, 22 + 5 * r + dy) != colour)
            return ::testing::AssertionFailure()
                   << "cell (" << c << "," << r << ") pixel " << dx << "," << dy << " is "
                   << s.at(52 + 5 * c + dx, 22 + 5 * r + dy) << ", preview " << colour;
    }
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult SameTile(const Tile& actual, const Tile& expected) {
  for (int r = 0; r < 40; ++r)
    for (int c = 0; c < 40; ++c)
      if (At(actual, c, r) != At(expected, c, r))
        return ::testing::AssertionFailure() << "pixel (" << c << "," << r << ") is " << At(actual, c, r)
                                             << ", expected " << At(expected, c, r);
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
  for (int y = 21; y <= 221; ++y)
    for (int x = 51; x <= 251; ++x)
      if (((x - 51) % 5 == 0 || (y - 21) % 5 == 0) && s.at(x, y) == 14) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
      }
  if (minX == 1000) return {};
  return {(minX - 51) / 5, (minY - 21) / 5};
}

// Script lines.
inline std::string Repeat(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line + "\n";
  return text;
}
inline std::string Keys(std::initializer_list<const char*> names) {
  std::string text;
  for (const char* name : names) text += std::string("key ") + name + "\n";
  return text;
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

}  // namespace editortest
