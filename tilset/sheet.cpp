#include "tilset/sheet.h"

#include <algorithm>
#include <array>

#include "tilset/png_reader.h"
#include "tilset/png_writer.h"
#include "tilset/tile_colours.h"

namespace {

// --- writing ----------------------------------------------------------------

struct SheetPainter {
  std::span<const TileRecord> tiles;
  SheetLayout layout;
};

void PaintRow(void* context, std::uint32_t y, std::uint8_t* indices) {
  const auto& painter = *static_cast<const SheetPainter*>(context);
  const SheetLayout& layout = painter.layout;
  const std::int64_t width = SheetWidth(layout);
  std::fill_n(indices, width, TransparentIndex);
  const int band = static_cast<int>(y / CellPitch(layout));
  const int within = static_cast<int>(y % CellPitch(layout));
  if (within >= CellSide(layout)) return;  // a gap between rows
  const int tileRow = within / layout.scale;
  for (int column = 0; column < layout.columns; ++column) {
    const std::size_t index = static_cast<std::size_t>(band) * layout.columns + column;
    if (index >= painter.tiles.size()) break;
    const std::uint8_t* bytes = painter.tiles[index].data() + tileRow * TileRowBytes;
    std::uint8_t* out = indices + static_cast<std::ptrdiff_t>(column) * CellPitch(layout);
    for (int c = 0; c < TileSide; ++c) {
      const std::uint8_t pair = bytes[c / 2];
      out = std::fill_n(out, layout.scale, static_cast<std::uint8_t>(c % 2 == 0 ? pair >> 4 : pair & 0x0F));
    }
  }
}

// --- reading ----------------------------------------------------------------

// The first thing wrong in a cell, in the order its pixels were read.
struct Problem {
  bool found = false;
  bool notUniform = false;  // else: no tile colour
  std::uint32_t x = 0, y = 0;
  PngPixel pixel;
};

// With --nearest, what a tile pixel's block showed: its first pixel,
// whether all the others matched it, and the sums over its centre pixels.
struct Block {
  PngPixel first;
  bool uniform = true;
  std::uint32_t red = 0, green = 0, blue = 0, alpha = 0;
};

struct Cell {
  std::array<std::uint8_t, TilePixels> pixels{};
  bool fullyTransparent = true;  // or shows the empty places' colour
  std::int64_t changed = 0;
  std::int64_t nonUniform = 0;  // blocks, with --nearest
  Problem problem;
  std::vector<Block> blocks;  // --nearest only
};

struct SheetCollector {
  SheetReadOptions options;
  int bitDepth = 8;
  std::vector<Cell> cells;
  std::string refusal;
  // A block's centre: the middle pixel of an odd side, the middle two of
  // an even one, across and down.
  int centreLow = 0, centreHigh = 0;
  // The last pixel's colour: pictures come in runs of one colour.
  PngPixel lastPixel;
  int lastColour = -2;  // -2: none yet
};

// A picture flattened without its transparency (to plain RGB, or by way of
// a format without alpha) shows the empty places in the transparent
// entry's colour, which is no tile colour: such a pixel is as empty as a
// transparent one.
bool ShowsEmpty(const PngPixel& pixel) {
  constexpr auto Wide = [](int shift) { return static_cast<std::uint16_t>(((TransparentRgb >> shift) & 0xFF) * 257); };
  return FullyTransparent(pixel) ||
         (pixel.alpha == 0xFFFF && pixel.red == Wide(16) && pixel.green == Wide(8) && pixel.blue == Wide(0));
}

bool SamePixel(const PngPixel& a, const PngPixel& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
}

// The tile colour whose RGB the pixel has exactly, fully opaque; or -1.
int ExactColourOf(SheetCollector& collector, const PngPixel& pixel) {
  if (collector.lastColour == -2 || !SamePixel(pixel, collector.lastPixel)) {
    collector.lastPixel = pixel;
    collector.lastColour = ExactTileColour(pixel);
  }
  return collector.lastColour;
}

bool AcceptSize(void* context, std::uint32_t width, std::uint32_t height, int bitDepth) {
  auto& collector = *static_cast<SheetCollector*>(context);
  const SheetLayout& layout = collector.options.layout;
  const int maxTiles = collector.options.maxTiles;
  const int rows = RowsOfHeight(layout, height, maxTiles);
  if (width != SheetWidth(layout) || rows == 0) {
    const std::string what = maxTiles == 1 ? "a tile" : "a sheet of " + CountOf(layout.columns, "column", "columns");
    collector.refusal = "the picture is " + std::to_string(width) + "x" + std::to_string(height) + " pixels; " + what +
                        " at scale " + std::to_string(layout.scale) +
                        (maxTiles == 1 ? "" : " with gap " + std::to_string(layout.gap)) + " is " +
                        ExpectedSheetSizes(layout, maxTiles);
    const std::string fits = FittingLayoutsText(width, height, layout, maxTiles);
    if (!fits.empty()) collector.refusal += "; " + fits;
    return false;
  }
  collector.bitDepth = bitDepth;
  collector.cells.resize(static_cast<std::size_t>(rows) * layout.columns);
  if (collector.options.nearest)
    for (Cell& cell : collector.cells) cell.blocks.resize(TilePixels);
  collector.centreLow = (layout.scale - 1) / 2;
  collector.centreHigh = layout.scale / 2;
  return true;
}

void Note(Problem& problem, bool notUniform, std::uint32_t x, std::uint32_t y, const PngPixel& pixel) {
  if (problem.found) return;
  problem = Problem{true, notUniform, x, y, pixel};
}

// Without --nearest: every pixel must be a tile colour, and every tile
// pixel's block of one colour; its top-left picture pixel sets it.
void CollectExact(SheetCollector& collector, Cell& cell, std::uint32_t x, std::uint32_t y, int dx, bool blockTop,
                  std::uint8_t* tileRowPixels, const PngPixel& pixel) {
  const int scale = collector.options.layout.scale;
  const int colour = ExactColourOf(collector, pixel);
  if (colour < 0) {
    Note(cell.problem, false, x, y, pixel);
    return;
  }
  std::uint8_t& stored = tileRowPixels[dx / scale];
  if (blockTop && dx % scale == 0)
    stored = static_cast<std::uint8_t>(colour);
  else if (stored != colour)
    Note(cell.problem, true, x, y, pixel);
}

// With --nearest: the block's sums, decided once the picture is read.
void CollectNearest(SheetCollector& collector, Cell& cell, int dx, int within, const PngPixel& pixel) {
  const int scale = collector.options.layout.scale;
  if (ExactColourOf(collector, pixel) < 0) ++cell.changed;
  Block& block = cell.blocks[static_cast<std::size_t>(within / scale) * TileSide + dx / scale];
  const int bx = dx % scale, by = within % scale;
  if (bx == 0 && by == 0)
    block.first = pixel;
  else if (!SamePixel(pixel, block.first))
    block.uniform = false;
  if (bx < collector.centreLow || bx > collector.centreHigh || by < collector.centreLow || by > collector.centreHigh)
    return;
  block.red += pixel.red;
  block.green += pixel.green;
  block.blue += pixel.blue;
  block.alpha += pixel.alpha;
}

void CollectRow(void* context, std::uint32_t y, const PngPixel* pixels) {
  auto& collector = *static_cast<SheetCollector*>(context);
  const SheetLayout& layout = collector.options.layout;
  const int band = static_cast<int>(y / CellPitch(layout));
  const int within = static_cast<int>(y % CellPitch(layout));
  if (within >= CellSide(layout)) return;  // a gap between rows
  const int tileRow = within / layout.scale;
  const bool blockTop = within % layout.scale == 0;
  for (int column = 0; column < layout.columns; ++column) {
    Cell& cell = collector.cells[static_cast<std::size_t>(band) * layout.columns + column];
    const std::uint32_t left = static_cast<std::uint32_t>(column) * CellPitch(layout);
    std::uint8_t* tileRowPixels = cell.pixels.data() + tileRow * TileSide;
    for (int dx = 0; dx < CellSide(layout); ++dx) {
      const PngPixel& pixel = pixels[left + dx];
      if (collector.options.nearest) {
        CollectNearest(collector, cell, dx, within, pixel);
        continue;
      }
      if (!ShowsEmpty(pixel)) cell.fullyTransparent = false;
      CollectExact(collector, cell, left + dx, y, dx, blockTop, tileRowPixels, pixel);
    }
  }
}

// With --nearest, each tile pixel from its block: transparent when its
// centre is mostly so, else the tile colour nearest to the centre's mean.
void DecideBlocks(const SheetCollector& collector, Cell& cell) {
  const int side = collector.centreHigh - collector.centreLow + 1;
  const std::uint32_t count = static_cast<std::uint32_t>(side * side);
  for (int i = 0; i < TilePixels; ++i) {
    const Block& block = cell.blocks[static_cast<std::size_t>(i)];
    const PngPixel mean{static_cast<std::uint16_t>(block.red / count), static_cast<std::uint16_t>(block.green / count),
                        static_cast<std::uint16_t>(block.blue / count),
                        static_cast<std::uint16_t>(block.alpha / count)};
    if (mean.alpha >= 0x8000 && !ShowsEmpty(mean)) cell.fullyTransparent = false;
    const int exact = ExactTileColour(mean);
    cell.pixels[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(exact >= 0 ? exact : NearestTileColour(mean));
    if (!block.uniform) ++cell.nonUniform;
  }
}

std::string ProblemText(const Problem& problem, const SheetCollector& collector) {
  const std::string where =
      DescribePixelPlace(collector.options.layout, collector.options.maxTiles, problem.x, problem.y);
  if (problem.notUniform) {
    const std::string block = std::to_string(collector.options.layout.scale);
    return where + " differs from the rest of its " + block + "x" + block + " block (scale " + block +
           "; --nearest takes the colour nearest to the block's centre)";
  }
  return where + " is " + DescribeColour(problem.pixel, collector.bitDepth) +
         ", not one of the 16 tile colours (--nearest maps it to the nearest)";
}

}  // namespace

bool MakeSheetPng(std::span<const TileRecord> tiles, const SheetLayout& layout, std::vector<std::uint8_t>& png,
                  std::string& reason) {
  const int rows = RowsFor(layout, static_cast<int>(tiles.size()));
  const bool emptyPlaces = layout.gap > 0 || static_cast<std::size_t>(rows) * layout.columns > tiles.size();
  SheetPainter painter{tiles, layout};
  return WriteIndexedPng(static_cast<std::uint32_t>(SheetWidth(layout)),
                         static_cast<std::uint32_t>(SheetHeight(layout, rows)), emptyPlaces,
                         IndexedRows{&painter, &PaintRow}, png, reason);
}

SheetReading ReadSheet(std::FILE* in, const SheetReadOptions& options) {
  SheetReading reading;
  SheetCollector collector;
  collector.options = options;
  const PngReadResult result = ReadPng(in, PngRowSink{&collector, &AcceptSize, &CollectRow});
  if (result.status == PngStatus::BadIndex) {
    reading.reason = DescribePixelPlace(options.layout, options.maxTiles, result.x, result.y) + " has colour index " +
                     std::to_string(result.index) + ", past the end of the picture's palette of " +
                     CountOf(result.paletteSize, "colour", "colours");
    return reading;
  }
  if (result.status != PngStatus::Read) {
    reading.reason = result.status == PngStatus::Refused ? collector.refusal : PngFailureText(result);
    return reading;
  }
  if (options.nearest)
    for (Cell& cell : collector.cells) DecideBlocks(collector, cell);

  // The set ends at the first fully transparent cell.
  const std::size_t cellsRead = std::min<std::size_t>(collector.cells.size(), options.maxTiles);
  std::size_t taken = 0;
  while (taken < cellsRead && !collector.cells[taken].fullyTransparent) ++taken;
  if (taken == 0) {
    reading.reason = options.maxTiles == 1 ? "the tile is fully transparent"
                                           : "the first tile cell is fully transparent, so the sheet holds no tile";
    return reading;
  }

  // The first problem in the picture's own reading order, rows first.
  const Problem* first = nullptr;
  for (std::size_t i = 0; i < taken; ++i) {
    const Problem& p = collector.cells[i].problem;
    if (p.found && (!first || p.y < first->y || (p.y == first->y && p.x < first->x))) first = &p;
  }
  if (first) {
    reading.reason = ProblemText(*first, collector);
    return reading;
  }

  for (std::size_t i = taken; i < collector.cells.size(); ++i) {
    if (collector.cells[i].fullyTransparent) continue;
    reading.ignoredCells = taken == static_cast<std::size_t>(options.maxTiles)
                               ? "cells after tile " + std::to_string(taken) + " are not read: a set holds at most " +
                                     std::to_string(MaxTiles) + " tiles"
                               : "cells after cell " + std::to_string(taken + 1) + " are not read: cell " +
                                     std::to_string(taken + 1) + " is fully transparent and ends the set";
    break;
  }
  for (std::size_t i = 0; i < taken; ++i) {
    reading.tiles.push_back(PackTile(collector.cells[i].pixels.data(), TileSide));
    reading.changedPixels += collector.cells[i].changed;
    reading.nonUniformBlocks += collector.cells[i].nonUniform;
  }
  if (options.nearest) reading.blocks = static_cast<std::int64_t>(taken) * TilePixels;
  reading.ok = true;
  return reading;
}
