#pragma once
// What every drag tool does around its own rubber band: the mouse
// confinement at the press, following the pointer while a button is held,
// and the common end after the release. (The undo step of a drag is taken
// before it starts, by the tool table: tools/tool_table.cpp.)

#include "editor/screen_layout.h"
#include "ui/pointer.h"

// Where the mouse may go while a shape is dragged (x range, then y range).
inline constexpr Region EllipseDragLimits{51, 249, 21, 219};
inline constexpr Region LineAndBoxDragLimits{55, 253, 25, 224};
inline constexpr Region FreeMouseLimits{0, 624, 0, 334};

// A screen point of the drag to a tile column or row. These differ from the
// canvas cell mapping by the one-pixel offset of the snapped spot, so a
// snapped point lands in its cell; a point on the canvas's right or bottom
// edge maps to 40, which lies outside the tile.
inline int DragTileColumn(int x) { return (x - 50) / 5; }
inline int DragTileRow(int y) { return (y - 20) / 5; }

struct Drag {
  int startX = 0;  // the press, never snapped
  int startY = 0;
  int x = 0;  // the moving end (snapped when asked)
  int y = 0;
  bool snap = false;
  int rawX = 0;  // the position last read from the mouse
  int rawY = 0;
  bool released = false;  // a read has found every button up
};

// Hides the pointer, remembers the press and confines the mouse. snap: the
// moving end lands on the spot of its cell (SnapToCell), as the snapped
// pointer shows it.
Drag BeginDrag(const Region& limits, bool snap);

// Polls the mouse while a button is held. Returns true with the old end in
// (oldX, oldY) and the new one in drag.x, drag.y when the pointer moved
// (also on the read that finds the buttons up); false once every button is
// up and the last position has been taken.
bool FollowDrag(Drag& drag, int& oldX, int& oldY);

// The end every drag shares after the shape is drawn: pointer back where
// the mouse is, mouse free again, tile marked modified.
void FinishDrag();
