#pragma once
// What the three source files of the file selection dialog share (opening
// and input, the list, and applying names): its corner and sizes, and the
// state of one opening. Only the dialog uses this header.

#include <string>
#include <vector>

#include "ui/pointer.h"

// The dialog's corner; everything it draws is placed relative to it.
inline constexpr int DialogX = 100;
inline constexpr int DialogY = 90;
inline constexpr int NameFieldLimit = 22;
inline constexpr int ListRows = 10;
inline constexpr int MaxDriveRows = 10;

// What one opening of the dialog works with; every call starts afresh.
struct FileDialogState {
  std::vector<std::string> dirList;
  std::vector<std::string> fileList;
  int dirCount = 0;
  int fileCount = 0;
  std::string wildcard;
  std::string nameField;
  bool nameIsDirectory = false;
  bool driveListMode = false;
  bool typedSinceOpen = false;
  int lastDrive = 0;
  int currentDrive = 0;
  int topIndex = 0;
  // Set when the last directory change of ApplyName was refused.
  bool lastChangeRefused = false;
};

enum class Outcome { Stay, Accept };
