// What each key does in the main loop.

#include "app/key_tables.h"

#include <array>
#include <span>

#include "editor/editor_state.h"
#include "app/main_loop.h"
#include "editor/tile.h"
#include "editor/undo.h"
#include "help/help_viewer.h"
#include "help/info_box.h"
#include "import/import_picture.h"
#include "tileset/author_delete.h"
#include "tileset/move_tile.h"
#include "tileset/panel.h"
#include "tileset/save_tile.h"
#include "tileset/swap_tiles.h"
#include "tools/fill.h"
#include "tools/text_stamp.h"

namespace {

void ToggleSnapCursor() { editor.snapCursor = !editor.snapCursor; }
void ToggleMirrorLeftRight() { editor.mirrorLeftRight = !editor.mirrorLeftRight; }
void ToggleMirrorTopBottom() { editor.mirrorTopBottom = !editor.mirrorTopBottom; }
void ToggleTextBorder() { textOptions.textBorder = 1 - textOptions.textBorder; }
void FlipLeftToRight() { FlipOrRotate(1); }
void FlipTopToBottom() { FlipOrRotate(2); }
void RotateClockwise() { FlipOrRotate(3); }
void ShiftRight() { ShiftFace(1); }
void ShiftLeft() { ShiftFace(2); }
void ShiftUp() { ShiftFace(3); }
void ShiftDown() { ShiftFace(4); }
void UndoLastStep() { RestoreUndoSlot(1); }
void ClearTile() {
  if (ConfirmNew()) NewTile();
}
// The loop ends the program after this key unless the user said no.
void AskQuit() {
  if (!ConfirmQuit()) editor.keyChar = 0;
}
void QuitOnYes() {
  if (ConfirmQuit()) QuitEditor();
}
void StampAtCursor() { StampText(true); }
void FillFromCursor() { FillAt(true); }
void MoveCursorByLastKey() { MoveCursor(editor.lastExtendedKey); }

constexpr std::array<KeyBinding, 20> PlainKeys = {{
    {' ', PlotAndStep},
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
    {'Q', AskQuit},
    {'S', SaveTileIntoSet},
    {'R', ReadTileSetCommand},
    {'N', AddAuthorName},
    {'P', ImportPicture},
    {'L', StampAtCursor},
    {'Z', FillFromCursor},
}};

constexpr std::array<KeyBinding, 33> ExtendedKeys = {{
    {59, ShowHelp},           // F1
    {35, ShowHelp},           // Alt-H
    {60, ShowInfo},           // F2
    {23, ShowInfo},           // Alt-I
    {61, FileMenu},           // F3
    {33, FileMenu},           // Alt-F
    {62, EditMenu},           // F4
    {18, EditMenu},           // Alt-E
    {63, OptionsMenu},        // F5
    {24, OptionsMenu},        // Alt-O
    {64, TextMenu},           // F6
    {20, TextMenu},           // Alt-T
    {68, QuitOnYes},          // F10
    {16, QuitOnYes},          // Alt-Q
    {38, LoadTileCommand},    // Alt-L
    {31, SwapTwoTiles},       // Alt-S
    {32, DeleteTileSet},      // Alt-D
    {50, ToggleMirrorTopBottom},  // Alt-M
    {71, MoveCursorByLastKey},    // Home
    {72, MoveCursorByLastKey},    // Up
    {73, MoveCursorByLastKey},    // PgUp
    {75, MoveCursorByLastKey},    // Left
    {76, MoveCursorByLastKey},    // keypad 5
    {77, MoveCursorByLastKey},    // Right
    {79, MoveCursorByLastKey},    // End
    {80, MoveCursorByLastKey},    // Down
    {81, MoveCursorByLastKey},    // PgDn
    {115, MoveCursorByLastKey},   // Ctrl-Left
    {116, MoveCursorByLastKey},   // Ctrl-Right
    {117, MoveCursorByLastKey},   // Ctrl-End
    {118, MoveCursorByLastKey},   // Ctrl-PgDn
    {119, MoveCursorByLastKey},   // Ctrl-Home
    {132, MoveCursorByLastKey},   // Ctrl-PgUp
}};

KeyCommand Find(std::span<const KeyBinding> table, std::uint8_t code) {
  for (const KeyBinding& binding : table)
    if (binding.code == code) return binding.command;
  return nullptr;
}

}  // namespace


KeyCommand FindPlainKeyCommand(std::uint8_t upperKey) { return Find(PlainKeys, upperKey); }
KeyCommand FindExtendedKeyCommand(std::uint8_t scanCode) { return Find(ExtendedKeys, scanCode); }

std::uint8_t UpperCaseKey(std::uint8_t key) {
  return (key >= 'a' && key <= 'z') ? static_cast<std::uint8_t>(key - 'a' + 'A') : key;
}
