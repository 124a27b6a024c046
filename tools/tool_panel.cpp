// The tool panel: the buttons of the tool table's rows under the canvas.

#include "tools/tool_panel.h"

#include <algorithm>

#include "editor/editor_state.h"
#include "editor/region_pointer.h"
#include "editor/screen_layout.h"
#include "editor/undo.h"
#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "tools/tool_table.h"
#include "ui/feedback.h"
#include "ui/pointer.h"

namespace {

// The panel's brown ground, rows 241..284, runs from the screen's left edge
// to 12 pixels past the last button, but stays clear of the palette's frame
// at x 263.
constexpr int ToolPanelTop = 241;
constexpr int ToolPanelBottom = 284;
constexpr int ToolPanelRight = std::min(ToolButtonRight(ToolCount - 1) + 12, 260);
static_assert(ToolButtonRight(ToolCount - 1) < ToolPanelRight, "the tool panel has no room for another button");

void DrawButtonEdges(Tool tool, int outlineColour, int edgeColour) {
  const int x1 = ToolButtonLeft(static_cast<int>(tool));
  const int x2 = ToolButtonRight(static_cast<int>(tool));
  gfx::SetColour(outlineColour);
  gfx::Rectangle(x1, ToolButtonTop, x2, ToolButtonBottom);
  gfx::SetColour(edgeColour);
  gfx::Line(x2, ToolButtonTop, x2, ToolButtonBottom);
  gfx::Line(x1, ToolButtonBottom, x2, ToolButtonBottom);
}

}  // namespace

void DrawToolPanel() {
  gfx::SetFillStyle(gfx::FillPattern::Solid, Brown);
  gfx::Bar(0, ToolPanelTop, ToolPanelRight, ToolPanelBottom);
  gfx::SetColour(LightGrey);
  gfx::Rectangle(0, ToolPanelTop, ToolPanelRight, ToolPanelBottom);
  gfx::SetColour(DarkGrey);
  gfx::Line(ToolPanelRight, ToolPanelTop, ToolPanelRight, ToolPanelBottom);
  gfx::Line(0, ToolPanelBottom, ToolPanelRight, ToolPanelBottom);
  for (const ToolRow& row : ToolTable()) {
    const int button = static_cast<int>(row.tool);
    DrawButtonBox(ToolButtonLeft(button), ToolButtonTop, ToolButtonRight(button), ToolButtonBottom);
  }
  for (const ToolRow& row : ToolTable()) row.drawIcon(ToolButtonLeft(static_cast<int>(row.tool)), ToolButtonTop);
}

void SelectTool(Tool tool) {
  const PointerHiddenForDrawing hidden;
  for (const ToolRow& row : ToolTable()) DrawButtonEdges(row.tool, White, DarkGrey);
  DrawButtonEdges(tool, DarkGrey, White);
  editor.currentTool = &ToolRowOf(tool);
}

void ChooseToolButton(Tool tool) {
  if (ToolRowOf(tool).undoStep == UndoStep::WhenChosen) {
    HidePointer();
    TakeUndoSnapshot();
  }
  SelectTool(tool);
}
