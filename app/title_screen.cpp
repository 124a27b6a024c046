// The title screen shown while the user gets ready.

#include "app/title_screen.h"

#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "ui/feedback.h"
#include "ui/pointer.h"

namespace {

void TitleText(int x, int y, int colour, const char* text) {
  gfx::SetColour(colour);
  gfx::OutTextXY(x, y, text);
}

}  // namespace

void DrawTitleScreen() {
  // A white title lifted off the screen by a grey and dark-grey relief that
  // falls to the lower left.
  gfx::SetTextStyle(gfx::TextFont::Triplex, 8);
  gfx::SetTextJustify(gfx::HorizontalJustify::Centre, gfx::VerticalJustify::Centre);
  TitleText(314, 106, DarkGrey, "Orvale");
  TitleText(315, 105, DarkGrey, "Orvale");
  TitleText(316, 104, LightGrey, "Orvale");
  TitleText(317, 103, LightGrey, "Orvale");
  for (int x = 318; x <= 320; ++x)
    for (int y = 100; y <= 102; ++y) TitleText(x, y, White, "Orvale");

  gfx::SetTextStyle(gfx::TextFont::Triplex, 2);
  TitleText(319, 159, Blue, "Tile Editor for Zanthi or Pellary");
  TitleText(320, 158, Cyan, "Tile Editor for Zanthi or Pellary");

  gfx::SetTextStyle(gfx::TextFont::Default, 1);
  gfx::SetTextJustify(gfx::HorizontalJustify::Left, gfx::VerticalJustify::Bottom);
  TitleText(360, 193, Yellow, "by the Orvale developers");

  if (ResetMouse() == -1) {
    // The whole 16x16 pointer image stays on the screen.
    SetMouseLimits(0, 624, 0, 334);
    SetMousePosition(0, 0);
  }
  pointer.previousPointer = PointerState{};
  WaitKeyOrClick(NoPointer);

  gfx::SetFillStyle(gfx::FillPattern::Solid, Black);
  gfx::Bar(0, 0, gfx::MaxX(), gfx::MaxY());
}
