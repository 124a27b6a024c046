#pragma once
// The main loop with its key and click maps, the tool buttons, and the
// File, Edit and Options menu commands.

#include "editor/editor_state.h"

[[noreturn]] void MainLoop();
void SelectTool(Tool tool);
void DispatchCanvasClick();
void FileMenu();
void EditMenu();
void OptionsMenu();
// True when the user answered yes.
bool ConfirmQuit();
bool ConfirmNew();
