#pragma once
// The whole-face transforms: two flips, the quarter turn and the one-pixel
// shifts. Each takes an undo step first.

enum class FlipKind : int { LeftToRight = 1, TopToBottom = 2, RotateClockwise = 3 };
void FlipOrRotate(FlipKind kind);
// The face moves one pixel in the named direction.
enum class ShiftKind : int { Right = 1, Left = 2, Up = 3, Down = 4 };
void ShiftFace(ShiftKind kind);
