#pragma once
// A drawing tool as the editor screen knows it: which one it is, and the
// shape of its row in the tool table. The rows are in tools/tool_table.cpp,
// beside the tools' work; the editor reads the current tool's row through
// editor.currentTool (its pointer over the canvas).

#include "ui/pointer.h"

// The tools in the order of their buttons, the Pencil's leftmost.
enum class Tool : int { Pencil, Line, Ellipse, Box, FilledEllipse, FilledBox, Recolour, Fill, Text };
inline constexpr int ToolCount = static_cast<int>(Tool::Text) + 1;

// When a tool's undo step is taken.
enum class UndoStep {
  WhenChosen,  // a click on its button takes it: freehand strokes take none of their own
  OnPress,     // each press on the canvas takes it before the tool starts
  ByTheTool,   // the tool takes it itself, once it knows it goes ahead
};

struct ToolRow {
  Tool tool;
  const char* name;                     // as the manual and the help pages call it
  void (*drawIcon)(int left, int top);  // into its button, whose top-left corner is (left, top)
  PointerShape canvasPointer;           // the pointer over the canvas while it is the current tool
  UndoStep undoStep;
  void (*press)();  // a new press of the left button on the canvas
  // Every later pass of the main loop while the left button alone stays
  // held on the canvas (the Pencil paints on); nullptr: nothing.
  void (*held)();
};
