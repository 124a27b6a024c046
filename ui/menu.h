#pragma once
// Pull-down menus under the menu bar.

#include <span>
#include <string>
#include <vector>

inline constexpr char CheckMark = static_cast<char>(251);
inline constexpr int MaxMenuItems = 15;

// Returns the chosen item, 0 when left without a choice, count for Esc, or
// a typed digit's value.
int PullDownMenu(int count, int initialItem, int x, int y, const std::string& title,
                 const std::vector<std::string>& items);

// One item of a menu's table, which stands beside the commands it names.
struct MenuItem {
  const char* label;
  void (*command)();         // nullptr: the item does nothing ("Abort")
  bool (*isOn)() = nullptr;  // an option: shown with a check mark while on
};

// The texts PullDownMenu shows for a table: an option that is on carries a
// space and the CheckMark after its label.
std::vector<std::string> MenuItemTexts(std::span<const MenuItem> items);
// Runs the command of item `choice` (numbered from 1). 0, and a typed digit
// past the last item, do nothing.
void RunMenuItem(std::span<const MenuItem> items, int choice);
