#pragma once
// Words stamped onto the tile in two pixel fonts, and the Text menu.

struct TextOptions {
  int textJustify = 1;  // 1 Left, 2 Right, 3 Centred
  int textFont = 1;     // 1 Small, 2 Large
  int textBorder = 1;   // 1 on, 0 off
};

extern TextOptions textOptions;
// Gives the stamping options their start values (start-up, and tests that
// start the program afresh in one process).
void ResetTextOptions();

void TextMenu();
// fromKeyboard: the CursorCell; otherwise the canvas cell under the pointer.
void StampText(bool fromKeyboard);
