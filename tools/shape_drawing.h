#pragma once
// Drawing a finished shape into the tile with the graphics routines.

#include <functional>

// Runs `draw` with a viewport on the PreviewArea, clipping on: coordinates
// are tile columns and rows, and whatever falls on column or row 40 (where
// a drag may end) is cut off instead of landing on the preview's frame.
// The viewport is the whole screen again afterwards.
void DrawInsidePreview(const std::function<void()>& draw);
