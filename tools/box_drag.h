#pragma once
// The box tools (outline and filled) and the rectangle of the Recolour
// tool: a rubber-band rectangle from the press to the pointer.

enum class BoxMode { Outline, Filled, Recolour };

void BoxDrag(BoxMode mode);
void DrawBoxIcon(int left, int top);
void DrawFilledBoxIcon(int left, int top);
