// The label under the canvas that names where the working tile came from
// or went to.

#include "editor/image_label.h"

#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "ui/window.h"

void ShowImageLabel(const std::string& name, int number) {
  gfx::SetFillStyle(gfx::FillPattern::Solid, Black);
  gfx::Bar(50, 294, 295, 312);
  std::string label = "Image: " + name;
  if (number != 0) label += "(" + IntToText(number) + ")";
  // A label that would run past the area under the canvas is not shown.
  if (label.size() >= 30) return;
  gfx::SetColour(LightGreen);
  gfx::OutTextXY(57, 308, label);
  gfx::SetColour(Cyan);
  gfx::Rectangle(50, 294, 62 + 8 * static_cast<int>(label.size()), 312);
}
