// The working tile: its pixels in the PreviewArea of the screen and their
// magnified cells in the canvas.

#include "editor/tile.h"

#include "editor/canvas.h"
#include "editor/editor_state.h"
#include "editor/image_label.h"
#include "editor/region_pointer.h"
#include "editor/screen_layout.h"
#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "ui/pointer.h"

namespace {

bool InsideTile(int column, int row) { return column >= 0 && column < TileSize && row >= 0 && row < TileSize; }

void PaintCell(int column, int row, int colour) {
  const int x = CanvasCellLeft + CanvasPitch * column;
  const int y = CanvasCellTop + CanvasPitch * row;
  gfx::SetFillStyle(gfx::FillPattern::Solid, colour);
  gfx::Bar(x, y, x + CanvasCellSize - 1, y + CanvasCellSize - 1);
}

// One plot: the tile pixel and its cell. A mirror image can fall outside
// the tile (columns 40..43, rows -1..-4); it is dropped, so nothing beside
// the tile and the canvas is ever touched.
void PlotOne(int column, int row, int colour) {
  if (!InsideTile(column, row)) return;
  PutTilePixel(column, row, colour);
  PaintCell(column, row, colour);
}

void TilePixels(int colour, int firstColumn, int lastColumn, int firstRow, int lastRow) {
  gfx::SetFillStyle(gfx::FillPattern::Solid, colour);
  gfx::Bar(PreviewLeft + firstColumn, PreviewTop + firstRow, PreviewLeft + lastColumn, PreviewTop + lastRow);
}

}  // namespace

void PutTilePixel(int column, int row, int colour) {
  if (InsideTile(column, row)) gfx::PutPixel(PreviewLeft + column, PreviewTop + row, colour);
}

int GetTilePixel(int column, int row) {
  if (!InsideTile(column, row)) return 0;
  return gfx::GetPixel(PreviewLeft + column, PreviewTop + row);
}

void PlotCell(int column, int row, int colour, bool withMirrors) {
  PlotOne(column, row, colour);
  if (!withMirrors) return;
  const int mirrorColumn = MirrorColumn(column);
  const int mirrorRow = MirrorRow(row);
  if (editor.mirrorLeftRight) PlotOne(mirrorColumn, row, colour);
  if (editor.mirrorTopBottom) PlotOne(column, mirrorRow, colour);
  if (editor.mirrorLeftRight && editor.mirrorTopBottom) PlotOne(mirrorColumn, mirrorRow, colour);
}

void PlotAtCursor(bool withMirrors) {
  PlotCell(editor.cursorCell.column, editor.cursorCell.row, editor.currentColour, withMirrors);
}

void RedrawCanvasFromPreview() {
  for (int column = 0; column < TileSize; ++column)
    for (int row = 0; row < TileSize; ++row) PaintCell(column, row, GetTilePixel(column, row));
}

void NewTile() {
  const PointerHiddenForDrawing hidden;
  TilePixels(Black, 0, 39, 0, 39);
  // A three-pixel dark edge along the left and bottom of the face, cut
  // diagonally at both ends, so the face stands out like a game tile.
  TilePixels(DarkGrey, 1, 1, 4, 37);
  TilePixels(DarkGrey, 2, 2, 3, 36);
  TilePixels(DarkGrey, 3, 3, 2, 35);
  TilePixels(DarkGrey, 2, 35, 38, 38);
  TilePixels(DarkGrey, 3, 36, 37, 37);
  TilePixels(DarkGrey, 4, 37, 36, 36);
  TilePixels(LightGrey, FaceFirstColumn, FaceLastColumn, FaceFirstRow, FaceLastRow);
  DrawCanvasGrid();
  RedrawCanvasFromPreview();
  ShowImageLabel("<none>", 0);
  editor.tileModified = false;
}
