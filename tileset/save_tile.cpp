// "Save Tile (S)": the working tile into a slot of a set file, or into a new
// set holding just this tile.

#include "tileset/save_tile.h"

#include <string>

#include "editor/editor_state.h"
#include "editor/image_label.h"
#include "editor/region_pointer.h"
#include "editor/tile.h"
#include "platform/dos/dos.h"
#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "tileset/panel.h"
#include "tileset/panel_geometry.h"
#include "tileset/set_file.h"
#include "tileset/tile_number.h"
#include "tileset/tileset_state.h"
#include "ui/boxes.h"
#include "ui/disk_error.h"
#include "ui/file_dialog.h"
#include "ui/line_editor.h"
#include "ui/pointer.h"
#include "ui/track_pointer.h"
#include "ui/window.h"

namespace {

constexpr int NoSlot = 0;
constexpr int CancelledSlot = -1;

// One round of the slot dialog: a slot number (possibly out of range, which
// asks again), or CancelledSlot.
int AskSlotOnce() {
  HidePointer();
  gfx::SetColour(DarkGrey);
  OpenWindow(commandSlot, 40, 62, 352, 132, LightGrey);
  gfx::SetColour(Magenta);
  if (pointer.mousePresent) {
    gfx::OutTextXY(50, 76, "Click on tile to save over, or");
    gfx::OutTextXY(50, 86, "Enter number of tile to save over, or");
    gfx::OutTextXY(50, 96, "Click on OK to save over same tile.");
  } else {
    gfx::OutTextXY(50, 76, "Hit the Esc key to abort, or");
    gfx::OutTextXY(50, 86, "Enter number of tile to save over, or");
    gfx::OutTextXY(50, 96, "Hit Enter key to save over same tile.");
  }
  gfx::SetColour(Blue);
  gfx::OutTextXY(50, 108, "Tile Number: " + IntToText(tileSet.lastTileNumber));
  DrawCancelButton(50, 114);
  DrawOkButton(331, 114);

  PlacePointer(331, 120);
  ShowPointer(331, 120, PointingPointer);
  const int input = WaitForInput();
  HidePointer();

  int slot = NoSlot;
  if (input == 1) {
    // The key that ended the wait is the line editor's first key. The ink is
    // the black the OK button's label left current.
    gfx::MoveTo(154, 108);
    std::string text;
    EditLineWithDefault(IntToText(tileSet.lastTileNumber), text, 2);
    slot = IsEscapeResult(text) ? CancelledSlot : ParseTileNumber(text);
  } else {
    const int x = pointer.previousPointer.x;
    const int y = pointer.previousPointer.y;
    if (x >= 320 && x <= 342 && y >= 110 && y <= 124) {
      slot = tileSet.lastTileNumber;
    } else if (x >= 50 && x <= 107 && y >= 110 && y <= 124) {
      slot = CancelledSlot;
    } else if (x > 353) {
      slot = SlotIndexAt(x, y) + 1;
    }
  }
  CloseWindow(commandSlot, 40, 62, 352, 132);
  ShowPointerForRegion();
  return slot;
}

// Repeats the slot dialog until a slot 1..42 is chosen or it is cancelled.
int AskSlot() {
  for (;;) {
    const int slot = AskSlotOnce();
    if (slot == CancelledSlot || (slot >= 1 && slot <= MaxTiles)) return slot;
  }
}

// A write that failed: the tile counts as not saved, and when the panel
// shows this set, the slot shows what the file really holds there now (the
// old record, unless putting it back failed as well).
void ReportFailedWrite(int code, bool restoreFailed, const std::string& name, int tile) {
  ReportRecordWriteFailure(code, restoreFailed);
  HidePointer();
  if (name == tileSet.loadedSetName) {
    RedrawSlotFromFile(name, tile);
    tileSet.shownVersion = SetVersion{};  // the rest may have changed as well
  }
  ShowPointerForRegion();
}

// Writes the record into slot `tile` of the set open in `file`, locked
// first. When the panel shows this set, it follows: the slot is drawn from
// the very record written, or the whole panel again when another program
// had written the set since it was shown. Returns true when the tile is
// safely in the file.
bool WriteIntoSet(dos::File& file, const std::string& name, int tile, const TileRecord& record) {
  if (int code = LockSetForUpdate(file)) {
    DiskErrorBox(static_cast<std::uint16_t>(code));
    return false;
  }
  SetFileImage image;
  int code = 0;
  const bool changed = ShownSetChanged(name, file, image, code);
  bool restoreFailed = false;
  if (code == 0) code = WriteTileRecord(file, tile, record, &restoreFailed);
  // What the set holds now, for the panel; the tile is in whether or not
  // this read works.
  const bool readBack = code == 0 && name == tileSet.loadedSetName && ReadSetImage(file, image) == 0;
  if (code == 0) code = dos::Close(file);
  if (code != 0) {
    file = dos::File();  // closed before it is read back
    ReportFailedWrite(code, restoreFailed, name, tile);
    return false;
  }
  if (name == tileSet.loadedSetName) {
    HidePointer();
    if (changed && readBack) {
      ShowSetImage(image);
    } else {
      DrawTileThumbnail(SlotLeft(tile - 1), SlotTop(tile - 1), 0, record.data());
      if (tile > tileSet.tileCount) tileSet.tileCount = tile;
      tileSet.shownVersion = readBack ? image.version : SetVersion{};
    }
    ShowPointerForRegion();
  }
  return true;
}

// The file could not be opened: start a new set holding this tile alone.
// Returns true when the tile is safely in it; `exists` when another program
// made the file meanwhile, which is then written as any existing set.
bool CreateSetWithTile(const std::string& name, const TileRecord& record, bool& exists) {
  dos::File file;
  exists = false;
  if (int code = dos::CreateNew(name, file)) {
    exists = code == dos::ErrFileExists;
    // Nothing was created; the panel still shows the set it showed.
    if (!exists) DiskErrorBox(static_cast<std::uint16_t>(code));
    return false;
  }
  HidePointer();
  DrawEmptySlots(1, MaxTiles);
  tileSet.loadedSetName = name;
  tileSet.loadedSetErased = false;
  tileSet.tileCount = 0;
  tileSet.shownVersion = SetVersion{true, 0, SetBytesChecksum({})};
  ShowPointerForRegion();
  if (!WriteIntoSet(file, name, 1, record)) return false;
  tileSet.lastTileNumber = 1;
  return true;
}

}  // namespace

void SaveTileIntoSet() {
  const TileRecord record = PackTileFromScreen(PreviewLeft, PreviewTop);

  const std::string remembered = tileSet.selectedFileName;
  tileSet.selectedFileName = FileDialog("*.TIL", tileSet.currentSetName, "Save tile into file:");
  if (IsCancelled(tileSet.selectedFileName)) {
    tileSet.selectedFileName = remembered;
    return;
  }
  const std::string name = AppendSetExtension(tileSet.selectedFileName);
  tileSet.selectedFileName = name;

  if (name != tileSet.currentSetName && FileExists(name)) {
    LoadTileSet(name);
    HidePointer();
    ShowPointerForRegion();
  }
  tileSet.currentSetName = name;

  dos::File file;
  int slot = 0;
  int openCode = dos::Open(name, dos::Access::ReadWrite, file);
  if (openCode != 0 && !FileExists(name)) {
    bool madeMeanwhile = false;
    if (CreateSetWithTile(name, record, madeMeanwhile)) {
      slot = 1;
    } else if (madeMeanwhile) {
      openCode = dos::Open(name, dos::Access::ReadWrite, file);
    } else {
      return;
    }
  }
  if (slot == 0) {
    if (openCode != 0) {
      // It is there but will not open for writing (read-only, in use):
      // creating it anew would throw its tiles away.
      DiskErrorBox(static_cast<std::uint16_t>(openCode));
      return;
    }
    slot = AskSlot();
    if (slot == CancelledSlot) return;
    if (!WriteIntoSet(file, name, slot, record)) return;
    tileSet.lastTileNumber = slot;
  }
  ShowImageLabel(name, slot);
  editor.tileModified = false;
}
