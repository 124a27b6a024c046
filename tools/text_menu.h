#pragma once
// The Text menu and the options it sets for stamped words.

#include <vector>

#include "tools/glyphs.h"
#include "ui/menu.h"

// Where a stamped word stands against the chosen cell.
enum TextJustify : int { JustifyLeft = 1, JustifyRight = 2, JustifyCentred = 3 };

struct TextOptions {
  TextJustify textJustify = JustifyLeft;
  StampFont textFont = SmallFont;
  int textBorder = 1;  // 1 on, 0 off: the margin kept inside the face
};

extern TextOptions textOptions;
// Gives the stamping options their start values (part of
// ResetProgramState).
void ResetTextOptions();

void TextMenu();
// Its items, beside the commands they run.
extern const std::vector<MenuItem> TextMenuItems;
// The border option flips between on and off.
void ToggleTextBorder();
