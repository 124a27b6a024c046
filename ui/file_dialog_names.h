#pragma once
// The file dialog's moves: opening a directory or a drive named in the name
// field, going up (or to the drive list), and picking from the list.

#include "ui/file_dialog_parts.h"

Outcome ApplyName(FileDialogState& dialog);
void GoUpOrShowDrives(FileDialogState& dialog);
Outcome PickListEntry(FileDialogState& dialog);
