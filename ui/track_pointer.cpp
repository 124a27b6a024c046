// Pointer handling shared by the modal boxes, the menus and the file dialog.

#include "ui/track_pointer.h"

#include "ui/pointer.h"

void TrackPointer(int shape) {
  ReadPointer(pointerState.buttons, pointerState.x, pointerState.y);
  if (pointerState.x != previousPointer.x || pointerState.y != previousPointer.y) {
    if (shape != NoPointer)
      MovePointer(pointerState.x, pointerState.y, previousPointer.x, previousPointer.y, shape);
    previousPointer.x = pointerState.x;
    previousPointer.y = pointerState.y;
  }
}

void PlacePointer(int x, int y) {
  previousPointer.x = x;
  previousPointer.y = y;
  pointerState.x = x;
  pointerState.y = y;
  SetMousePosition(x, y);
}

bool NewPress() { return pointerState.buttons != previousPointer.buttons && pointerState.buttons != 0; }
