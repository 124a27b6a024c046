// The file dialog's list of directories and files (or drives), its scroll
// bar, and the path line above it.

#include "ui/file_dialog_list.h"

#include <algorithm>
#include <string>

#include "platform/dos/dos.h"
#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "ui/directory.h"
#include "ui/feedback.h"

namespace {

constexpr int X = DialogX;
constexpr int Y = DialogY;
constexpr int ListColour = Blue;

int Total(const FileDialogState& dialog) { return dialog.dirCount + dialog.fileCount; }

void FillGrey(int x1, int y1, int x2, int y2) {
  gfx::SetFillStyle(gfx::FillPattern::Solid, LightGrey);
  gfx::Bar(x1, y1, x2, y2);
}

void DrawThumb(const FileDialogState& dialog) {
  const int total = Total(dialog);
  if (total <= 0) return;
  const int thumbTop = dialog.topIndex * 100 / total;
  const int thumbLength = std::min(1000 / total, 100);
  gfx::SetFillStyle(gfx::FillPattern::Interleave, LightGrey);
  gfx::Bar3D(X + 146, Y + 50 + thumbTop, X + 158, Y + 50 + thumbTop + thumbLength);
}

void DrawDirectoryRow(int row, const std::string& name) {
  const int bottom = Y + 50 + 10 * row;
  // A small triangle pointing right marks a directory.
  gfx::Line(X + 24, Y + 48 + 10 * row, X + 27, Y + 45 + 10 * row);
  gfx::Line(X + 27, Y + 45 + 10 * row, X + 24, Y + 42 + 10 * row);
  gfx::Line(X + 24, Y + 42 + 10 * row, X + 24, Y + 48 + 10 * row);
  gfx::OutTextXY(X + 32, bottom, name);
  if (name.empty() || name[0] != '.') gfx::OutTextXY(X + 32 + 8 * static_cast<int>(name.size()), bottom, "\\");
}

}  // namespace

void ReadLists(FileDialogState& dialog) {
  // One read of the directory serves both lists. A folder that cannot be
  // read is left empty, so both lists show nothing, as a search that found
  // nothing did.
  dos::Folder folder;
  static_cast<void>(dos::ReadFolder("", folder));
  dialog.fileCount = ReadDirectory(folder, dialog.wildcard, 0, dialog.fileList);
  dialog.dirCount = ReadDirectory(folder, "*.*", dos::AttrDirectory, dialog.dirList);
}

void DrawPathLine(const FileDialogState& dialog) {
  std::string line(1, static_cast<char>('A' + dialog.currentDrive));
  line += ":\\";
  const std::string directory = NormalizeName(dos::GetCurrentDirectory(dialog.currentDrive));
  if (directory.empty())
    line += dialog.wildcard;
  else
    line += (directory + "\\" + dialog.wildcard).substr(0, 25);
  gfx::SetColour(ListColour);
  gfx::SetTextJustify(gfx::HorizontalJustify::Left, gfx::VerticalJustify::Bottom);
  gfx::OutTextXY(X + 16, Y + 35, line);
}

void ClearPathLine() { FillGrey(X + 16, Y + 27, X + 240, Y + 35); }

void ClearNameField() { FillGrey(X + 64, Y + 170, X + 240, Y + 180); }

void DrawList(const FileDialogState& dialog) {
  HidePointer();
  FillGrey(X + 24, Y + 50, X + 136, Y + 150);
  FillGrey(X + 146, Y + 51, X + 158, Y + 149);
  gfx::SetColour(ListColour);
  gfx::SetTextJustify(gfx::HorizontalJustify::Left, gfx::VerticalJustify::Bottom);
  if (dialog.driveListMode) {
    for (int d = 0; d <= dialog.lastDrive && d < MaxDriveRows; ++d) {
      const std::string drive{static_cast<char>('A' + d), ':'};
      gfx::OutTextXY(X + 32, Y + 60 + 10 * d, drive);
    }
  } else {
    DrawThumb(dialog);
    gfx::SetColour(ListColour);
    const int total = Total(dialog);
    for (int row = 1; row <= ListRows; ++row) {
      const int entry = dialog.topIndex + row;
      if (entry <= dialog.dirCount)
        DrawDirectoryRow(row, dialog.dirList[entry - 1]);
      else if (entry <= total)
        gfx::OutTextXY(X + 32, Y + 50 + 10 * row, dialog.fileList[entry - dialog.dirCount - 1]);
    }
  }
  ShowPointer(pointer.previousPointer.x, pointer.previousPointer.y, PointingPointer);
}

void ScrollUp(FileDialogState& dialog) {
  if (dialog.topIndex <= 0) {
    ErrorBeep();
    return;
  }
  --dialog.topIndex;
  DrawList(dialog);
}

void ScrollDown(FileDialogState& dialog) {
  if (dialog.topIndex >= Total(dialog) - ListRows) {
    ErrorBeep();
    return;
  }
  ++dialog.topIndex;
  DrawList(dialog);
}

void ScrollToPointer(FileDialogState& dialog) {
  const int room = Total(dialog) - ListRows;
  const int wanted = (pointer.previousPointer.y - (Y + 45)) * room / 100;
  if (wanted >= 0 && wanted <= room) dialog.topIndex = wanted;
  DrawList(dialog);
}
