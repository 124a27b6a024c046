// The tile set panel: reading a set into the 42 thumbnails, the author line
// under them, and "Read Tile Set (R)".
// Once a set has been read, the thumbnails on page 0 are the only copy of
// its tiles the editor keeps.

#include "tileset/panel.h"

#include <algorithm>

#include "editor/region_pointer.h"
#include "platform/base/ascii.h"
#include "platform/dos/dos.h"
#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "tileset/panel_geometry.h"
#include "tileset/set_file.h"
#include "tileset/tileset_state.h"
#include "ui/disk_error.h"
#include "ui/file_dialog.h"
#include "ui/pointer.h"
#include "ui/window.h"

void DrawEmptySlots(int first, int last) {
  gfx::SetFillStyle(gfx::FillPattern::Solid, Black);
  gfx::SetColour(Brown);
  for (int tile = first; tile <= last; ++tile) {
    const int x = SlotLeft(tile - 1);
    const int y = SlotTop(tile - 1);
    gfx::Bar(x, y, x + 39, y + 39);
    gfx::Rectangle(x, y, x + 39, y + 39);
  }
}

void LoadTileSet(const std::string& name) {
  int count = 0;
  if (int code = MeasureSetFile(name, count)) {
    DiskErrorBox(static_cast<std::uint16_t>(code));
    return;
  }
  if (pointer.pointerVisible) MovePointer(pointer.previousPointer.x, pointer.previousPointer.y, WatchPointer);

  SetFileImage image;
  if (int code = ReadSetBlock(name, count, image)) {
    // The panel, the names and the count stay as they were.
    DiskErrorBox(static_cast<std::uint16_t>(code));
    return;
  }
  tileSet.currentSetName = name;
  tileSet.loadedSetName = name;
  tileSet.loadedSetErased = false;
  ShowSetImage(image);
}

void ShowSetImage(const SetFileImage& image) {
  tileSet.tileCount = image.tileCount;
  tileSet.shownVersion = image.version;
  // The thumbnails go under the pointer's saved background, never under its
  // image: hide it while drawing and put the watch back afterwards.
  const bool shown = pointer.pointerVisible;
  HidePointer();
  for (int i = 0; i < image.tileCount; ++i) DrawTileThumbnail(SlotLeft(i), SlotTop(i), i, image.block.data());
  ShowAuthorLine(DecodeAuthorLine(image.authorField.data()));
  if (image.tileCount < MaxTiles) DrawEmptySlots(image.tileCount + 1, MaxTiles);
  if (shown) ShowPointer(pointer.previousPointer.x, pointer.previousPointer.y, WatchPointer);
}

bool ShownSetChanged(const std::string& name, dos::File& file, SetFileImage& image, int& code) {
  code = ReadSetImage(file, image);
  return code == 0 && name == tileSet.loadedSetName && image.version != tileSet.shownVersion;
}

void ShowAuthorLine(const std::string& text) {
  gfx::SetFillStyle(gfx::FillPattern::Solid, Black);
  gfx::Bar(360, 340, 639, 349);
  const std::string shown = AuthorLineShown(text);
  if (shown.empty()) return;
  gfx::SetColour(White);
  gfx::OutTextXY(360, 348, shown);
}

bool FileExists(const std::string& name) {
  dos::Search search;
  dos::FindEntry entry;
  return search.First(name, 0, entry) == 0;
}

void ReadTileSetCommand() {
  const std::string remembered = tileSet.selectedFileName;
  tileSet.selectedFileName = FileDialog("*.TIL", tileSet.currentSetName, "Select tile set file name:");
  if (IsCancelled(tileSet.selectedFileName)) {
    tileSet.selectedFileName = remembered;
    return;
  }
  tileSet.selectedFileName = AppendSetExtension(tileSet.selectedFileName);
  LoadTileSet(tileSet.selectedFileName);
  HidePointer();
  ShowPointerForRegion();
}

namespace {

bool HasWildcard(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

}  // namespace

std::string EnterFolderOf(const std::string& name) {
  std::string path = name;
  int drive = -1;
  if (path.size() >= 2 && path[1] == ':') {
    drive = UpperAscii(path[0]) - 'A';
    path.erase(0, 2);
  }
  const std::size_t split = path.find_last_of("\\/");
  if (drive < 0 && split == std::string::npos) return name;
  const std::string file = split == std::string::npos ? path : path.substr(split + 1);
  if (file.empty() || HasWildcard(file)) return name;
  const std::string folder = split == std::string::npos ? "" : split == 0 ? "\\" : path.substr(0, split);
  const int startDrive = dos::GetCurrentDrive();
  if (drive >= 0) {
    dos::SelectDrive(drive);
    if (dos::GetCurrentDrive() != drive) return name;
  }
  if (!folder.empty() && dos::ChangeDirectory(folder) != 0) {
    dos::SelectDrive(startDrive);
    return name;
  }
  const std::string listed = dos::ListedName(file);
  return listed.empty() ? file : listed;
}

void LoadTileSetFromCommandLine(const std::string& argument) {
  tileSet.selectedFileName = EnterFolderOf(AppendSetExtension(argument));
  LoadTileSet(tileSet.selectedFileName);
  HidePointer();
  ShowPointerForRegion();
}

void RedrawSlotFromFile(const std::string& name, int tile) {
  TileRecord record{};
  bool whole = false;
  const int code = ReadTileRecord(name, tile, record, whole);
  if (code == 0 && whole) {
    TakeAuthorField(record.data(), tile == 1 ? 1 : 0);  // drawn as a read draws it
    DrawTileThumbnail(SlotLeft(tile - 1), SlotTop(tile - 1), 0, record.data());
  } else if (code == 0 || code == dos::ErrFileNotFound) {
    DrawEmptySlots(tile, tile);
  }
  // Any other failure to read it back leaves the slot as it stands.
}

void ReportRecordWriteFailure(int code, bool restoreFailed) {
  DiskErrorBox(static_cast<std::uint16_t>(code), restoreFailed ? "File not restored either." : "");
}
