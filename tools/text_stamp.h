#pragma once
// The Text tool: a typed word stamped onto the tile in one of the two pixel
// fonts, with the options of the Text menu (tools/text_menu.h).

// fromKeyboard: the CursorCell; otherwise the canvas cell under the pointer.
void StampText(bool fromKeyboard);
void DrawTextIcon(int left, int top);
