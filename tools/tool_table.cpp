// The tool table.

#include "tools/tool_table.h"

#include <array>

#include "editor/editor_state.h"
#include "editor/undo.h"
#include "tools/box_drag.h"
#include "tools/ellipse_drag.h"
#include "tools/fill.h"
#include "tools/line_drag.h"
#include "tools/pencil.h"
#include "tools/recolour.h"
#include "tools/text_stamp.h"
#include "ui/pointer.h"

namespace {

// tool, name, icon, pointer over the canvas, undo step, press, held
constexpr std::array<ToolRow, ToolCount> Rows = {{
    {Tool::Pencil, "Pencil", DrawPencilIcon, ArrowPointer, UndoStep::WhenChosen, PlotUnderPointer, PlotUnderPointer},
    {Tool::Line, "Line", DrawLineIcon, ArrowPointer, UndoStep::OnPress, LineDrag, nullptr},
    {Tool::Ellipse, "Ellipse", DrawEllipseIcon, ArrowPointer, UndoStep::OnPress, [] { EllipseDrag(false); }, nullptr},
    {Tool::Box, "Box", DrawBoxIcon, ArrowPointer, UndoStep::OnPress, [] { BoxDrag(BoxMode::Outline); }, nullptr},
    {Tool::FilledEllipse, "Filled ellipse", DrawFilledEllipseIcon, ArrowPointer, UndoStep::OnPress,
     [] { EllipseDrag(true); }, nullptr},
    {Tool::FilledBox, "Filled box", DrawFilledBoxIcon, ArrowPointer, UndoStep::OnPress,
     [] { BoxDrag(BoxMode::Filled); }, nullptr},
    {Tool::Recolour, "Recolour", DrawRecolourIcon, ArrowPointer, UndoStep::OnPress, [] { BoxDrag(BoxMode::Recolour); },
     nullptr},
    {Tool::Fill, "Fill", DrawFillIcon, FillPointer, UndoStep::ByTheTool, [] { FillAt(false); }, nullptr},
    {Tool::Text, "Text", DrawTextIcon, PencilPointer, UndoStep::ByTheTool, [] { StampText(false); }, nullptr},
}};

constexpr bool EveryRowInItsPlace() {
  for (int i = 0; i < ToolCount; ++i)
    if (Rows[static_cast<std::size_t>(i)].tool != static_cast<Tool>(i)) return false;
  return true;
}
static_assert(EveryRowInItsPlace(), "each tool needs its row, in the order of the Tool enumeration");

}  // namespace

std::span<const ToolRow> ToolTable() { return Rows; }

const ToolRow& ToolRowOf(Tool tool) { return Rows[static_cast<std::size_t>(tool)]; }

const ToolRow& CurrentTool() { return editor.currentTool ? *editor.currentTool : ToolRowOf(Tool::Pencil); }

void PressWithCurrentTool() {
  const ToolRow& tool = CurrentTool();
  if (tool.undoStep == UndoStep::OnPress) {
    HidePointer();
    TakeUndoSnapshot();
  }
  tool.press();
}

void HoldCurrentTool() {
  if (const ToolRow& tool = CurrentTool(); tool.held) tool.held();
}
