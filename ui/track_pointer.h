#pragma once
// Pointer handling shared by the waits, the modal boxes, the menus, the file
// dialog and the colour pick.

#include "ui/pointer.h"

// Reads the pointer into pointerState and, when it moved, moves the image
// there in the given shape (NoPointer: only the position is followed) and
// records the new position as the drawn one.
void TrackPointer(PointerShape shape);
// Puts the pointer at (x, y) without drawing it: the recorded position, the
// current state and the mouse driver all follow.
void PlacePointer(int x, int y);
// True when the state just read has a button down that was not down before.
bool NewPress();
