#pragma once
// The keyboard cursor: its 15 movements, and Space, which plots at it.

// One of the 15 cursor keys, by its extended scan code.
void MoveCursor(int scanCode);
bool IsCursorKey(int scanCode);
// Space: plots at the cursor, then repeats the last cursor movement.
void PlotAndStep();
