#pragma once
// The panel of 42 thumbnails, reading a set into it, the author line and
// the image label.

#include <string>

void LoadTileSet(const std::string& name);
void ShowAuthorLine(const std::string& text);
void ShowImageLabel(const std::string& name, int number);
bool FileExists(const std::string& name);
void ReadTileSetCommand();
// Start-up: the one command-line argument, if exactly one was given.
void LoadTileSetFromCommandLine(const std::string& argument);
