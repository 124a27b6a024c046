#pragma once
// The window's title: the tile set the panel shows and whether the working
// tile has changes not saved, as a desktop shows them ("SAMPLE.TIL * -
// Orvale"), kept up to date by the main loop.

#include <string>

// The title for a set name ("" when none is open) and the unsaved flag.
std::string WindowTitleFor(const std::string& setName, bool tileModified);
// Gives the window the title of the program's state (nothing happens when
// it has it already).
void ShowWindowTitle();
