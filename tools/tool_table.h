#pragma once
// The tool table: one row per drawing tool, in the order of the buttons
// (editor/tool_row.h says what a row holds). The panel, the click on the
// canvas, the main loop's held button and the pointer over the canvas all
// read it; a new tool is a row here.

#include <span>

#include "editor/tool_row.h"

std::span<const ToolRow> ToolTable();
const ToolRow& ToolRowOf(Tool tool);
// The row of the tool chosen last (the Pencil's before any choice).
const ToolRow& CurrentTool();

// A new press of the left button on the canvas: the current tool's undo
// step if it is taken on a press, then the tool.
void PressWithCurrentTool();
// One pass of the main loop with the left button alone held on the canvas
// since an earlier pass took its press: the current tool's held action, if
// it has one.
void HoldCurrentTool();
