// The file dialog's moves: opening a directory or a drive named in the name
// field, going up (or to the drive list), and picking from the list.

#include "ui/file_dialog_names.h"

#include <algorithm>

#include "platform/dos/dos.h"
#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "ui/directory.h"
#include "ui/file_dialog_list.h"

namespace {

constexpr int X = DialogX;
constexpr int Y = DialogY;

void RedrawPointerAsHand() {
  HidePointer();
  ShowPointer(pointer.previousPointer.x, pointer.previousPointer.y, HandPointer);
}

// The field's drive letter as a drive number, or -1 when it holds none.
int FieldDrive(const std::string& field) {
  if (field.empty()) return -1;
  const char letter = NormalizeName(field.substr(0, 1))[0];
  return letter >= 'A' && letter <= 'Z' ? letter - 'A' : -1;
}

}  // namespace

Outcome ApplyName(FileDialogState& dialog) {
  dialog.lastChangeRefused = false;
  if (dialog.driveListMode) {
    RedrawPointerAsHand();
    // A drive DOS refuses, or no drive picked at all, leaves the current
    // drive and directory as they are; the lists then show them again.
    const int drive = FieldDrive(dialog.nameField);
    if (drive >= 0) dos::SelectDrive(drive);
    dialog.currentDrive = dos::GetCurrentDrive();
    const bool switched = drive >= 0 && dialog.currentDrive == drive;
    dialog.lastChangeRefused = !switched;
    dialog.nameField.clear();
    if (switched) dialog.nameField = std::string(1, '\\');  // its root
    dialog.driveListMode = false;
    dialog.nameIsDirectory = true;
  }
  if (!dialog.nameIsDirectory) return Outcome::Accept;

  RedrawPointerAsHand();
  if (!dialog.nameField.empty() && dos::ChangeDirectory(dialog.nameField) != 0) dialog.lastChangeRefused = true;
  ReadLists(dialog);
  dialog.topIndex = 0;
  HidePointer();
  ClearPathLine();
  DrawPathLine(dialog);
  ClearNameField();
  ShowPointer(pointer.previousPointer.x, pointer.previousPointer.y, HandPointer);
  dialog.nameField.clear();
  DrawList(dialog);
  return Outcome::Stay;
}

void GoUpOrShowDrives(FileDialogState& dialog) {
  // In a subdirectory the directory list holds "..". It is found by its
  // name: names such as "#OLD" or "$RECYCLE.BIN" sort before it.
  const bool hasParent = std::find(dialog.dirList.begin(), dialog.dirList.end(), "..") != dialog.dirList.end();
  dialog.nameField = hasParent ? ".." : "";
  dialog.nameIsDirectory = true;
  if (hasParent) {
    ApplyName(dialog);
    return;
  }
  // At the root of a drive: show the drives instead.
  dialog.lastDrive = dos::SelectDrive(dialog.currentDrive) - 1;
  dialog.topIndex = 0;
  dialog.driveListMode = true;
  dialog.nameIsDirectory = false;
  HidePointer();
  ClearNameField();
  ClearPathLine();
  gfx::SetColour(Blue);
  gfx::SetTextJustify(gfx::HorizontalJustify::Left, gfx::VerticalJustify::Bottom);
  gfx::OutTextXY(X + 16, Y + 35, "Drives:");
  dialog.nameField.clear();
  DrawList(dialog);
}

Outcome PickListEntry(FileDialogState& dialog) {
  const std::string remembered = dialog.nameField;
  // The region's bottom edge would give an eleventh row, which is not
  // shown; it counts as the last row.
  const int row = std::clamp((pointer.previousPointer.y - (Y + 50)) / 10, 0, ListRows - 1);
  if (dialog.driveListMode) {
    dialog.nameField = row <= dialog.lastDrive ? std::string{static_cast<char>('A' + row), ':'} : "";
  } else {
    const int entry = dialog.topIndex + row + 1;
    if (entry <= dialog.dirCount) {
      dialog.nameField = dialog.dirList[entry - 1];
      dialog.nameIsDirectory = true;
    } else if (entry - dialog.dirCount <= dialog.fileCount) {
      dialog.nameField = dialog.fileList[entry - dialog.dirCount - 1];
      dialog.nameIsDirectory = false;
    } else {
      dialog.nameField.clear();
      dialog.nameIsDirectory = false;
    }
  }
  HidePointer();
  ClearNameField();
  gfx::SetColour(Blue);
  gfx::SetTextJustify(gfx::HorizontalJustify::Left, gfx::VerticalJustify::Bottom);
  gfx::OutTextXY(X + 64, Y + 180, dialog.nameField);
  ShowPointer(pointer.previousPointer.x, pointer.previousPointer.y, PointingPointer);
  // The same entry picked twice in a row opens it (or accepts a file).
  if (!dialog.nameField.empty() && dialog.nameField == remembered) return ApplyName(dialog);
  return Outcome::Stay;
}
