#pragma once
// The panel of 42 thumbnails, reading a set into it and the author line.

#include <string>

#include "tileset/set_file.h"

void LoadTileSet(const std::string& name);
// Draws a set read from the file into the panel (its thumbnails, author
// line and empty slots) and makes it the panel's version of the loaded set.
// A pointer that was shown comes back as the watch, as while reading.
void ShowSetImage(const SetFileImage& image);
void ShowAuthorLine(const std::string& text);
bool FileExists(const std::string& name);
void ReadTileSetCommand();
// A set named with a folder (a host path or a DOS one, a drive letter or
// not) is read from inside that folder, under the name its listing shows:
// changes to the folder and returns that name ("MYFAVO~1.TIL"), so the
// dialogs offer a name that fits their fields and means the same file. A
// name without a folder, or a folder that cannot be entered, comes back
// unchanged. ShutDown returns to the start folder.
std::string EnterFolderOf(const std::string& name);
// Start-up: the one command-line argument, if exactly one was given.
void LoadTileSetFromCommandLine(const std::string& argument);

// Gives tiles first..last (1..42) the empty-slot look: black, outlined in
// colour 6 on the area's own border.
void DrawEmptySlots(int first, int last);
// After a write that failed, shows in slot `tile` what the file really
// holds there: the record when it is whole (tile 1 with its first 42 pixels
// black, as a read draws it), the empty-slot look otherwise. Called with the
// pointer hidden.
void RedrawSlotFromFile(const std::string& name, int tile);

// Whether the set open in `file` is the one the panel shows and another
// program has written it since it was shown; `image` gets what it holds now
// either way. Called with the set locked.
bool ShownSetChanged(const std::string& name, dos::File& file, SetFileImage& image, int& code);

// The disk error box for a record write that failed. The write was put back
// unless `restoreFailed`; then the box says that the file could not be
// restored either.
void ReportRecordWriteFailure(int code, bool restoreFailed);
