#pragma once
// Start-up, the title and editor screens, and the exit action.

#include <string>
#include <vector>

// Runs the editor from its command-line arguments (the port's own options
// already removed); returns only through an exit.
[[noreturn]] void RunEditor(const std::vector<std::string>& arguments);

void StartGraphics();
void ShutDown();
void DrawTitleScreen();
void DrawEditorScreen();
void DrawGridAndTools();
