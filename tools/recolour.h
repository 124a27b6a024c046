#pragma once
// The Recolour tool: colour replacement inside the rectangle of a box drag.

#include "ui/pointer.h"

// Asks for the old and the new colour (picked anywhere on the screen) and
// replaces the one by the other inside the tile rectangle between the
// corners (x0, y0) and (x1, y1), both included, whichever way the drag
// went; redraws the canvas. Called by the box drag after its band is gone;
// the drag's common end follows.
void RecolourRectangle(int x0, int y0, int x1, int y1);

// Waits for a press anywhere and returns the colour index there.
int PickScreenColour(PointerShape shape);

// The point a colour pick reads: a click on a grid line of the canvas reads
// the cell right of or below it instead.
void AdjustPickOffGrid(int& x, int& y);

void DrawRecolourIcon(int left, int top);
