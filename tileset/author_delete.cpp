// "Add Name To File (N)" writes the author line into a set file;
// "Delete Tile Set (Alt-D)" erases a set file after asking.

#include "tileset/author_delete.h"

#include <algorithm>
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
#include "ui/prompt_box.h"
#include "ui/window.h"

namespace {

constexpr PromptBox AuthorBox{420, "Enter name to be added to tile set.", AuthorFieldSize};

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

// Writes the author line into record 1 as the set holds it now: read again
// under the lock, so a tile another program wrote there since the dialog
// read it is kept. When the panel shows this set and that program wrote it
// since it was shown, `reread` says so and holds what to show (once the
// window over the panel has closed).
int WriteAuthorLine(const std::string& name, const std::string& author, bool& restoreFailed, bool& reread,
                    SetFileImage& image) {
  reread = false;
  dos::File file;
  if (int code = OpenSetForUpdate(name, file)) return code;
  int code = 0;
  const bool changed = ShownSetChanged(name, file, image, code);
  if (code != 0) return code;
  if (image.tileCount < 1) return dos::ErrDiskRead;  // record 1 is gone
  TileRecord record{};
  std::copy_n(image.block.begin(), TileRecordSize, record.begin());
  std::copy(image.authorField.begin(), image.authorField.end(), record.begin());  // the reader zeroed them
  EncodeAuthorLine(author, record.data());
  if ((code = WriteTileRecord(file, 1, record, &restoreFailed)) != 0) return code;
  const bool readBack = name == tileSet.loadedSetName && ReadSetImage(file, image) == 0;
  if ((code = dos::Close(file)) != 0) return code;
  if (name == tileSet.loadedSetName) {
    reread = changed && readBack;
    tileSet.shownVersion = readBack ? image.version : SetVersion{};
  }
  return 0;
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
  OpenPromptBox(AuthorBox);
  if (shown) ShowPointer(pointer.previousPointer.x, pointer.previousPointer.y, WatchPointer);
  const std::string author = ReadPromptAnswer(AuthorBox);

  bool reread = false;
  SetFileImage image;
  if (!IsEscapeResult(author)) {
    gfx::SetColour(Red);
    gfx::OutTextXY(PromptTextLeft, PromptLastBaseline, "Save <Y/N>?");
    std::uint8_t key = keyboard::ReadKey();
    if (key == 0) keyboard::ReadKey();  // an extended key is "no", read whole
    if (key == 'Y' || key == 'y') {
      bool restoreFailed = false;
      if (int code = WriteAuthorLine(name, author, restoreFailed, reread, image)) {
        ReportRecordWriteFailure(code, restoreFailed);
        if (name == tileSet.loadedSetName) tileSet.shownVersion = SetVersion{};
      } else if (name == tileSet.loadedSetName) {
        // The name as typed, whatever its characters; reading the set
        // again stops the author text at the first one outside 32..126.
        ShowAuthorLine(author);
      }
    }
  }
  HidePointer();
  ClosePromptBox(AuthorBox);
  if (reread) {
    ShowSetImage(image);
    ShowAuthorLine(author);
  }
  ShowPointerForRegion();
}

void DeleteTileSet() {
  std::string name = SelectFile("*.TIL", "Select tile set to delete:");
  if (IsCancelled(name)) return;
  name = AppendSetExtension(name);
  if (!ConfirmBox(90, 94, "Delete\r" + name + "?")) return;
  // The set is locked while it goes, so no other program is half-way
  // through writing it. The panel keeps showing a deleted set, the last
  // copy of its tiles: when another program wrote the set since it was
  // shown, what it holds now is what the panel shows before it goes.
  dos::File file;
  if (dos::Open(name, dos::Access::Read, file) == 0) {
    int code = dos::Lock(file, true);
    SetFileImage image;
    if (code == 0 && ShownSetChanged(name, file, image, code)) {
      HidePointer();
      ShowSetImage(image);
      ShowPointerForRegion();
    }
    if (code != 0) {
      DiskErrorBox(static_cast<std::uint16_t>(code));
      return;
    }
  }
  // A name that would not open (a link, a file we may not read) may still be
  // erased; erasing says what stands in the way.
  const int code = dos::Erase(name);
  dos::CloseAfterReading(file);
  if (code != 0) {
    DiskErrorBox(static_cast<std::uint16_t>(code));
    return;
  }
  if (name == tileSet.loadedSetName) {
    tileSet.loadedSetErased = true;
    tileSet.shownVersion = SetVersion{true, -1, 0};
  }
  MessageBox(90, 94, Red, name + " deleted");
}
