// A tile of the panel becomes the working tile: by a click on its thumbnail
// or by "Load Tile (Alt-L)". The tile is copied from the screen, which holds
// the set; nothing is read from the file.

#include "tileset/move_tile.h"

#include <cstdint>
#include <string>

#include "editor/editor_state.h"
#include "editor/image_label.h"
#include "editor/region_pointer.h"
#include "editor/tile.h"
#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "platform/input/key_codes.h"
#include "tileset/panel.h"
#include "tileset/panel_geometry.h"
#include "tileset/tile_number.h"
#include "tileset/tileset_state.h"
#include "ui/boxes.h"
#include "ui/line_editor.h"
#include "ui/pointer.h"
#include "ui/track_pointer.h"
#include "ui/window.h"

void MoveTileIntoEditor(int index) {
  const PointerHiddenForDrawing hidden;
  if (editor.tileModified && !ConfirmDiscard()) return;
  const int x = SlotLeft(index);
  const int y = SlotTop(index);
  const gfx::ScreenImage tile = gfx::GetImage(x, y, x + 39, y + 39);
  gfx::PutImage(PreviewLeft, PreviewTop, tile);
  RedrawCanvasFromPreview();
  tileSet.currentSetName = tileSet.loadedSetName;
  ShowImageLabel(tileSet.currentSetName, index + 1);
  tileSet.lastTileNumber = index + 1;
  editor.tileModified = false;
}

void ClickTileSetPanel() { MoveTileIntoEditor(SlotIndexAt(pointer.previousPointer.x, pointer.previousPointer.y)); }

void LoadTileCommand() {
  const bool wasModified = editor.tileModified;
  const PointerHiddenForDrawing hidden;
  if (editor.tileModified && !ConfirmDiscard()) return;
  editor.tileModified = false;

  gfx::SetColour(DarkGrey);
  OpenWindow(commandSlot, 30, 66, 345, 139, LightGrey);
  gfx::SetColour(Red);
  gfx::OutTextXY(40, 82, "Edit A Tile");
  gfx::SetColour(Magenta);
  gfx::OutTextXY(40, 101, "Enter number of tile you want to move");
  gfx::OutTextXY(40, 111, "into the editor.");
  gfx::SetColour(Blue);
  gfx::OutTextXY(40, 131, "Tile Number: ");
  gfx::MoveTo(144, 131);
  std::string text;
  EditLine(text, 2);
  CloseWindow(commandSlot, 30, 66, 345, 139);

  const int number = ParseTileNumber(text);
  if (number >= 1 && number <= 42 && !IsEscapeResult(text)) {
    MoveTileIntoEditor(number - 1);
  } else {
    // A cancelled or invalid entry leaves the tile's unsaved state as it was.
    editor.tileModified = wasModified;
  }
  // The move has shown the pointer already; it is shown again where the
  // window has gone.
  HidePointer();
}

bool ConfirmDiscard() {
  if (!editor.tileModified) return true;
  gfx::SetColour(DarkGrey);
  OpenWindow(commandSlot, 40, 82, 242, 132, LightGrey);
  gfx::SetColour(Red);
  gfx::OutTextXY(50, 97, "Current tile not saved.");
  gfx::OutTextXY(50, 107, "Continue anyway?");
  DrawCancelButton(50, 114);
  DrawOkButton(221, 114);

  // The box is answered with the pointer even without a mouse: it starts on
  // OK and the arrow keys move it between the buttons.
  std::uint8_t code = 0;
  {
    const ForcedPointer forced;
    auto placePointer = [](int x, int y) {
      HidePointer();
      PlacePointer(x, y);
      ShowPointer(x, y, PointingPointer);
    };
    placePointer(221, 120);
    for (;;) {
      code = ReadKeyOrClick();
      if (code == RightArrowCode) placePointer(221, 120);
      if (code == LeftArrowCode) placePointer(77, 120);
      if (code == 0 || code == KeyEnter || code == KeyEsc || code == KeySpace || code == 'O' || code == 'Y') break;
    }
    HidePointer();
  }
  CloseWindow(commandSlot, 40, 82, 242, 132);

  const PointerState& at = pointer.previousPointer;
  const bool onOk = at.x >= 210 && at.x <= 232 && at.y >= 110 && at.y <= 124;
  if (code == 'O' || code == 'Y') return true;
  if (code == 0 || code == KeyEnter || code == KeySpace) return onOk;
  return false;
}
