#include "tilset/sheet_layout.h"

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
