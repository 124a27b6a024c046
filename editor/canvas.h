#pragma once
// The canvas's grid, the keyboard cursor's XOR mark, the X/Y readout, and
// the pointer's tracking over the canvas.

#include "ui/pointer.h"

// The grid lines, the centre lines of the face and the cursor mark.
void DrawCanvasGrid();
// Draws or removes the cursor mark (XOR) and brings the readout up to date;
// hides a pointer that could overlap them for the time.
void ToggleCursorMark();
// Moves the pointer image over the canvas (snapping when snapCursor is on)
// and updates the readout; x and y may be replaced by the snapped position.
void TrackPointerOnCanvas(PointerShape shape, int& x, int& y);
