// Pointer handling shared by the modal boxes, the menus and the file dialog.

#include "ui/track_pointer.h"

#include "ui/pointer.h"

void TrackPointer(PointerShape shape) {
  ReadPointer(pointer.pointerState.buttons, pointer.pointerState.x, pointer.pointerState.y);
  if (pointer.pointerState.x != pointer.previousPointer.x || pointer.pointerState.y != pointer.previousPointer.y) {
    if (shape != NoPointer) MovePointer(pointer.pointerState.x, pointer.pointerState.y, shape);
    pointer.previousPointer.x = pointer.pointerState.x;
    pointer.previousPointer.y = pointer.pointerState.y;
  }
}

void PlacePointer(int x, int y) {
  pointer.previousPointer.x = x;
  pointer.previousPointer.y = y;
  pointer.pointerState.x = x;
  pointer.pointerState.y = y;
  SetMousePosition(x, y);
}

bool NewPress() {
  const int buttons = pointer.pointerState.buttons;
  return buttons != pointer.previousPointer.buttons && buttons != 0;
}
