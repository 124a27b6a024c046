#include "help/info_box.h"

#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "ui/feedback.h"
#include "ui/pointer.h"
#include "ui/window.h"

namespace {

// Four lines of at most 33 characters: the first three are justified to the
// paragraph's width, the last one ends where it ends.
constexpr const char* Description[4] = {
    "Orvale is a tile set editor made",
    "with C++ and SDL2. It runs in EGA",
    "graphics mode. Requires Pellary",
    "or Zanthi version 3.3 or later.",
};
constexpr const char* Credit[3] = {
    "The Orvale project developers",
    "Sources: the Orvale git",
    "repository (see README.md)",
};
constexpr const char* Rights = "Copyright 2026 Orvale developers";

}  // namespace

void ShowInfo() {
  HidePointer();
  gfx::SetColour(DarkGrey);
  OpenWindow(commandSlot, 100, 42, 394, 200, LightGrey);
  gfx::SetTextJustify(gfx::HorizontalJustify::Left, gfx::VerticalJustify::Bottom);
  gfx::SetColour(Magenta);
  for (int line = 0; line < 3; ++line) DrawJustifiedLine(115, 65 + 10 * line, 264, Description[line]);
  gfx::OutTextXY(115, 95, Description[3]);
  gfx::SetColour(Brown);
  gfx::OutTextXY(120, 115, "Written by:");
  gfx::SetColour(Blue);
  gfx::SetTextJustify(gfx::HorizontalJustify::Centre, gfx::VerticalJustify::Bottom);
  for (int line = 0; line < 3; ++line) gfx::OutTextXY(247, 135 + 10 * line, Credit[line]);
  gfx::SetTextJustify(gfx::HorizontalJustify::Left, gfx::VerticalJustify::Bottom);
  gfx::SetColour(Green);
  gfx::OutTextXY(111, 175, Rights);
  DrawOkButton(247, 180);
  pointer.previousPointer.x = 247;
  pointer.previousPointer.y = 186;
  SetMousePosition(247, 186);
  ShowPointer(pointer.previousPointer.x, pointer.previousPointer.y, PointingPointer);
  WaitKeyOrClick(PointingPointer);
  HidePointer();
  CloseWindow(commandSlot, 100, 42, 394, 200);
  ShowPointer(pointer.previousPointer.x, pointer.previousPointer.y, PointingPointer);
}
