// The Text menu: justification, font and border of stamped words, the
// options in force shown with check marks.

#include "tools/text_stamp.h"
#include "ui/menu.h"

TextOptions textOptions;

void ResetTextOptions() { textOptions = TextOptions{}; }

void TextMenu() {
  std::vector<std::string> items = TextMenuItems;
  const auto mark = [&](int item) { items[item - 1] = WithCheckMark(items[item - 1]); };
  mark(textOptions.textJustify);
  mark(textOptions.textFont == SmallFont ? 4 : 5);
  if (textOptions.textBorder == 1) mark(6);

  const int count = static_cast<int>(items.size());
  const int item = PullDownMenu(count, count, 300, 12, "Select:", items);
  switch (item) {
    case 1:
    case 2:
    case 3: textOptions.textJustify = static_cast<TextJustify>(item); break;
    case 4:
    case 5: textOptions.textFont = static_cast<StampFont>(item - 3); break;
    case 6: textOptions.textBorder = 1 - textOptions.textBorder; break;
    default: break;  // "Abort", a digit past the items, or no choice
  }
}
