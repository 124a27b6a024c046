#pragma once
// The three-step undo history: three 40x40 screen areas under the preview
// (UndoSlotTop, editor/screen_layout.h), newest on top.

// Pushes the working tile into slot 1, the older slots down one.
void TakeUndoSnapshot();
// Copies slot 1..3 back into the working tile.
void RestoreUndoSlot(int slot);
