#pragma once
// How tiles lie on a PNG sheet: in slot order, `columns` to a row, every
// tile pixel an NxN block (`scale`), `gap` pixels between neighbouring
// cells and none around the edge. A sheet is always whole rows of cells;
// cells without a tile are fully transparent.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "setformat/tile_record.h"

struct SheetLayout {
  int columns = TilesPerPanelRow;
  int scale = 1;
  int gap = 0;
};

inline constexpr int MaxColumns = MaxTiles;
inline constexpr int MaxScale = 100;
inline constexpr int MaxGap = 1000;
// The largest picture tilset reads, and so the largest it writes: what it
// writes must read back.
inline constexpr std::int64_t MaxSheetPixels = 100'000'000;

int CellSide(const SheetLayout& layout);   // 40 x scale
int CellPitch(const SheetLayout& layout);  // from one cell's left (or top) to the next one's
std::int64_t SheetWidth(const SheetLayout& layout);
std::int64_t SheetHeight(const SheetLayout& layout, int rows);
// Rows of cells for that many tiles.
int RowsFor(const SheetLayout& layout, int tiles);
// The rows of a sheet of that height holding at most `maxTiles` tiles, or 0
// when no such sheet has that height.
int RowsOfHeight(const SheetLayout& layout, std::int64_t height, int maxTiles);
// The sizes such a sheet may have, for a refusal: "280 pixels wide and 40,
// 80, 120, 160, 200 or 240 pixels high".
std::string ExpectedSheetSizes(const SheetLayout& layout, int maxTiles);

// The layouts under which a picture of that size is a sheet of at most
// `maxTiles` tiles (1: a single tile, one column), those that change the
// fewest of `wanted`'s options first, at most `limit` of them.
std::vector<SheetLayout> FittingLayouts(std::int64_t width, std::int64_t height, const SheetLayout& wanted,
                                        int maxTiles, std::size_t limit);
// For a refusal: "a 1120x960 sheet is 7 columns at --scale 4" (or "...,
// or ..." for several), "a 120x120 tile is at --scale 3"; "" when no
// layout fits.
std::string FittingLayoutsText(std::int64_t width, std::int64_t height, const SheetLayout& wanted, int maxTiles);
// Where picture pixel (x, y) lies: "pixel (45, 3) (tile 2 at (5, 3))",
// "pixel (41, 3) (in a gap)"; for a single tile "pixel (5, 3)", or at a
// scale "pixel (10, 6) (tile pixel (5, 3))".
std::string DescribePixelPlace(const SheetLayout& layout, int maxTiles, std::uint32_t x, std::uint32_t y);

// "1 pixel", "2 pixels".
std::string CountOf(std::int64_t count, const char* singular, const char* plural);
