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

struct Cell {
  std::array<std::uint8_t, TilePixels> pixels{};
  bool fullyTransparent = true;
  std::int64_t changed = 0;
  Problem problem;
};

struct SheetCollector {
  SheetReadOptions options;
  int bitDepth = 8;
  std::vector<Cell> cells;
  std::string refusal;
  // The last pixel's colour: pictures come in runs of one colour.
  PngPixel lastPixel;
  int lastColour = -2;  // -2: none yet
  bool lastMapped = false;
};

// The tile colour of a pixel: exact, or with --nearest the nearest one
// (`mapped` then says so); -1 when it has none.
int ColourOf(SheetCollector& collector, const PngPixel& pixel, bool& mapped) {
  const PngPixel& last = collector.lastPixel;
  if (collector.lastColour == -2 || pixel.red != last.red || pixel.green != last.green || pixel.blue != last.blue ||
      pixel.alpha != last.alpha) {
    collector.lastPixel = pixel;
    collector.lastColour = ExactTileColour(pixel);
    collector.lastMapped = collector.lastColour < 0 && collector.options.nearest;
    if (collector.lastMapped) collector.lastColour = NearestTileColour(pixel);
  }
  mapped = collector.lastMapped;
  return collector.lastColour;
}

bool AcceptSize(void* context, std::uint32_t width, std::uint32_t height, int bitDepth) {
  auto& collector = *static_cast<SheetCollector*>(context);
  const SheetLayout& layout = collector.options.layout;
  const int rows = RowsOfHeight(layout, height, collector.options.maxTiles);
  if (width != SheetWidth(layout) || rows == 0) {
    const std::string what = collector.options.maxTiles == 1 ? "a tile"
                                                             : "a sheet of " + std::to_string(layout.columns) +
                                                                   (layout.columns == 1 ? " column" : " columns");
    collector.refusal = "the picture is " + std::to_string(width) + "x" + std::to_string(height) + " pixels; " + what +
                        " at scale " + std::to_string(layout.scale) +
                        (collector.options.maxTiles == 1 ? "" : " with gap " + std::to_string(layout.gap)) + " is " +
                        ExpectedSheetSizes(layout, collector.options.maxTiles);
    return false;
  }
  collector.bitDepth = bitDepth;
  collector.cells.resize(static_cast<std::size_t>(rows) * layout.columns);
  return true;
}

void Note(Problem& problem, bool notUniform, std::uint32_t x, std::uint32_t y, const PngPixel& pixel) {
  if (problem.found) return;
  problem = Problem{true, notUniform, x, y, pixel};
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
      if (!FullyTransparent(pixel)) cell.fullyTransparent = false;
      bool mapped = false;
      const int colour = ColourOf(collector, pixel, mapped);
      if (colour < 0) {
        Note(cell.problem, false, left + dx, y, pixel);
        continue;
      }
      if (mapped) ++cell.changed;
      // Every tile pixel is a scale x scale block; its top-left picture
      // pixel sets it and the others must agree.
      std::uint8_t& stored = tileRowPixels[dx / layout.scale];
      if (blockTop && dx % layout.scale == 0)
        stored = static_cast<std::uint8_t>(colour);
      else if (stored != colour)
        Note(cell.problem, true, left + dx, y, pixel);
    }
  }
}

std::string ProblemText(const Problem& problem, const SheetCollector& collector) {
  const std::string where = "pixel (" + std::to_string(problem.x) + ", " + std::to_string(problem.y) + ")";
  if (problem.notUniform) {
    const std::string block = std::to_string(collector.options.layout.scale);
    return where + " differs from the rest of its " + block + "x" + block + " block (scale " + block + ")";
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
  if (result.status != PngStatus::Read) {
    reading.reason = result.status == PngStatus::Refused ? collector.refusal : PngFailureText(result);
    return reading;
  }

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
  }
  reading.ok = true;
  return reading;
}
