#pragma once
// Start-up and the exit action.

#include <string>
#include <vector>

// Runs the editor from its command-line arguments (the port's own options
// already removed); returns only through an exit.
[[noreturn]] void RunEditor(const std::vector<std::string>& arguments);

// Everything before the main loop: graphics, the title screen, the editor
// screen, the blank tile and the command-line tile set.
void StartUp(const std::vector<std::string>& arguments);
// The editor screen with the pointer, the blank tile, the Pencil and the
// colour readout, as start-up shows it after the title screen.
void ShowEditorScreen();
// Notes the current drive and directory, which ShutDown makes current again.
void RecordStartDirectory();
void StartGraphics();
void ShutDown();
