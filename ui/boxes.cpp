// The YES/NO confirmation box, the message box with OK, and the waits for a
// key or a click used inside command windows.

#include "ui/boxes.h"

#include <string>
#include <vector>

#include "platform/base/ascii.h"
#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "platform/input/key_codes.h"
#include "platform/input/keyboard.h"
#include "ui/feedback.h"
#include "ui/pointer.h"
#include "ui/track_pointer.h"
#include "ui/window.h"

namespace {

// The line store of a confirmation box has room for three lines.
constexpr int MaxConfirmLines = 3;

// Waits, with the pointer following the mouse as PointingPointer, until a
// key is waiting (true) or a button is newly pressed (false).
bool WaitKeyOrPress() {
  ReadPointer(pointer.pointerState.buttons, pointer.pointerState.x, pointer.pointerState.y);
  for (;;) {
    pointer.previousPointer.buttons = pointer.pointerState.buttons;
    TrackPointer(PointingPointer);
    if (keyboard::KeyPressed()) return true;
    if (NewPress()) return false;
  }
}

std::vector<std::string> SplitLines(std::string_view message) {
  std::vector<std::string> lines(1);
  for (char c : message) {
    if (c == '\r') {
      if (static_cast<int>(lines.size()) == MaxConfirmLines) break;
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

void CentreBottom() { gfx::SetTextJustify(gfx::HorizontalJustify::Centre, gfx::VerticalJustify::Bottom); }
void LeftBottom() { gfx::SetTextJustify(gfx::HorizontalJustify::Left, gfx::VerticalJustify::Bottom); }

}  // namespace

std::uint8_t ReadKeyOrClick() {
  if (WaitKeyOrPress()) {
    const std::uint8_t key = keyboard::ReadKey();
    if (key == 0) return static_cast<std::uint8_t>(keyboard::ReadKey() + ExtendedKeyOffset);
    return UpperAscii(key);
  }
  WaitButtonsReleased();
  ClickSound();
  return 0;
}

int WaitForInput() {
  // The key stays in the buffer: it becomes the first key of whatever
  // reads the keyboard next.
  if (WaitKeyOrPress()) return 1;
  WaitButtonsReleased();
  ClickSound();
  return 0;
}

YesNoChoice ChooseYesNo(int xYes, int xNoRight, int yTop) {
  const int a = xYes;
  const int b = xNoRight;
  const int c = yTop;
  // Numbered as the choices: 1 YES, 2 NO.
  const Region buttons[2] = {{a, a + 30, c, c + 12}, {b - 30, b, c, c + 12}};

  // Each word is drawn twice, padded with blanks, so that its first letter
  // comes out red and the rest blue.
  CentreBottom();
  DrawBevelBox(a, c, a + 30, c + 12, LightGrey, DarkGrey, White);
  gfx::SetColour(Red);
  gfx::OutTextXY(a + 15, c + 11, "Y  ");
  gfx::SetColour(Blue);
  gfx::OutTextXY(a + 15, c + 11, " ES");
  DrawBevelBox(b - 30, c, b, c + 12, LightGrey, DarkGrey, White);
  gfx::SetColour(Red);
  gfx::OutTextXY(b - 14, c + 11, "N ");
  gfx::SetColour(Blue);
  gfx::OutTextXY(b - 14, c + 11, " O");
  LeftBottom();

  PlacePointer(a + 15, c + 5);
  for (;;) {
    ShowPointer(pointer.previousPointer.x, pointer.previousPointer.y, PointingPointer);
    const std::uint8_t key = ReadKeyOrClick();
    HidePointer();
    const auto under =
        static_cast<YesNoChoice>(HitRegion(pointer.previousPointer.x, pointer.previousPointer.y, 2, buttons));
    if (key == 0) return under;
    if (key == LeftArrowCode) {
      PlacePointer(a + 15, c + 5);
    } else if (key == RightArrowCode) {
      PlacePointer(b - 12, c + 5);
    } else if (key == KeyEnter || key == KeySpace) {
      return under;
    } else if (key == 'Y') {
      return YesNoChoice::Yes;
    } else if (key == 'N') {
      return YesNoChoice::No;
    }
  }
}

bool ConfirmBox(int x, int y, std::string_view message) {
  const std::vector<std::string> lines = SplitLines(message);
  const int count = static_cast<int>(lines.size());
  const int bottom = y + 50 + 10 * count;

  HidePointer();
  gfx::SetColour(DarkGrey);
  OpenWindow(boxSlot, x, y, x + 130, bottom, LightGrey);
  CentreBottom();
  for (int j = 1; j <= count; ++j) DrawShadowText(x + 65, y + 13 + 11 * j, LightGreen, DarkGrey, lines[j - 1]);
  const YesNoChoice answer = ChooseYesNo(x + 17, x + 113, y + 29 + 10 * count);
  CloseWindow(boxSlot, x, y, x + 130, bottom);
  ShowPointer(pointer.previousPointer.x, pointer.previousPointer.y, PointingPointer);
  return answer == YesNoChoice::Yes;
}

void MessageBox(int x, int y, int textColour, std::string_view message) {
  HidePointer();
  gfx::SetColour(DarkGrey);
  const int x2 = x + gfx::TextWidth(message) + 20;
  const int y2 = y + 55;
  const int cx = (x + x2) / 2;
  OpenWindow(boxSlot, x, y, x2, y2, LightGrey);
  CentreBottom();
  DrawShadowText(cx, y + 24, textColour, DarkGrey, message);
  pointer.previousPointer.x = cx;
  pointer.previousPointer.y = y + 40;
  DrawBevelBox(cx - 11, y + 34, cx + 11, y + 46, LightGrey, DarkGrey, White);
  gfx::SetColour(Black);
  gfx::OutTextXY(cx, y + 45, "OK");
  LeftBottom();
  PlacePointer(cx, y + 40);
  ShowPointer(cx, y + 40, PointingPointer);

  // A button still held from whatever opened the box must not close it.
  WaitButtonsReleased();
  bool keyWaiting = false;
  for (;;) {
    pointer.previousPointer.buttons = pointer.pointerState.buttons;
    TrackPointer(PointingPointer);
    if (NewPress()) ClickSound();
    keyWaiting = keyboard::KeyPressed();
    if (keyWaiting || pointer.pointerState.buttons != 0) break;
  }
  if (keyWaiting && keyboard::ReadKey() == 0) keyboard::ReadKey();

  HidePointer();
  CloseWindow(boxSlot, x, y, x2, y2);
  ShowPointer(pointer.previousPointer.x, pointer.previousPointer.y, PointingPointer);
  WaitButtonsReleased();
}
