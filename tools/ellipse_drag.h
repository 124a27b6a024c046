#pragma once
// The ellipse tools (outline and filled): a ring of dots follows the
// pointer, then an aspect-corrected circle is drawn into the tile.

void EllipseDrag(bool filled);
void DrawEllipseIcon(int left, int top);
void DrawFilledEllipseIcon(int left, int top);
