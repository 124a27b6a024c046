// The file selection dialog: opening it, its input loop, the name field and
// what Enter does with a typed name, path or pattern.

#include "ui/file_dialog.h"

#include <algorithm>
#include <optional>

#include "platform/dos/dos.h"
#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "platform/input/key_codes.h"
#include "platform/input/keyboard.h"
#include "platform/sound/speaker.h"
#include "ui/directory.h"
#include "ui/feedback.h"
#include "ui/file_dialog_list.h"
#include "ui/file_dialog_names.h"
#include "ui/line_editor.h"
#include "ui/track_pointer.h"
#include "ui/window.h"

namespace {

constexpr int X = DialogX;
constexpr int Y = DialogY;

// Hit regions, first match wins.
enum DialogRegion { NoRegion, OkButton, CloseButton, CancelButton, UpArrow, DownArrow, NameRows, ScrollTrack };
const Region DialogRegions[7] = {
    {X + 176, X + 240, Y + 40, Y + 56},    // OK
    {X + 176, X + 240, Y + 92, Y + 108},   // Close
    {X + 176, X + 240, Y + 144, Y + 160},  // Cancel
    {X + 144, X + 160, Y + 40, Y + 50},    // up arrow
    {X + 144, X + 160, Y + 150, Y + 160},  // down arrow
    {X + 32, X + 128, Y + 50, Y + 150},    // name rows
    {X + 144, X + 160, Y + 50, Y + 150},   // scroll track
};

void DrawButton(int top, int colour, const char* label) {
  DrawBevelBox(X + 176, top, X + 240, top + 16, LightGrey, DarkGrey, White);
  gfx::SetColour(colour);
  gfx::OutTextXY(X + 208, top + 9, label);
}

// The name field holds at most 22 typed or picked characters, but a default
// name may be longer: nothing of the field is drawn past its right end.
void ClipToNameField() { gfx::SetViewport(0, 0, X + 240, gfx::ScreenHeight - 1, true); }
void EndClip() { gfx::SetViewport(0, 0, gfx::ScreenWidth - 1, gfx::ScreenHeight - 1, false); }

void DrawDialog(const FileDialogState& dialog, const std::string& prompt) {
  DrawPanel(X, Y, X + 256, Y + 190, LightGrey, Blue);
  gfx::SetColour(Black);
  gfx::SetTextJustify(gfx::HorizontalJustify::Centre, gfx::VerticalJustify::Centre);
  gfx::Rectangle(X + 16, Y + 40, X + 160, Y + 160);
  gfx::Line(X + 144, Y + 40, X + 144, Y + 160);
  gfx::Line(X + 144, Y + 50, X + 160, Y + 50);
  gfx::Line(X + 144, Y + 150, X + 160, Y + 150);
  DrawButton(Y + 40, Green, "OK");
  DrawButton(Y + 92, DarkGrey, "Close");
  DrawButton(Y + 144, DarkGrey, "Cancel");

  gfx::SetTextJustify(gfx::HorizontalJustify::Left, gfx::VerticalJustify::Bottom);
  gfx::SetColour(Blue);
  gfx::OutTextXY(X + 16, Y + 180, "Name:");
  ClipToNameField();
  if (!dialog.nameField.empty()) gfx::OutTextXY(X + 64, Y + 180, dialog.nameField);
  EndClip();
  gfx::Line(X + 64, Y + 182, X + 240, Y + 182);
  gfx::OutTextXY(X + 149, Y + 50, "\x18");
  gfx::OutTextXY(X + 149, Y + 160, "\x19");
  DrawShadowText(X + 16, Y + 15, LightGreen, DarkGrey, prompt.substr(0, 28));
  DrawPathLine(dialog);
}

void CloseDialog() {
  HidePointer();
  RestorePopupArea(X, Y);
  ShowPointer(pointer.previousPointer.x, pointer.previousPointer.y, HandPointer);
}

// What the dialog hands back for the name field once it closes with it.
std::string Chosen(const std::string& name) { return name.empty() ? Cancelled : NormalizeName(name); }

void FillGrey(int x1, int y1, int x2, int y2) {
  gfx::SetFillStyle(gfx::FillPattern::Solid, LightGrey);
  gfx::Bar(x1, y1, x2, y2);
}

void DrawFieldText(int x, const std::string& text) {
  gfx::SetColour(Blue);
  gfx::SetTextJustify(gfx::HorizontalJustify::Left, gfx::VerticalJustify::Bottom);
  gfx::OutTextXY(x, Y + 180, text);
}

// The field now holds a name the user typed rather than one picked from the list.
void TypeCharacter(FileDialogState& dialog, char c) {
  HidePointer();
  if (!dialog.typedSinceOpen) {
    // The first key replaces the default name. The whole field is cleared,
    // so a long default leaves nothing behind.
    dialog.typedSinceOpen = true;
    dialog.nameField.assign(1, c);
    ClearNameField();
    DrawFieldText(X + 64, dialog.nameField);
  } else if (static_cast<int>(dialog.nameField.size()) < NameFieldLimit) {
    dialog.nameField += c;
    DrawFieldText(X + 56 + 8 * static_cast<int>(dialog.nameField.size()), std::string(1, c));
  } else {
    ErrorBeep();
  }
  dialog.nameIsDirectory = false;
  ShowPointer(pointer.previousPointer.x, pointer.previousPointer.y, PointingPointer);
}

void EraseCharacter(FileDialogState& dialog) {
  dialog.typedSinceOpen = true;
  dialog.nameIsDirectory = false;
  if (dialog.nameField.empty()) return;
  dialog.nameField.pop_back();
  const int n = static_cast<int>(dialog.nameField.size());
  HidePointer();
  ClipToNameField();
  FillGrey(X + 64 + 8 * n, Y + 170, X + 72 + 8 * n, Y + 180);
  EndClip();
  ShowPointer(pointer.previousPointer.x, pointer.previousPointer.y, PointingPointer);
}

// Opens a directory named by Enter, through ApplyName as a picked one.
void OpenDirectory(FileDialogState& dialog, const std::string& path) {
  dialog.nameField = path;
  dialog.nameIsDirectory = true;
  ApplyName(dialog);
}

bool HasWildcard(const std::string& text) { return text.find_first_of("*?") != std::string::npos; }

// Enter: a drive, a path, a pattern or "." / ".." change what is listed and
// keep the dialog open; anything else closes it with the field.
std::optional<std::string> PressEnter(FileDialogState& dialog) {
  // "/" separates like "\" in every step below: a pattern, a directory, a
  // name in a directory, "..", a drive.
  std::replace(dialog.nameField.begin(), dialog.nameField.end(), '/', '\\');
  bool handled = false;
  if (dialog.nameField == ".") {
    dialog.nameField.clear();
    HidePointer();
    FillGrey(X + 64, Y + 170, X + 72, Y + 180);
    ShowPointer(pointer.previousPointer.x, pointer.previousPointer.y, PointingPointer);
    handled = true;
  } else if (dialog.nameField == "..") {
    GoUpOrShowDrives(dialog);
    handled = true;
  }
  if (dialog.nameField.find(':') != std::string::npos) {
    const std::string typed = dialog.nameField;
    dialog.driveListMode = true;
    ApplyName(dialog);
    // The rest of the path belongs to the drive; when the drive was
    // refused it is not applied to whatever drive is current instead.
    dialog.nameField = dialog.lastChangeRefused ? "" : typed.substr(std::min<std::size_t>(2, typed.size()));
    handled = true;
  }
  if (dialog.nameField.find('\\') != std::string::npos) {
    const std::string field = dialog.nameField;
    handled = true;
    if (field == "\\") {
      OpenDirectory(dialog, "\\");
    } else if (field.back() == '\\') {
      OpenDirectory(dialog, field.substr(0, field.size() - 1));
    } else {
      const std::size_t split = field.rfind('\\');
      // "\NAME" names NAME in the root directory.
      const std::string head = split == 0 ? "\\" : field.substr(0, split);
      const std::string tail = field.substr(split + 1, 13);
      if (HasWildcard(tail)) {
        dialog.wildcard = tail;
        OpenDirectory(dialog, head);
      } else {
        OpenDirectory(dialog, head);
        // A name in a directory that cannot be entered is not taken as a
        // name in the current one: the dialog stays open on what is current.
        if (!dialog.lastChangeRefused) return NormalizeName(tail);
      }
    }
  }
  if (HasWildcard(dialog.nameField)) {
    dialog.wildcard = dialog.nameField;
    // A pattern names no directory: re-read the same one with it.
    OpenDirectory(dialog, "");
    handled = true;
  }
  if (handled) return std::nullopt;
  return Chosen(dialog.nameField);
}

// A press inside the dialog; returns the result when it closes the dialog.
std::optional<std::string> Press(FileDialogState& dialog) {
  ClickSound();
  switch (HitRegion(pointer.previousPointer.x, pointer.previousPointer.y, 7, DialogRegions)) {
    case OkButton:
      if (ApplyName(dialog) == Outcome::Accept) return Chosen(dialog.nameField);
      break;
    case CloseButton: GoUpOrShowDrives(dialog); break;
    case CancelButton: return Cancelled;
    case UpArrow: ScrollUp(dialog); break;
    case DownArrow: ScrollDown(dialog); break;
    case NameRows:
      if (PickListEntry(dialog) == Outcome::Accept) return Chosen(dialog.nameField);
      break;
    case ScrollTrack: ScrollToPointer(dialog); break;
    default: speaker::Delay(1); break;
  }
  return std::nullopt;
}

// A key; returns the result when it closes the dialog.
std::optional<std::string> Key(FileDialogState& dialog) {
  const std::uint8_t key = keyboard::ReadKey();
  if (key == 0) {
    switch (keyboard::ReadKey()) {
      case ScanUp: ScrollUp(dialog); break;
      case ScanPgUp: GoUpOrShowDrives(dialog); break;
      case ScanDown: ScrollDown(dialog); break;
      default: break;
    }
    return std::nullopt;
  }
  if (key == KeyEsc) return Cancelled;
  if (key == KeyEnter) return PressEnter(dialog);
  if (key == KeyBackspace)
    EraseCharacter(dialog);
  else if (key >= 33 && key <= 127)
    TypeCharacter(dialog, static_cast<char>(key));
  return std::nullopt;
}

}  // namespace

std::string FileDialog(const std::string& wildcard, const std::string& defaultName, const std::string& prompt) {
  FileDialogState dialog;
  dialog.wildcard = wildcard;
  dialog.currentDrive = dos::GetCurrentDrive();

  HidePointer();
  dialog.nameField = defaultName;
  SavePopupArea(X, Y, X + 256, Y + 190);
  ReadLists(dialog);
  DrawDialog(dialog, prompt);

  dialog.topIndex = 0;
  WaitButtonsReleased();
  pointer.previousPointer.buttons = pointer.pointerState.buttons;
  PlacePointer(X + 208, Y + 49);
  ShowPointer(pointer.previousPointer.x, pointer.previousPointer.y, PointingPointer);
  DrawList(dialog);

  const TypedPrompt typing;  // the name field takes typing throughout
  for (;;) {
    TrackPointer(PointingPointer);
    std::optional<std::string> result;
    if (pointer.pointerState.buttons != pointer.previousPointer.buttons) {
      pointer.previousPointer.buttons = pointer.pointerState.buttons;
      if (pointer.pointerState.buttons != 0) result = Press(dialog);
    }
    if (!result && keyboard::KeyPressed()) result = Key(dialog);
    if (result) {
      CloseDialog();
      return *result;
    }
  }
}

std::string SelectFile(const std::string& wildcard, const std::string& prompt) {
  return FileDialog(wildcard, "", prompt);
}
