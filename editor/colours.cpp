// The palette, the current and previous colours and the "Color=" readout.

#include "editor/colours.h"

#include <string>
#include <utility>

#include "editor/editor_state.h"
#include "editor/region_pointer.h"
#include "editor/screen_layout.h"
#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "ui/pointer.h"

void InstallPalette() {
  for (int i = 0; i < TileColourCount; ++i) gfx::SetPalette(i, PaletteTable[static_cast<std::size_t>(i)]);
}

char ColourDigit(int value) { return static_cast<char>(value <= 9 ? '0' + value : value + 55); }

int ColourKeyValue(int key) {
  if (key >= '0' && key <= '9') return key - '0';
  if (key >= 'A' && key <= 'F') return key - 'A' + 10;
  if (key >= 'a' && key <= 'f') return key - 'a' + 10;
  return -1;
}

void SelectColour(int value) {
  editor.previousColour = editor.currentColour;
  editor.currentColour = value;
  ShowColourReadout();
}

void PickPaletteColour() {
  const int value = SwatchAt(pointer.previousPointer.y);
  if (value >= 0 && value < TileColourCount) SelectColour(value);
}

void SwapColours() {
  std::swap(editor.currentColour, editor.previousColour);
  ShowColourReadout();
}

void ShowColourReadout() {
  const PointerHiddenForDrawing hidden(pointer.pointerVisible);
  gfx::SetFillStyle(gfx::FillPattern::Solid, Black);
  gfx::Bar(275, 256, 331, 264);
  // Black text would vanish on the black ground.
  gfx::SetColour(editor.currentColour == Black ? LightGrey : editor.currentColour);
  gfx::OutTextXY(275, 264, std::string("Color=") + ColourDigit(editor.currentColour));
}
