#pragma once
// The three-step undo history (three 40x40 screen areas under the preview)
// and the whole-face transforms built on it.

// UndoSlot k (1..3) holds pixel (c, r) at screen (2 + c, UndoSlotTop(k) + r).
inline int UndoSlotTop(int slot) { return 71 + 50 * (slot - 1); }

void TakeUndoSnapshot();
void RestoreUndoSlot(int slot);
// 1 flip left to right, 2 flip top to bottom, 3 rotate clockwise.
void FlipOrRotate(int kind);
// 1 right, 2 left, 3 up, 4 down.
void ShiftFace(int kind);
