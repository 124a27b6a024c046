// Pull-down menus under the menu bar: a numbered list of items in a panel,
// picked with the mouse, the arrow keys, Enter, Space, Esc or a digit.

#include "ui/menu.h"

#include <algorithm>
#include <array>

#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "platform/input/key_codes.h"
#include "platform/input/keyboard.h"
#include "ui/feedback.h"
#include "ui/pointer.h"
#include "ui/track_pointer.h"
#include "ui/window.h"

std::vector<std::string> MenuItemTexts(std::span<const MenuItem> items) {
  std::vector<std::string> texts;
  for (const MenuItem& item : items) {
    texts.emplace_back(item.label);
    if (item.isOn && item.isOn()) {
      texts.back() += ' ';
      texts.back() += CheckMark;
    }
  }
  return texts;
}

void RunMenuItem(std::span<const MenuItem> items, int choice) {
  if (choice < 1 || choice > static_cast<int>(items.size())) return;
  if (void (*command)() = items[static_cast<std::size_t>(choice - 1)].command) command();
}

namespace {

struct OpenMenu {
  int count = 0;
  int x1 = 0;
  int y1 = 0;
  std::array<Region, MaxMenuItems> regions{};
};

// The pointer's spot on an item: over its number button.
void PointAtItem(const OpenMenu& menu, int item) {
  HidePointer();
  PlacePointer(menu.x1 + 17, menu.y1 + 16 + 20 * item);
  ShowPointer(pointer.previousPointer.x, pointer.previousPointer.y, PointingPointer);
}

int ItemUnderPointer(const OpenMenu& menu) {
  return HitRegion(pointer.previousPointer.x, pointer.previousPointer.y, menu.count, menu.regions.data());
}

void CloseMenu(const OpenMenu& menu) {
  HidePointer();
  RestorePopupArea(menu.x1, menu.y1);
  ShowPointer(pointer.previousPointer.x, pointer.previousPointer.y, HandPointer);
}

}  // namespace

int PullDownMenu(int count, int initialItem, int x, int y, const std::string& title,
                 const std::vector<std::string>& items) {
  OpenMenu menu;
  menu.count = std::clamp(std::min(count, static_cast<int>(items.size())), 0, MaxMenuItems);
  menu.x1 = x;
  menu.y1 = y;
  const int n = menu.count;

  HidePointer();
  gfx::SetTextJustify(gfx::HorizontalJustify::Left, gfx::VerticalJustify::Bottom);
  int columns = static_cast<int>(title.size()) + 2;
  for (int i = 0; i < n; ++i) columns = std::max(columns, static_cast<int>(items[i].size()) + 4);
  const int x2 = x + 12 + 8 * columns;
  const int y2 = y + 30 + 20 * n;
  SavePopupArea(x, y, x2, y2);
  DrawPanel(x, y, x2, y2, LightGrey, Brown);
  DrawShadowText(x + 16, y + 20, LightGreen, DarkGrey, title);
  for (int i = 1; i <= n; ++i) {
    const std::string& item = items[i - 1];
    DrawBevelBox(x + 12, y + 11 + 20 * i, x + 24, y + 21 + 20 * i, LightGrey, DarkGrey, White);
    gfx::SetColour(Blue);
    gfx::OutTextXY(x + 15, y + 21 + 20 * i, IntToText(i));
    gfx::OutTextXY(x + 34, y + 21 + 20 * i, item);
    menu.regions[i - 1] = {x + 12, x + 57 + 8 * static_cast<int>(item.size()), y + 9 + 20 * i, y + 23 + 20 * i};
  }

  // The press that opened the menu must not choose an item.
  if (pointer.mousePresent) {
    WaitButtonsReleased();
    pointer.previousPointer.buttons = pointer.pointerState.buttons;
  }
  PlacePointer(x + 17, y + 16 + 20 * initialItem);
  ShowPointer(pointer.previousPointer.x, pointer.previousPointer.y, PointingPointer);

  for (;;) {
    TrackPointer(PointingPointer);
    if (pointer.pointerState.buttons != pointer.previousPointer.buttons) {
      if (pointer.pointerState.buttons != 0) {
        ClickSound();
        const int item = ItemUnderPointer(menu);
        CloseMenu(menu);
        if (item > 0) {
          WaitButtonsReleased();
          return item;
        }
        // Returned at once: the main loop takes the same press as a new
        // click on whatever lies under the pointer. The driver hands it on
        // even when the button has been let go meanwhile, so a short click
        // on another menu's title opens that menu.
        pointer.pointerState.buttons = 0;
        RepeatLastPress();
        return 0;
      }
      pointer.previousPointer.buttons = pointer.pointerState.buttons;
    }
    if (!keyboard::KeyPressed()) continue;
    int key = keyboard::ReadKey();
    if (key == 0) {
      key = keyboard::ReadKey();
      const int item = ItemUnderPointer(menu);
      if (key == ScanUp && item > 1) PointAtItem(menu, item - 1);
      if (key == ScanDown && item < n) PointAtItem(menu, item + 1);
    }
    // An extended key whose scan code equals one of these codes acts like
    // that key (Alt-D like Space, Alt-N like "1").
    int result = 0;
    if (key == KeyEnter || key == KeySpace) {
      result = ItemUnderPointer(menu);
    } else if (key == KeyEsc) {
      result = n;
    } else if (key >= '0' && key <= '9') {
      result = key - '0';
    } else {
      continue;
    }
    CloseMenu(menu);
    return result;
  }
}
