// The fixed editor screen. Every other part of the editor draws into the
// areas this layout leaves, so the coordinates here are load-bearing.

#include <string>

#include "editor/colours.h"
#include "editor/editor_screen.h"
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
  for (int i = 0; i < 16; ++i) {
    gfx::SetFillStyle(gfx::FillPattern::Solid, i);
    gfx::Bar(294, 25 + 14 * i, 334, 38 + 14 * i);
    gfx::SetColour(LightBlue);
    gfx::OutTextXY(275, 37 + 14 * i, std::string(1, ColourDigit(i)));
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
  for (int j = 0; j <= 5; ++j)
    for (int i = 1; i <= 7; ++i) {
      gfx::SetColour(Cyan);
      gfx::OutTextXY(333 + 41 * i, 69 + 51 * j, std::to_string(7 * j + i));
      gfx::SetColour(Brown);
      gfx::Rectangle(313 + 41 * i, 20 + 51 * j, 352 + 41 * i, 59 + 51 * j);
    }
  LeftBottom();
}

void DrawToolPanel() {
  gfx::SetFillStyle(gfx::FillPattern::Solid, Brown);
  gfx::Bar(0, 241, 245, 284);
  gfx::SetColour(LightGrey);
  gfx::Rectangle(0, 241, 245, 284);
  gfx::SetColour(DarkGrey);
  gfx::Line(245, 241, 245, 284);
  gfx::Line(0, 284, 245, 284);
  for (int k = 0; k <= 8; ++k) DrawButtonBox(10 + 25 * k, 250, 33 + 25 * k, 274);
}

void DrawToolIcons() {
  gfx::SetColour(Blue);
  // Pencil: a scatter of dots, as a freehand stroke leaves them.
  constexpr int PencilDots[6][2] = {{15, 255}, {18, 256}, {21, 260}, {23, 262}, {25, 263}, {28, 265}};
  for (const auto& dot : PencilDots) gfx::PutPixel(dot[0], dot[1], Blue);
  gfx::Line(38, 253, 56, 271);        // Line
  gfx::Circle(72, 262, 9);            // Ellipse
  gfx::Rectangle(89, 254, 104, 270);  // Box
  gfx::Circle(122, 262, 9);           // FilledEllipse
  gfx::SetFillStyle(gfx::FillPattern::Solid, Blue);
  gfx::FloodFill(122, 262, Blue);
  gfx::Bar(139, 254, 154, 270);  // FilledBox

  // Recolour: a box cut along its diagonal, green below and red above.
  gfx::SetColour(Black);
  gfx::Rectangle(164, 254, 179, 270);
  gfx::Line(164, 254, 179, 270);
  gfx::SetFillStyle(gfx::FillPattern::Solid, LightGreen);
  gfx::FloodFill(166, 269, Black);
  gfx::SetFillStyle(gfx::FillPattern::Solid, Red);
  gfx::FloodFill(177, 255, Black);

  // Fill: the word spelt in two lines.
  gfx::OutTextXY(190, 263, "F");
  gfx::OutTextXY(199, 263, "I");
  gfx::OutTextXY(190, 271, "LL");

  // Text: a stroked letter.
  gfx::SetTextStyle(gfx::TextFont::Triplex, 2);
  gfx::SetColour(Blue);
  gfx::OutTextXY(215, 269, "B");
  gfx::SetTextStyle(gfx::TextFont::Default, 1);
}

}  // namespace

void DrawGridAndTools() {
  DrawTileSetSlots();
  DrawToolPanel();
  DrawToolIcons();
}

void DrawEditorScreen() {
  LeftBottom();
  DrawFrames();
  DrawPaletteSwatches();
  DrawMenuBar();
  DrawGridAndTools();
  LeftBottom();
}
