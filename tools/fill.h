#pragma once
// The Fill tool: flood fill of the tile face.

// Seed from the CursorCell when fromCursor, else from the pointer.
void FillAt(bool fromCursor);
void DrawFillIcon(int left, int top);
