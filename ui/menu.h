#pragma once
// Pull-down menus under the menu bar.

#include <string>
#include <vector>

inline constexpr char CheckMark = static_cast<char>(251);
inline constexpr int MaxMenuItems = 15;

// Returns the chosen item, 0 when left without a choice, count for Esc, or
// a typed digit's value.
int PullDownMenu(int count, int initialItem, int x, int y, const std::string& title,
                 const std::vector<std::string>& items);

extern const std::vector<std::string> FileMenuItems;
extern const std::vector<std::string> EditMenuItems;
extern const std::vector<std::string> OptionsMenuItems;
extern const std::vector<std::string> TextMenuItems;

// Appends a space and the CheckMark to an item.
std::string WithCheckMark(const std::string& item);
