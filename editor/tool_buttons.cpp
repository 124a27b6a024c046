// The nine tool buttons: the current tool's button is drawn sunken.

#include "editor/tool_buttons.h"
#include "editor/region_pointer.h"
#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "ui/pointer.h"

namespace {

void DrawToolButtonEdges(int number, int outlineColour, int edgeColour) {
  const int x1 = 10 + 25 * (number - 1);
  const int x2 = x1 + 23;
  gfx::SetColour(outlineColour);
  gfx::Rectangle(x1, 250, x2, 274);
  gfx::SetColour(edgeColour);
  gfx::Line(x2, 250, x2, 274);
  gfx::Line(x1, 274, x2, 274);
}

}  // namespace

void SelectTool(Tool tool) {
  HidePointer();
  for (int k = 1; k <= 9; ++k) DrawToolButtonEdges(k, White, DarkGrey);
  DrawToolButtonEdges(static_cast<int>(tool), DarkGrey, White);
  editor.currentTool = tool;
  ShowPointerForRegion();
}
