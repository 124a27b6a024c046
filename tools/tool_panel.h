#pragma once
// The tool panel under the canvas: a button for each row of the tool table,
// with its icon; the current tool's button is drawn sunken.

#include "editor/tool_row.h"

// The panel, every button raised, and the icons (once, at start-up).
void DrawToolPanel();
// Makes `tool` the current tool and sinks its button.
void SelectTool(Tool tool);
// A click on the tool's button: its undo step if it is taken there, then
// SelectTool.
void ChooseToolButton(Tool tool);
