#pragma once
// Words stamped onto the tile in two pixel fonts, and the Text menu.

struct TextOptions {
  int textJustify = 1;  // 1 Left, 2 Right, 3 Centred
  int textFont = 1;     // 1 Small, 2 Large
  int textBorder = 1;   // 1 on, 0 off
};

extern TextOptions textOptions;

void TextMenu();
// fromKeyboard: the CursorCell; otherwise the canvas cell under the pointer.
void StampText(bool fromKeyboard);
