// The three-step undo history: three tile images kept on the screen under
// the preview, newest on top.

#include "editor/undo.h"

#include "editor/region_pointer.h"
#include "editor/screen_layout.h"
#include "editor/tile.h"
#include "platform/graphics/graphics.h"
#include "ui/pointer.h"

namespace {

constexpr int Right = PreviewLeft + TileSize - 1;

void CopyTileArea(int fromTop, int toTop) {
  const gfx::ScreenImage image = gfx::GetImage(PreviewLeft, fromTop, Right, fromTop + TileSize - 1);
  gfx::PutImage(PreviewLeft, toTop, image);
}

}  // namespace

void TakeUndoSnapshot() {
  CopyTileArea(UndoSlotTop(2), UndoSlotTop(3));
  CopyTileArea(UndoSlotTop(1), UndoSlotTop(2));
  CopyTileArea(PreviewTop, UndoSlotTop(1));
}

void RestoreUndoSlot(int slot) {
  if (slot < 1 || slot > 3) return;
  const PointerHiddenForDrawing hidden;
  CopyTileArea(UndoSlotTop(slot), PreviewTop);
  RedrawCanvasFromPreview();
}
