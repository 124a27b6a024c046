// The Text menu: justification, font and border of stamped words, the
// options in force shown with check marks.

#include "tools/text_menu.h"

#include <vector>

#include "editor/screen_layout.h"
#include "ui/menu.h"

TextOptions textOptions;

void ResetTextOptions() { textOptions = TextOptions{}; }

void ToggleTextBorder() { textOptions.textBorder = 1 - textOptions.textBorder; }

namespace {

void UseLeftJustify() { textOptions.textJustify = JustifyLeft; }
void UseRightJustify() { textOptions.textJustify = JustifyRight; }
void UseCentred() { textOptions.textJustify = JustifyCentred; }
void UseSmallFont() { textOptions.textFont = SmallFont; }
void UseLargeFont() { textOptions.textFont = LargeFont; }

bool LeftJustifyOn() { return textOptions.textJustify == JustifyLeft; }
bool RightJustifyOn() { return textOptions.textJustify == JustifyRight; }
bool CentredOn() { return textOptions.textJustify == JustifyCentred; }
bool SmallFontOn() { return textOptions.textFont == SmallFont; }
bool LargeFontOn() { return textOptions.textFont != SmallFont; }
bool TextBorderOn() { return textOptions.textBorder == 1; }

}  // namespace

const std::vector<MenuItem> TextMenuItems = {
    {"Left Justify", UseLeftJustify, LeftJustifyOn},
    {"Right Justify", UseRightJustify, RightJustifyOn},
    {"Centered", UseCentred, CentredOn},
    {"Small Font", UseSmallFont, SmallFontOn},
    {"Large Font", UseLargeFont, LargeFontOn},
    {"Border on text on/off", ToggleTextBorder, TextBorderOn},
    {"Abort", nullptr},
};

void TextMenu() {
  const std::vector<std::string> texts = MenuItemTexts(TextMenuItems);
  const int count = static_cast<int>(texts.size());
  RunMenuItem(TextMenuItems, PullDownMenu(count, count, MenuBarText.left, MenuBarBottom, "Select:", texts));
}
