#pragma once
// The three-step undo history (three 40x40 screen areas under the preview)
// and the whole-face transforms built on it.

// UndoSlot k (1..3) holds pixel (c, r) at screen (2 + c, UndoSlotTop(k) + r).
inline int UndoSlotTop(int slot) { return 71 + 50 * (slot - 1); }

void TakeUndoSnapshot();
void RestoreUndoSlot(int slot);
enum class FlipKind : int { LeftToRight = 1, TopToBottom = 2, RotateClockwise = 3 };
void FlipOrRotate(FlipKind kind);
// The face moves one pixel in the named direction.
enum class ShiftKind : int { Right = 1, Left = 2, Up = 3, Down = 4 };
void ShiftFace(ShiftKind kind);
