#pragma once
// The Pencil: the cell under the pointer in the current colour, mirrored
// as the mirror modes say. It paints on the press and on every pass of the
// main loop while the button is held; its undo step is taken when its
// button is clicked.

void PlotUnderPointer();
void DrawPencilIcon(int left, int top);
