// What each key does in the main loop.

#include "app/key_tables.h"

#include <span>

#include "app/commands.h"
#include "app/main_loop.h"
#include "app/menus.h"
#include "editor/cursor.h"
#include "editor/editor_state.h"
#include "help/help_viewer.h"
#include "help/info_box.h"
#include "import/import_picture.h"
#include "platform/input/key_codes.h"
#include "tileset/author_delete.h"
#include "tileset/move_tile.h"
#include "tileset/panel.h"
#include "tileset/save_tile.h"
#include "tileset/swap_tiles.h"
#include "tools/fill.h"
#include "tools/text_menu.h"
#include "tools/text_stamp.h"

namespace {

// Q, F10 and Alt-Q ask first; no leaves everything as it was.
void QuitOnYes() {
  if (ConfirmQuit()) QuitEditor();
}
void StampAtCursor() { StampText(true); }
void FillFromCursor() { FillAt(true); }
void MoveCursorByLastKey() { MoveCursor(editor.lastExtendedKey); }

// One binding a line, so that a key added or removed is one line.
// clang-format off
constexpr KeyBinding PlainKeys[] = {
    {KeySpace, PlotAndStep},
    {'#', ToggleSnapCursor},
    {'M', ToggleMirrorLeftRight},
    {'T', ToggleTextBorder},
    {'<', FlipLeftToRight},
    {'>', FlipTopToBottom},
    {'@', RotateClockwise},
    {'-', ShiftRight},
    {'+', ShiftLeft},
    {'^', ShiftUp},
    {'|', ShiftDown},
    {'U', UndoLastStep},
    {'X', ClearTile},
    {'Q', QuitOnYes},
    {'S', SaveTileIntoSet},
    {'R', ReadTileSetCommand},
    {'N', AddAuthorName},
    {'P', ImportPicture},
    {'L', StampAtCursor},
    {'Z', FillFromCursor},
};

constexpr KeyBinding ExtendedKeys[] = {
    {ScanF1, ShowHelp},
    {ScanAltH, ShowHelp},
    {ScanF2, ShowInfo},
    {ScanAltI, ShowInfo},
    {ScanF3, FileMenu},
    {ScanAltF, FileMenu},
    {ScanF4, EditMenu},
    {ScanAltE, EditMenu},
    {ScanF5, OptionsMenu},
    {ScanAltO, OptionsMenu},
    {ScanF6, TextMenu},
    {ScanAltT, TextMenu},
    {ScanF10, QuitOnYes},
    {ScanAltQ, QuitOnYes},
    {ScanAltL, LoadTileCommand},
    {ScanAltS, SwapTwoTiles},
    {ScanAltD, DeleteTileSet},
    {ScanAltM, ToggleMirrorTopBottom},
    {ScanHome, MoveCursorByLastKey},
    {ScanUp, MoveCursorByLastKey},
    {ScanPgUp, MoveCursorByLastKey},
    {ScanLeft, MoveCursorByLastKey},
    {ScanCentre, MoveCursorByLastKey},
    {ScanRight, MoveCursorByLastKey},
    {ScanEnd, MoveCursorByLastKey},
    {ScanDown, MoveCursorByLastKey},
    {ScanPgDn, MoveCursorByLastKey},
    {ScanCtrlLeft, MoveCursorByLastKey},
    {ScanCtrlRight, MoveCursorByLastKey},
    {ScanCtrlEnd, MoveCursorByLastKey},
    {ScanCtrlPgDn, MoveCursorByLastKey},
    {ScanCtrlHome, MoveCursorByLastKey},
    {ScanCtrlPgUp, MoveCursorByLastKey},
};
// clang-format on

KeyCommand Find(std::span<const KeyBinding> table, std::uint8_t code) {
  for (const KeyBinding& binding : table)
    if (binding.code == code) return binding.command;
  return nullptr;
}

}  // namespace

KeyCommand FindPlainKeyCommand(std::uint8_t upperKey) { return Find(PlainKeys, upperKey); }
KeyCommand FindExtendedKeyCommand(std::uint8_t scanCode) { return Find(ExtendedKeys, scanCode); }
