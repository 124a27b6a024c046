// The fixed editor screen. Every other part of the editor draws into the
// areas this layout leaves, so the coordinates here are load-bearing.

#include <string>

#include "editor/editor_screen.h"

#include "editor/colours.h"
#include "editor/screen_layout.h"
#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "ui/feedback.h"

namespace {

void LeftBottom() { gfx::SetTextJustify(gfx::HorizontalJustify::Left, gfx::VerticalJustify::Bottom); }

void DrawFrames() {
  gfx::SetColour(LightGrey);
  gfx::Rectangle(0, 19, 43, 62);       // preview
  gfx::Rectangle(50, 20, 252, 222);    // canvas
  gfx::Rectangle(263, 20, 343, 267);   // palette, outer
  gfx::Rectangle(293, 24, 335, 249);   // palette, inner
  gfx::Rectangle(263, 267, 343, 279);  // X/Y readout
  gfx::SetColour(LightBlue);
  gfx::OutTextXY(267, 278, "X:");
  gfx::OutTextXY(307, 278, "Y:");
}

void DrawPaletteSwatches() {
  for (int i = 0; i < TileColourCount; ++i) {
    gfx::SetFillStyle(gfx::FillPattern::Solid, i);
    gfx::Bar(SwatchLeft, SwatchTop(i), SwatchRight, SwatchTop(i) + SwatchHeight - 1);
    gfx::SetColour(LightBlue);
    gfx::OutTextXY(275, SwatchTop(i) + 12, std::string(1, ColourDigit(i)));
  }
}

void DrawMenuBar() {
  gfx::SetFillStyle(gfx::FillPattern::Solid, Blue);
  gfx::Bar(0, 0, 639, 11);
  gfx::SetTextJustify(gfx::HorizontalJustify::Right, gfx::VerticalJustify::Bottom);
  DrawShadowText(631, 10, Yellow, Brown, "Orvale 2.1");
  LeftBottom();
  // Character 179 is the box-drawing vertical bar of the display font.
  DrawShadowText(8, 10, Yellow, Brown, "Help \xB3 Info \xB3 File \xB3 Edit \xB3 Options \xB3 Text \xB3 Quit");
}

void DrawTileSetSlots() {
  gfx::SetTextJustify(gfx::HorizontalJustify::Centre, gfx::VerticalJustify::Bottom);
  // Each slot's frame, and its number centred under it.
  for (int j = 0; j <= 5; ++j)
    for (int i = 1; i <= 7; ++i) {
      const int left = PanelLeft + SlotPitchX * (i - 1);
      const int top = PanelTop + SlotPitchY * j;
      gfx::SetColour(Cyan);
      gfx::OutTextXY(left + 20, top + 49, std::to_string(7 * j + i));
      gfx::SetColour(Brown);
      gfx::Rectangle(left, top, left + TileSize - 1, top + TileSize - 1);
    }
  LeftBottom();
}

}  // namespace

void DrawEditorScreen() {
  LeftBottom();
  DrawFrames();
  DrawPaletteSwatches();
  DrawMenuBar();
  DrawTileSetSlots();
}
