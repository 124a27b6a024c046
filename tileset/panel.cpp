// The tile set panel: reading a set into the 42 thumbnails, the author line
// under them, the image label under the canvas, and "Read Tile Set (R)".
// Once a set has been read, the thumbnails on page 0 are the only copy of
// its tiles the editor keeps.

#include "tileset/panel.h"

#include <algorithm>

#include "editor/pointer.h"
#include "platform/dos.h"
#include "platform/graphics.h"
#include "tileset/panel_geometry.h"
#include "tileset/set_file.h"
#include "tileset/tileset_state.h"
#include "ui/disk_error.h"
#include "ui/file_dialog.h"
#include "ui/window.h"

void DrawEmptySlots(int first, int last) {
  gfx::SetFillStyle(gfx::FillPattern::Solid, 0);
  gfx::SetColour(6);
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
  if (pointerVisible)
    MovePointer(previousPointer.x, previousPointer.y, previousPointer.x, previousPointer.y, WatchPointer);

  SetFileImage image;
  if (int code = ReadSetBlock(name, count, image)) {
    // The panel, the names and the count stay as they were.
    DiskErrorBox(static_cast<std::uint16_t>(code));
    return;
  }
  tileSet.currentSetName = name;
  tileSet.loadedSetName = name;
  tileSet.tileCount = image.tileCount;

  // The thumbnails go under the pointer's saved background, never under its
  // image: hide it while drawing and put the watch back afterwards.
  const bool shown = pointerVisible;
  HidePointer();
  for (int i = 0; i < image.tileCount; ++i) DrawTileThumbnail(SlotLeft(i), SlotTop(i), i, image.block.data());
  ShowAuthorLine(DecodeAuthorLine(image.authorField.data()));
  if (image.tileCount < MaxTiles) DrawEmptySlots(image.tileCount + 1, MaxTiles);
  if (shown) ShowPointer(previousPointer.x, previousPointer.y, WatchPointer);
}

void ShowAuthorLine(const std::string& text) {
  gfx::SetFillStyle(gfx::FillPattern::Solid, 0);
  gfx::Bar(360, 340, 639, 349);
  const std::string shown = AuthorLineShown(text);
  if (shown.empty()) return;
  gfx::SetColour(15);
  gfx::OutTextXY(360, 348, shown);
}

void ShowImageLabel(const std::string& name, int number) {
  gfx::SetFillStyle(gfx::FillPattern::Solid, 0);
  gfx::Bar(50, 294, 295, 312);
  std::string label = "Image: " + name;
  if (number != 0) label += "(" + IntToText(number) + ")";
  // A label that would run past the area under the canvas is not shown.
  if (label.size() >= 30) return;
  gfx::SetColour(10);
  gfx::OutTextXY(57, 308, label);
  gfx::SetColour(3);
  gfx::Rectangle(50, 294, 62 + 8 * static_cast<int>(label.size()), 312);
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

void LoadTileSetFromCommandLine(const std::string& argument) {
  tileSet.selectedFileName = AppendSetExtension(argument);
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
