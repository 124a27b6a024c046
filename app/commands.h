#pragma once
// The small commands that a key and a menu item share.

void ToggleSnapCursor();
void ToggleMirrorLeftRight();
void ToggleMirrorTopBottom();
void FlipLeftToRight();
void FlipTopToBottom();
void RotateClockwise();
void ShiftRight();
void ShiftLeft();
void ShiftUp();
void ShiftDown();
// Restores the newest undo slot.
void UndoLastStep();
// Asks first, then starts a blank tile.
void ClearTile();
