#include "tilset/sheet_layout.h"

#include <algorithm>
#include <cstdlib>

int CellSide(const SheetLayout& layout) { return TileSide * layout.scale; }

int CellPitch(const SheetLayout& layout) { return CellSide(layout) + layout.gap; }

std::int64_t SheetWidth(const SheetLayout& layout) {
  return static_cast<std::int64_t>(layout.columns) * CellPitch(layout) - layout.gap;
}

std::int64_t SheetHeight(const SheetLayout& layout, int rows) {
  return static_cast<std::int64_t>(rows) * CellPitch(layout) - layout.gap;
}

int RowsFor(const SheetLayout& layout, int tiles) { return (tiles + layout.columns - 1) / layout.columns; }

int RowsOfHeight(const SheetLayout& layout, std::int64_t height, int maxTiles) {
  if (height <= 0 || (height + layout.gap) % CellPitch(layout) != 0) return 0;
  const std::int64_t rows = (height + layout.gap) / CellPitch(layout);
  return rows <= RowsFor(layout, maxTiles) ? static_cast<int>(rows) : 0;
}

std::string ExpectedSheetSizes(const SheetLayout& layout, int maxTiles) {
  const int rows = RowsFor(layout, maxTiles);
  auto height = [&layout](int r) { return std::to_string(SheetHeight(layout, r)); };
  std::string heights = height(1);
  if (rows > 6) {
    // A long list is shown by its first two heights and its last.
    heights += ", " + height(2) + ", ..., " + height(rows);
  } else {
    for (int r = 2; r <= rows; ++r) heights += (r < rows ? ", " : rows > 2 ? ", or " : " or ") + height(r);
  }
  return std::to_string(SheetWidth(layout)) + " pixels wide and " + heights + " pixels high";
}

namespace {

int OptionsChanged(const SheetLayout& layout, const SheetLayout& wanted, bool single) {
  if (single) return layout.scale != wanted.scale;
  return (layout.columns != wanted.columns) + (layout.scale != wanted.scale) + (layout.gap != wanted.gap);
}

// Adds the layout when a sheet of that height fits it.
void AddIfHeightFits(const SheetLayout& layout, std::int64_t height, int maxTiles, std::vector<SheetLayout>& fits) {
  if (RowsOfHeight(layout, height, maxTiles) > 0) fits.push_back(layout);
}

// The gap that makes `count` cells (or rows) of that side span `length`
// pixels, or -1.
int GapFor(std::int64_t length, int count, int cellSide) {
  const std::int64_t rest = length - static_cast<std::int64_t>(count) * cellSide;
  if (count < 2 || rest < 0 || rest % (count - 1) != 0 || rest / (count - 1) > MaxGap) return -1;
  return static_cast<int>(rest / (count - 1));
}

// "a" or "an" before a number as it is said: "an 80x80 sheet", "an 11x...".
const char* ArticleFor(std::int64_t number) {
  const std::string digits = std::to_string(number);
  if (digits[0] == '8') return "an";
  const bool elevenOrEighteen = digits.size() % 3 == 2 && (digits.rfind("11", 0) == 0 || digits.rfind("18", 0) == 0);
  return elevenOrEighteen ? "an" : "a";
}

std::string LayoutText(const SheetLayout& layout, bool single) {
  if (single) return "at --scale " + std::to_string(layout.scale);
  return CountOf(layout.columns, "column", "columns") + " at --scale " + std::to_string(layout.scale) +
         (layout.gap > 0 ? " with --gap " + std::to_string(layout.gap) : "");
}

}  // namespace

std::vector<SheetLayout> FittingLayouts(std::int64_t width, std::int64_t height, const SheetLayout& wanted,
                                        int maxTiles, std::size_t limit) {
  const bool single = maxTiles == 1;
  std::vector<SheetLayout> fits;
  for (int scale = 1; scale <= MaxScale; ++scale) {
    const int side = TileSide * scale;
    if (single) {
      if (width == side && height == side) fits.push_back(SheetLayout{1, scale, wanted.gap});
      continue;
    }
    if (width == side) {
      // One column is one cell wide: its gap shows only between rows.
      const SheetLayout column{1, scale, wanted.gap};
      AddIfHeightFits(column, height, maxTiles, fits);
      for (int rows = 2; rows <= RowsFor(column, maxTiles); ++rows) {
        const int gap = GapFor(height, rows, side);
        if (gap >= 0 && gap != wanted.gap) AddIfHeightFits(SheetLayout{1, scale, gap}, height, maxTiles, fits);
      }
    }
    for (int columns = 2; columns <= MaxColumns; ++columns) {
      const int gap = GapFor(width, columns, side);
      if (gap >= 0) AddIfHeightFits(SheetLayout{columns, scale, gap}, height, maxTiles, fits);
    }
  }
  std::stable_sort(fits.begin(), fits.end(), [&](const SheetLayout& a, const SheetLayout& b) {
    const int changedA = OptionsChanged(a, wanted, single), changedB = OptionsChanged(b, wanted, single);
    if (changedA != changedB) return changedA < changedB;
    return std::abs(a.gap - wanted.gap) < std::abs(b.gap - wanted.gap);
  });
  if (fits.size() > limit) fits.resize(limit);
  return fits;
}

std::string FittingLayoutsText(std::int64_t width, std::int64_t height, const SheetLayout& wanted, int maxTiles) {
  constexpr std::size_t MaxNamed = 3;
  const bool single = maxTiles == 1;
  const std::vector<SheetLayout> fits = FittingLayouts(width, height, wanted, maxTiles, MaxNamed);
  if (fits.empty()) return {};
  std::string text = std::string(ArticleFor(width)) + " " + std::to_string(width) + "x" + std::to_string(height) +
                     (single ? " tile is " : " sheet is ");
  for (std::size_t i = 0; i < fits.size(); ++i) text += (i == 0 ? "" : ", or ") + LayoutText(fits[i], single);
  return text;
}

std::string DescribePixelPlace(const SheetLayout& layout, int maxTiles, std::uint32_t x, std::uint32_t y) {
  const std::string where = "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
  const int pitch = CellPitch(layout);
  const int inX = static_cast<int>(x % static_cast<std::uint32_t>(pitch));
  const int inY = static_cast<int>(y % static_cast<std::uint32_t>(pitch));
  if (inX >= CellSide(layout) || inY >= CellSide(layout)) return where + " (in a gap)";
  const std::string tilePixel =
      "(" + std::to_string(inX / layout.scale) + ", " + std::to_string(inY / layout.scale) + ")";
  if (maxTiles == 1) return layout.scale == 1 ? where : where + " (tile pixel " + tilePixel + ")";
  const std::int64_t cell = static_cast<std::int64_t>(y / static_cast<std::uint32_t>(pitch)) * layout.columns +
                            x / static_cast<std::uint32_t>(pitch);
  if (cell >= maxTiles) return where + " (in cell " + std::to_string(cell + 1) + ", past the last tile)";
  return where + " (tile " + std::to_string(cell + 1) + " at " + tilePixel + ")";
}

std::string CountOf(std::int64_t count, const char* singular, const char* plural) {
  return std::to_string(count) + " " + (count == 1 ? singular : plural);
}
