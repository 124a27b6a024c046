// The main loop: polls the mouse and the keyboard, keeps the pointer in
// step with the mouse and hands every new press and every key to its
// command, which runs to completion before the next poll.

#include "app/main_loop.h"

#include "app/key_tables.h"
#include "app/region_commands.h"
#include "app/window_title.h"
#include "editor/canvas.h"
#include "editor/colours.h"
#include "editor/editor_state.h"
#include "editor/region_pointer.h"
#include "editor/region_table.h"
#include "platform/base/ascii.h"
#include "platform/input/keyboard.h"
#include "platform/session/session.h"
#include "tools/tool_table.h"
#include "ui/feedback.h"
#include "ui/pointer.h"

namespace {

void FollowPointer(int& x, int& y) {
  if (x == pointer.previousPointer.x && y == pointer.previousPointer.y) return;
  const MainRegion region = MainRegionAt(x, y);
  if (region == RegionCanvas)
    TrackPointerOnCanvas(ShapeForCanvas(), x, y);  // may snap x and y
  else
    MovePointer(x, y, ShapeForRegion(region));
}

void HandleButtons() {
  const int buttons = pointer.pointerState.buttons;
  if (buttons == pointer.previousPointer.buttons) return;
  if (buttons == 2) {
    // The right button alone swaps the colours wherever it is pressed.
    SwapColours();
    pointer.previousPointer.buttons = 2;
  } else if (buttons > 0) {
    pointer.previousPointer.buttons = buttons;
    DispatchRegionClick();
    // Commands that follow the mouse until release leave 0 here.
    pointer.previousPointer.buttons = pointer.pointerState.buttons;
  } else {
    pointer.previousPointer.buttons = 0;
  }
}

void HandlePlainKey(std::uint8_t key) {
  const std::uint8_t upper = UpperAscii(key);
  const int colour = ColourKeyValue(upper);
  if (colour >= 0) {
    SelectColour(colour);
    return;
  }
  if (KeyCommand command = FindPlainKeyCommand(upper))
    command();
  else
    ErrorBeep();
}

void HandleKey() {
  if (!keyboard::KeyPressed()) return;
  const std::uint8_t key = keyboard::ReadKey();
  if (key != 0) {
    HandlePlainKey(key);
  } else {
    // An unknown extended key still becomes the last one: a following
    // space then plots without moving the cursor.
    editor.lastExtendedKey = keyboard::ReadKey();
    if (KeyCommand command = FindExtendedKeyCommand(editor.lastExtendedKey))
      command();
    else
      ErrorBeep();
  }
}

}  // namespace

void MainLoopPass() {
  int x = 0;
  int y = 0;
  ReadPointer(pointer.pointerState.buttons, x, y);
  FollowPointer(x, y);
  pointer.pointerState.x = x;
  pointer.pointerState.y = y;
  pointer.previousPointer.x = x;
  pointer.previousPointer.y = y;

  // A tool that works while the button is held (the Pencil) does so on
  // every pass after the press, moved or not; a fast stroke therefore
  // leaves gaps. The press itself is the tool's press (below), which comes
  // first: a tool's undo step on the press holds the tile from before it.
  const bool heldSincePress = pointer.pointerState.buttons == 1 && pointer.previousPointer.buttons == 1;
  if (heldSincePress && MainRegionAt(x, y) == RegionCanvas) HoldCurrentTool();

  HandleButtons();
  HandleKey();
  session::ShowUnsavedChanges(editor.tileModified);
  ShowWindowTitle();
}

void MainLoop() {
  for (;;) MainLoopPass();
}

void QuitEditor() { session::Exit(0); }
