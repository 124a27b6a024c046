#pragma once
// Tiles to a PNG sheet and back. A sheet holds the records' pixels exactly:
// tile 1 with its first 21 bytes as pixels, whether they hold an author line
// or not, so a set of whole records comes back byte for byte.

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "setformat/tile_record.h"
#include "tilset/sheet_layout.h"

// The indexed PNG of these tiles in this layout, or false with the reason.
bool MakeSheetPng(std::span<const TileRecord> tiles, const SheetLayout& layout, std::vector<std::uint8_t>& png,
                  std::string& reason);

struct SheetReadOptions {
  SheetLayout layout;
  int maxTiles = MaxTiles;  // 1 for a single tile
  // Map other colours to the nearest tile colour. Each tile pixel then
  // takes the colour nearest to the mean of its block's centre pixels, so
  // that a sheet enlarged with smoothing still reads.
  bool nearest = false;
};

struct SheetReading {
  bool ok = false;
  std::string reason;                 // why the picture was refused
  std::vector<TileRecord> tiles;      // in slot order
  std::int64_t changedPixels = 0;     // picture pixels --nearest mapped
  std::int64_t blocks = 0;            // tile pixels read (with --nearest)
  std::int64_t nonUniformBlocks = 0;  // of them, blocks not all of one colour
  std::string ignoredCells;           // "": none; else a note on the cells left out
};

// Reads a sheet: every cell up to the first empty one (at most `maxTiles`)
// becomes a tile. A cell is empty when fully transparent, or all of the
// transparent entry's colour, as a sheet flattened to RGB shows it. A sheet of the wrong size, or a pixel that is
// no tile colour or a block not of one colour (without `nearest`), refuses
// the whole picture. With `nearest`, a block whose centre is mostly
// transparent counts as transparent.
SheetReading ReadSheet(std::FILE* in, const SheetReadOptions& options);
