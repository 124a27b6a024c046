// Flips, the quarter turn and the one-pixel shifts of the tile face. Each
// first pushes the tile into the newest undo slot and reads its source
// pixels from there, so it never reads a pixel it has already changed.

#include "editor/editor_state.h"
#include "editor/region_pointer.h"
#include "ui/pointer.h"
#include "editor/tile.h"
#include "editor/undo.h"
#include "platform/graphics.h"

namespace {

int UndoSlotOnePixel(int column, int row) {
  return gfx::GetPixel(PreviewLeft + column, UndoSlotTop(1) + row);
}

void FillFaceColumn(int column, int colour) {
  for (int row = FaceFirstRow; row <= FaceLastRow; ++row) PutTilePixel(column, row, colour);
}

void FillFaceRow(int row, int colour) {
  for (int column = FaceFirstColumn; column <= FaceLastColumn; ++column) PutTilePixel(column, row, colour);
}

}  // namespace

void FlipOrRotate(int kind) {
  if (kind < 1 || kind > 3) return;
  HidePointer();
  TakeUndoSnapshot();
  for (int c = FaceFirstColumn; c <= FaceLastColumn; ++c)
    for (int r = FaceFirstRow; r <= FaceLastRow; ++r) {
      int colour = 0;
      switch (kind) {
        case 1: colour = UndoSlotOnePixel(43 - c, r); break;     // left to right
        case 2: colour = UndoSlotOnePixel(c, 35 - r); break;     // top to bottom
        default: colour = UndoSlotOnePixel(r + 4, 39 - c); break;  // quarter turn clockwise
      }
      PlotCell(c, r, colour, false);
    }
  ShowPointerForRegion();
  editor.tileModified = true;
}

void ShiftFace(int kind) {
  if (kind < 1 || kind > 4) return;
  HidePointer();
  TakeUndoSnapshot();
  for (int c = FaceFirstColumn; c <= FaceLastColumn; ++c)
    for (int r = FaceFirstRow; r <= FaceLastRow; ++r) {
      int colour = 0;
      switch (kind) {
        case 1: colour = UndoSlotOnePixel(c - 1, r); break;  // right
        case 2: colour = UndoSlotOnePixel(c + 1, r); break;  // left
        case 3: colour = UndoSlotOnePixel(c, r + 1); break;  // up
        default: colour = UndoSlotOnePixel(c, r - 1); break;  // down
      }
      PutTilePixel(c, r, colour);
    }
  // The shift does not wrap around: the line it leaves empty takes the
  // colour the face's corner on that side had, as a background would.
  switch (kind) {
    case 1: FillFaceColumn(FaceFirstColumn, GetTilePixel(6, 1)); break;
    case 2: FillFaceColumn(FaceLastColumn, GetTilePixel(37, 1)); break;
    case 3: FillFaceRow(FaceLastRow, GetTilePixel(5, 33)); break;
    default: FillFaceRow(FaceFirstRow, GetTilePixel(5, 2)); break;
  }
  RedrawCanvasFromPreview();
  ShowPointer(pointer.previousPointer.x, pointer.previousPointer.y, PointingPointer);
  editor.tileModified = true;
}
