#pragma once
// The Line tool.

// A rubber-band line from the press to the pointer, then the line in the
// current colour into the tile.
void LineDrag();
void DrawLineIcon(int left, int top);
