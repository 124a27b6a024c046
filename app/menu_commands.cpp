// The File, Edit and Options menus of the menu bar, and the questions asked
// before a new tile and before quitting.

#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "app/main_loop.h"
#include "ui/pointer.h"
#include "editor/tile.h"
#include "editor/undo.h"
#include "import/import_picture.h"
#include "tileset/author_delete.h"
#include "tileset/move_tile.h"
#include "tileset/panel.h"
#include "tileset/save_tile.h"
#include "tileset/swap_tiles.h"
#include "ui/boxes.h"
#include "ui/menu.h"

namespace {

// Menus opened from the menu bar show the pointer even without a mouse, so
// that the arrow keys can steer it over the items.
int OpenBarMenu(int x, const std::vector<std::string>& items) {
  pointer.pointerForced = true;
  const int count = static_cast<int>(items.size());
  const int choice = PullDownMenu(count, count, x, 12, "Select:", items);
  if (!pointer.mousePresent) HidePointer();
  pointer.pointerForced = false;
  return choice;
}

bool AskInBox(int x, int y, const char* question) {
  pointer.pointerForced = true;
  std::string message = question;
  if (editor.tileModified) message = std::string("Tile not saved!") + '\r' + question;
  const bool yes = ConfirmBox(x, y, message);
  if (!pointer.mousePresent) HidePointer();
  pointer.pointerForced = false;
  return yes;
}

}  // namespace

void FileMenu() {
  switch (OpenBarMenu(108, FileMenuItems)) {
    case 1:
      if (ConfirmNew()) NewTile();
      break;
    case 2: SaveTileIntoSet(); break;
    case 3: ReadTileSetCommand(); break;
    case 4: LoadTileCommand(); break;
    case 5: ImportPicture(); break;
    case 6: AddAuthorName(); break;
    case 7: SwapTwoTiles(); break;
    case 8: DeleteTileSet(); break;
    default: break;  // Abort, or no choice
  }
}

void EditMenu() {
  const int choice = OpenBarMenu(164, EditMenuItems);
  if (choice >= 1 && choice <= 3) FlipOrRotate(static_cast<FlipKind>(choice));
  if (choice >= 4 && choice <= 7) ShiftFace(static_cast<ShiftKind>(choice - 3));
  if (choice == 8) RestoreUndoSlot(1);
}

void OptionsMenu() {
  // An option that is on carries a check mark after its item.
  std::vector<std::string> items = OptionsMenuItems;
  if (editor.snapCursor) items[0] = WithCheckMark(items[0]);
  if (editor.mirrorLeftRight) items[1] = WithCheckMark(items[1]);
  if (editor.mirrorTopBottom) items[2] = WithCheckMark(items[2]);
  switch (OpenBarMenu(220, items)) {
    case 1: editor.snapCursor = !editor.snapCursor; break;
    case 2: editor.mirrorLeftRight = !editor.mirrorLeftRight; break;
    case 3: editor.mirrorTopBottom = !editor.mirrorTopBottom; break;
    default: break;
  }
}

bool ConfirmQuit() { return AskInBox(356, 12, "Confirm quit?"); }

bool ConfirmNew() { return AskInBox(240, 100, "Confirm clear?"); }
