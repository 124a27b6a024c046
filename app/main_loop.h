#pragma once
// The main loop with its key and click maps, and the File, Edit and Options
// menu commands.

#include <vector>

#include "editor/editor_state.h"
#include "ui/menu.h"

[[noreturn]] void MainLoop();
// One pass of the loop: pointer, continuous drawing, a new press, a key.
void MainLoopPass();
void DispatchCanvasClick();
// Runs the command of the main-screen region under previousPointer.
void DispatchRegionClick();
// Ends the program after a confirmed Quit (exit code 0).
[[noreturn]] void QuitEditor();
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
