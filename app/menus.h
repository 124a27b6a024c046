#pragma once
// The File, Edit and Options menus of the menu bar, each a table of items
// beside the commands they run, and the questions asked before a new tile
// and before quitting.

#include <vector>

#include "ui/menu.h"

void FileMenu();
void EditMenu();
void OptionsMenu();
// The items of those menus, beside the commands they run.
extern const std::vector<MenuItem> FileMenuItems;
extern const std::vector<MenuItem> EditMenuItems;
extern const std::vector<MenuItem> OptionsMenuItems;
// True when the user answered yes.
bool ConfirmQuit();
bool ConfirmNew();
