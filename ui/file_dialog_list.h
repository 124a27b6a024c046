#pragma once
// The file dialog's list of directories and files (or drives), its scroll
// bar, the path line above it and the name field.

#include "ui/file_dialog_parts.h"

// Reads dirList and fileList of the current directory.
void ReadLists(FileDialogState& dialog);
// The drive, the directory and the wildcard above the list.
void DrawPathLine(const FileDialogState& dialog);
void ClearPathLine();
void ClearNameField();
void DrawList(const FileDialogState& dialog);
void ScrollUp(FileDialogState& dialog);
void ScrollDown(FileDialogState& dialog);
void ScrollToPointer(FileDialogState& dialog);
