#pragma once
// Flood fill of the tile face and colour replacement.

#include "ui/pointer.h"

// Seed from the CursorCell when fromCursor, else from the pointer.
void FillAt(bool fromCursor);
// Waits for a left click anywhere and returns the colour index there.
int PickScreenColour(PointerShape shape);
