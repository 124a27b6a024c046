#pragma once
// What a new press does in each region of the main screen.

// Runs the command of the main-screen region under previousPointer.
void DispatchRegionClick();
// A press on the canvas: the current tool, or with both buttons (or the
// middle one) the cursor moved to the cell.
void DispatchCanvasClick();
