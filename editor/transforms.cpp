// Flips, the quarter turn and the one-pixel shifts of the tile face. Each
// first pushes the tile into the newest undo slot and reads its source
// pixels from there, so it never reads a pixel it has already changed.

#include "editor/transforms.h"

#include "editor/editor_state.h"
#include "editor/region_pointer.h"
#include "editor/screen_layout.h"
#include "editor/tile.h"
#include "editor/undo.h"
#include "platform/graphics/graphics.h"
#include "ui/pointer.h"

namespace {

int UndoSlotOnePixel(int column, int row) { return gfx::GetPixel(PreviewLeft + column, UndoSlotTop(1) + row); }

void FillFaceColumn(int column, int colour) {
  for (int row = FaceFirstRow; row <= FaceLastRow; ++row) PutTilePixel(column, row, colour);
}

void FillFaceRow(int row, int colour) {
  for (int column = FaceFirstColumn; column <= FaceLastColumn; ++column) PutTilePixel(column, row, colour);
}

}  // namespace

void FlipOrRotate(FlipKind kind) {
  const PointerHiddenForDrawing hidden;
  TakeUndoSnapshot();
  for (int c = FaceFirstColumn; c <= FaceLastColumn; ++c)
    for (int r = FaceFirstRow; r <= FaceLastRow; ++r) {
      int colour = 0;
      switch (kind) {
        case FlipKind::LeftToRight: colour = UndoSlotOnePixel(MirrorColumn(c), r); break;
        case FlipKind::TopToBottom: colour = UndoSlotOnePixel(c, MirrorRow(r)); break;
        case FlipKind::RotateClockwise: colour = UndoSlotOnePixel(r + 4, 39 - c); break;
      }
      PlotCell(c, r, colour, false);
    }
  MarkTileModified();
}

void ShiftFace(ShiftKind kind) {
  HidePointer();
  TakeUndoSnapshot();
  for (int c = FaceFirstColumn; c <= FaceLastColumn; ++c)
    for (int r = FaceFirstRow; r <= FaceLastRow; ++r) {
      int colour = 0;
      switch (kind) {
        case ShiftKind::Right: colour = UndoSlotOnePixel(c - 1, r); break;
        case ShiftKind::Left: colour = UndoSlotOnePixel(c + 1, r); break;
        case ShiftKind::Up: colour = UndoSlotOnePixel(c, r + 1); break;
        case ShiftKind::Down: colour = UndoSlotOnePixel(c, r - 1); break;
      }
      PutTilePixel(c, r, colour);
    }
  // The shift does not wrap around: the line it leaves empty takes the
  // colour the face's corner on that side had, as a background would.
  switch (kind) {
    case ShiftKind::Right: FillFaceColumn(FaceFirstColumn, GetTilePixel(6, 1)); break;
    case ShiftKind::Left: FillFaceColumn(FaceLastColumn, GetTilePixel(37, 1)); break;
    case ShiftKind::Up: FillFaceRow(FaceLastRow, GetTilePixel(5, 33)); break;
    case ShiftKind::Down: FillFaceRow(FaceFirstRow, GetTilePixel(5, 2)); break;
  }
  RedrawCanvasFromPreview();
  ShowPointer(pointer.previousPointer.x, pointer.previousPointer.y, PointingPointer);
  MarkTileModified();
}
