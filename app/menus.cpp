// The File, Edit and Options menus of the menu bar, each a table of items
// beside the commands they run, and the questions asked before a new tile
// and before quitting.

#include "app/menus.h"

#include <span>
#include <string>
#include <vector>

#include "app/commands.h"
#include "editor/editor_state.h"
#include "editor/screen_layout.h"
#include "import/import_picture.h"
#include "tileset/author_delete.h"
#include "tileset/move_tile.h"
#include "tileset/panel.h"
#include "tileset/save_tile.h"
#include "tileset/swap_tiles.h"
#include "ui/boxes.h"
#include "ui/menu.h"
#include "ui/pointer.h"

namespace {

bool SnapCursorOn() { return editor.snapCursor; }
bool MirrorLeftRightOn() { return editor.mirrorLeftRight; }
bool MirrorTopBottomOn() { return editor.mirrorTopBottom; }

// Menus opened from the menu bar show the pointer even without a mouse, so
// that the arrow keys can steer it over the items. The command runs once
// the menu is gone.
void RunBarMenu(MenuBarTitle title, std::span<const MenuItem> items) {
  int choice = 0;
  {
    const ForcedPointer forced;
    const std::vector<std::string> texts = MenuItemTexts(items);
    const int count = static_cast<int>(texts.size());
    choice = PullDownMenu(count, count, title.left, MenuBarBottom, "Select:", texts);
  }
  RunMenuItem(items, choice);
}

bool AskInBox(int x, int y, const char* question) {
  const ForcedPointer forced;
  std::string message = question;
  if (editor.tileModified) message = std::string("Tile not saved!") + '\r' + question;
  return ConfirmBox(x, y, message);
}

}  // namespace

const std::vector<MenuItem> FileMenuItems = {
    {"New (X)", ClearTile},
    {"Save Tile (S)", SaveTileIntoSet},
    {"Read Tile Set (R)", ReadTileSetCommand},
    {"Load Tile (Alt-L)", LoadTileCommand},
    {"Import .PCX Picture (P)", ImportPicture},
    {"Add Name To File (N)", AddAuthorName},
    {"Swap Two Tiles (Alt-S)", SwapTwoTiles},
    {"Delete Tile Set (Alt-D)", DeleteTileSet},
    {"Abort", nullptr},
};

const std::vector<MenuItem> EditMenuItems = {
    {"Flip left to right (<)", FlipLeftToRight},
    {"Flip top to bottom (>)", FlipTopToBottom},
    {"Rotate clock-wise (@)", RotateClockwise},
    {"Shift Right (-)", ShiftRight},
    {"Shift Left (+)", ShiftLeft},
    {"Shift Up (^)", ShiftUp},
    {"Shift Down (|)", ShiftDown},
    {"Undo (U)", UndoLastStep},
    {"Abort", nullptr},
};

const std::vector<MenuItem> OptionsMenuItems = {
    {"Snap Cursor on/off (#)", ToggleSnapCursor, SnapCursorOn},
    {"Mirror left/right on/off (M)", ToggleMirrorLeftRight, MirrorLeftRightOn},
    {"Mirror top/bottom on/off (Alt-M)", ToggleMirrorTopBottom, MirrorTopBottomOn},
    {"Abort", nullptr},
};

void FileMenu() { RunBarMenu(MenuBarFile, FileMenuItems); }

void EditMenu() { RunBarMenu(MenuBarEdit, EditMenuItems); }

void OptionsMenu() { RunBarMenu(MenuBarOptions, OptionsMenuItems); }

bool ConfirmQuit() { return AskInBox(MenuBarQuit.left, MenuBarBottom, "Confirm quit?"); }

bool ConfirmNew() { return AskInBox(240, 100, "Confirm clear?"); }
