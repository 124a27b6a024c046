#pragma once
// A 40x40 tile as the tests read it off the screen, and the blank tile a
// new tile starts as.

#include <array>
#include <cstddef>

#include "tests/support/screen_geometry.h"

namespace testsupport {

// Index row * 40 + column.
using Tile = std::array<int, screen::TileSize * screen::TileSize>;

inline int& At(Tile& tile, int column, int row) {
  return tile[static_cast<std::size_t>(row * screen::TileSize + column)];
}
inline int At(const Tile& tile, int column, int row) {
  return tile[static_cast<std::size_t>(row * screen::TileSize + column)];
}

// The blank tile: black, the light grey face, and a dark grey edge three
// pixels wide along the face's left and bottom sides, drawn as three lines
// each way that step one pixel out and down from the face.
inline int BlankTilePixel(int column, int row) {
  if (screen::InFace(column, row)) return 7;
  const bool leftEdge = (column == 3 && row >= 2 && row <= 35) || (column == 2 && row >= 3 && row <= 36) ||
                        (column == 1 && row >= 4 && row <= 37);
  const bool bottomEdge = (row == 36 && column >= 4 && column <= 37) || (row == 37 && column >= 3 && column <= 36) ||
                          (row == 38 && column >= 2 && column <= 35);
  return leftEdge || bottomEdge ? 8 : 0;
}

inline Tile BlankTile() {
  Tile tile{};
  for (int row = 0; row < screen::TileSize; ++row)
    for (int column = 0; column < screen::TileSize; ++column) At(tile, column, row) = BlankTilePixel(column, row);
  return tile;
}

}  // namespace testsupport
