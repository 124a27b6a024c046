// "Swap Two Tiles (Alt-S)": two slots of the loaded set change places, on
// the screen and in the set file. The slots are chosen by clicking their
// thumbnails or typing their numbers.

#include "tileset/swap_tiles.h"

#include <string>

#include "editor/image_label.h"
#include "platform/dos/dos.h"
#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "platform/input/key_codes.h"
#include "platform/input/keyboard.h"
#include "tileset/panel.h"
#include "tileset/panel_geometry.h"
#include "tileset/set_file.h"
#include "tileset/tileset_state.h"
#include "ui/boxes.h"
#include "ui/disk_error.h"
#include "ui/feedback.h"
#include "ui/pointer.h"
#include "ui/track_pointer.h"
#include "ui/window.h"

namespace {

constexpr int NotChosen = 99;

void DrawSlotFrame(int index, int colour) {
  const int x = SlotLeft(index);
  const int y = SlotTop(index);
  gfx::SetColour(colour);
  gfx::Rectangle(x - 1, y - 1, x + 40, y + 40);
}

void ShowDialogPointer() { ShowPointer(pointer.previousPointer.x, pointer.previousPointer.y, PointingPointer); }

// The two slots chosen in the dialog; either may stay NotChosen (cancelled).
struct SwapChoice {
  int first = NotChosen;
  int second = NotChosen;
  bool cancelled = false;
};

SwapChoice ChooseTwoSlots() {
  SwapChoice choice;
  int number = 0;
  int digitX = 217;
  int previousButtons = pointer.previousPointer.buttons;
  ShowDialogPointer();

  while (!choice.cancelled && choice.second == NotChosen) {
    TrackPointer(PointingPointer);
    const int buttons = pointer.pointerState.buttons;
    const int x = pointer.pointerState.x;
    const int y = pointer.pointerState.y;
    bool chosen = false;
    if (buttons == 1 && previousButtons == 0) {
      if (x >= 125 && x <= 180 && y >= 126 && y <= 138) {
        choice.cancelled = true;
      } else if (x > 353 && y > 19 && y < 326) {
        number = SlotIndexAt(x, y);
        chosen = true;
      }
    }
    if (!choice.cancelled && !chosen && keyboard::KeyPressed()) {
      const std::uint8_t key = keyboard::ReadKey();
      if (key == 0) {
        keyboard::ReadKey();  // an extended key means nothing here
      } else if (key == KeyEsc) {
        choice.cancelled = true;
      } else if (key == KeyBackspace && number > 0) {
        digitX -= 8;
        HidePointer();
        // The digit stands on y 120 and so reaches down to row 119; the
        // prompt's underscore below it, on row 120, stays.
        gfx::SetFillStyle(gfx::FillPattern::Solid, LightGrey);
        gfx::Bar(digitX, 112, digitX + 7, 119);
        ShowDialogPointer();
        number /= 10;
      } else if (key >= '0' && key <= '9' && number < 10) {
        number = number * 10 + (key - '0');
        HidePointer();
        gfx::SetColour(Blue);
        gfx::OutTextXY(digitX, 120, std::string(1, static_cast<char>(key)));
        ShowDialogPointer();
        digitX += 8;
      } else if (key == KeyEnter && number >= 1 && number <= MaxTiles) {
        number -= 1;
        chosen = true;
      }
    }
    if (chosen) {
      HidePointer();
      DrawSlotFrame(number, Yellow);
      if (choice.first == NotChosen) {
        choice.first = number;
        gfx::SetFillStyle(gfx::FillPattern::Solid, LightGrey);
        gfx::Bar(65, 112, 235, 122);
        gfx::SetColour(Magenta);
        gfx::OutTextXY(65, 120, "Select Second Tile: __");
        number = 0;
        digitX = 225;
      } else {
        choice.second = number;
      }
      ShowDialogPointer();
    }
    previousButtons = buttons;
    pointer.previousPointer.buttons = buttons;
  }
  return choice;
}

// Exchanges the two pictures through a 40x40 scratch area in the corner of
// the hidden page 1.
void ExchangeOnScreen(int first, int second) {
  const int firstX = SlotLeft(first), firstY = SlotTop(first);
  const int secondX = SlotLeft(second), secondY = SlotTop(second);
  const gfx::ScreenImage firstPicture = gfx::GetImage(firstX, firstY, firstX + 39, firstY + 39);
  const int page = gfx::ActivePage();
  gfx::SetActivePage(1);
  gfx::PutImage(0, 0, firstPicture);
  gfx::SetActivePage(page);
  gfx::PutImage(firstX, firstY, gfx::GetImage(secondX, secondY, secondX + 39, secondY + 39));
  gfx::SetActivePage(1);
  const gfx::ScreenImage scratch = gfx::GetImage(0, 0, 39, 39);
  gfx::SetActivePage(page);
  gfx::PutImage(secondX, secondY, scratch);
}

// Exchanges the two slots on the screen and in the file. A set that will
// not open for writing, or stays locked by another program, is reported
// and nothing changes, on the screen either: the panel must never show an
// order the file does not have. When another program wrote the set since
// the panel showed it, the panel is read again first, so the swap moves the
// tiles the file holds now and loses none of that program's.
void ExchangeTiles(int first, int second) {
  dos::File file;
  int code = dos::Open(tileSet.loadedSetName, dos::Access::ReadWrite, file);
  tileSet.currentSetName = tileSet.loadedSetName;
  if (code == 0) code = LockSetForUpdate(file);
  SetFileImage image;
  if (code == 0 && ShownSetChanged(tileSet.loadedSetName, file, image, code)) ShowSetImage(image);
  if (code != 0) {
    DiskErrorBox(static_cast<std::uint16_t>(code));
    return;
  }
  ExchangeOnScreen(first, second);
  const TileRecord firstRecord = PackTileFromScreen(SlotLeft(first), SlotTop(first));
  const TileRecord secondRecord = PackTileFromScreen(SlotLeft(second), SlotTop(second));
  bool restoreFailed = false;
  code = WriteTwoTileRecords(file, first + 1, firstRecord, second + 1, secondRecord, &restoreFailed);
  const bool readBack = code == 0 && ReadSetImage(file, image) == 0;
  if (code == 0) code = dos::Close(file);
  if (code == 0) {
    const int highest = (first > second ? first : second) + 1;
    if (highest > tileSet.tileCount) tileSet.tileCount = highest;
    tileSet.shownVersion = readBack ? image.version : SetVersion{};
    return;
  }
  file = dos::File();  // closed before it is read back
  ReportRecordWriteFailure(code, restoreFailed);
  RedrawSlotFromFile(tileSet.loadedSetName, first + 1);
  RedrawSlotFromFile(tileSet.loadedSetName, second + 1);
  tileSet.shownVersion = SetVersion{};
}

}  // namespace

void SwapTwoTiles() {
  HidePointer();
  ShowImageLabel(tileSet.selectedFileName, tileSet.lastTileNumber);
  gfx::SetColour(DarkGrey);
  OpenWindow(commandSlot, 50, 100, 256, 146, LightGrey);
  DrawCancelButton(125, 126);
  gfx::SetColour(Magenta);
  gfx::OutTextXY(65, 120, "Select First Tile: __");

  const SwapChoice choice = ChooseTwoSlots();

  HidePointer();
  CloseWindow(commandSlot, 50, 100, 256, 146);
  ShowDialogPointer();
  WaitButtonsReleased();

  if (!choice.cancelled && ConfirmBox(90, 94, "Confirm Swap")) {
    HidePointer();
    ExchangeTiles(choice.first, choice.second);
    ShowDialogPointer();
  }
  HidePointer();
  if (choice.first != NotChosen) DrawSlotFrame(choice.first, Black);
  if (choice.second != NotChosen) DrawSlotFrame(choice.second, Black);
  ShowDialogPointer();
}
