// "Add Name To File (N)" writes the author line into a set file;
// "Delete Tile Set (Alt-D)" erases a set file after asking.

#include "tileset/author_delete.h"

#include <cstdint>
#include <string>

#include "editor/region_pointer.h"
#include "platform/dos/dos.h"
#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "platform/input/keyboard.h"
#include "tileset/panel.h"
#include "tileset/set_file.h"
#include "tileset/tileset_state.h"
#include "ui/boxes.h"
#include "ui/disk_error.h"
#include "ui/file_dialog.h"
#include "ui/line_editor.h"
#include "ui/pointer.h"
#include "ui/window.h"

namespace {

// Record 1 as it stands; a file without a whole record 1 has none to keep,
// which counts as a failed read.
int ReadFirstRecord(const std::string& name, TileRecord& record) {
  dos::File file;
  if (int code = dos::Open(name, dos::Access::Read, file)) return code;
  if (pointer.pointerVisible) MovePointer(pointer.previousPointer.x, pointer.previousPointer.y, WatchPointer);
  std::size_t bytesRead = 0;
  if (int code = dos::Read(file, record.data(), record.size(), bytesRead)) return code;
  dos::CloseAfterReading(file);
  return bytesRead == record.size() ? 0 : dos::ErrDiskRead;
}

int WriteFirstRecord(const std::string& name, const TileRecord& record, bool& restoreFailed) {
  dos::File file;
  if (int code = dos::Open(name, dos::Access::ReadWrite, file)) return code;
  if (int code = WriteTileRecord(file, 1, record, &restoreFailed)) return code;
  return dos::Close(file);
}

}  // namespace

void AddAuthorName() {
  std::string name = FileDialog("*.TIL", tileSet.currentSetName, "Select tile set file name:");
  if (IsCancelled(name)) return;
  name = AppendSetExtension(name);

  TileRecord record{};
  if (int code = ReadFirstRecord(name, record)) {
    DiskErrorBox(static_cast<std::uint16_t>(code));
    HidePointer();
    ShowPointerForRegion();
    return;
  }

  // The window goes under the pointer, not over it: a window that saved the
  // pointer's image with the screen would bring it back when it closes.
  const bool shown = pointer.pointerVisible;
  HidePointer();
  gfx::SetColour(DarkGrey);
  OpenWindow(commandSlot, 120, 42, 420, 112, LightGrey);
  if (shown) ShowPointer(pointer.previousPointer.x, pointer.previousPointer.y, WatchPointer);
  gfx::SetColour(Magenta);
  gfx::OutTextXY(130, 57, "Enter name to be added to tile set.");
  gfx::OutTextXY(130, 67, "Maximum 21 characters:");
  gfx::SetColour(Blue);
  gfx::MoveTo(130, 82);
  std::string author;
  EditLine(author, AuthorFieldSize);

  if (!IsEscapeResult(author)) {
    gfx::SetColour(Red);
    gfx::OutTextXY(130, 107, "Save <Y/N>?");
    std::uint8_t key = keyboard::ReadKey();
    if (key == 0) keyboard::ReadKey();  // an extended key is "no", read whole
    if (key == 'Y' || key == 'y') {
      EncodeAuthorLine(author, record.data());
      bool restoreFailed = false;
      if (int code = WriteFirstRecord(name, record, restoreFailed)) {
        ReportRecordWriteFailure(code, restoreFailed);
      } else if (name == tileSet.loadedSetName) {
        // The name as typed, whatever its characters; reading the set
        // again stops the author text at the first one outside 32..126.
        ShowAuthorLine(author);
      }
    }
  }
  HidePointer();
  CloseWindow(commandSlot, 120, 42, 420, 112);
  ShowPointerForRegion();
}

void DeleteTileSet() {
  std::string name = SelectFile("*.TIL", "Select tile set to delete:");
  if (IsCancelled(name)) return;
  name = AppendSetExtension(name);
  if (!ConfirmBox(90, 94, "Delete\r" + name + "?")) return;
  if (int code = dos::Erase(name)) {
    DiskErrorBox(static_cast<std::uint16_t>(code));
    return;
  }
  MessageBox(90, 94, Red, name + " deleted");
}
