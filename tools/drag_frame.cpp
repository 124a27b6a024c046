// The frame around every drag: the press, following the mouse until the
// release, and the common end.

#include "tools/drag_frame.h"

#include "editor/canvas.h"
#include "editor/editor_state.h"
#include "editor/region_pointer.h"
#include "editor/region_table.h"

namespace {

void Confine(const Region& limits) { SetMouseLimits(limits.left, limits.right, limits.top, limits.bottom); }

}  // namespace

Drag BeginDrag(const Region& limits, bool snap) {
  HidePointer();
  Drag drag;
  drag.startX = drag.x = drag.rawX = pointer.previousPointer.x;
  drag.startY = drag.y = drag.rawY = pointer.previousPointer.y;
  drag.snap = snap;
  Confine(limits);
  return drag;
}

bool FollowDrag(Drag& drag, int& oldX, int& oldY) {
  while (!drag.released) {
    int buttons = 0;
    int x = drag.rawX;
    int y = drag.rawY;
    ReadPointer(buttons, x, y);
    // The main loop takes this as the button state after the command, so
    // the release is not seen as a new press.
    pointer.pointerState = {buttons, x, y};
    // The read that finds the buttons up still counts its position: the
    // shape ends where the button was let go.
    drag.released = buttons == 0;
    if (x == drag.rawX && y == drag.rawY) continue;
    drag.rawX = x;
    drag.rawY = y;
    oldX = drag.x;
    oldY = drag.y;
    drag.x = drag.snap ? SnapToCell(x) : x;
    drag.y = drag.snap ? SnapToCell(y) : y;
    return true;
  }
  return false;
}

void FinishDrag() {
  // The pointer comes back where the mouse is, shown as the main loop shows
  // it there (snapped to a cell over the canvas): the press is where the
  // shape began, and a pointer left there would stand where the mouse is not.
  int x = pointer.pointerState.x;
  int y = pointer.pointerState.y;
  pointer.previousPointer.x = x;
  pointer.previousPointer.y = y;
  ShowPointerForRegion();
  if (MainRegionAt(x, y) == RegionCanvas) {
    TrackPointerOnCanvas(ShapeForCanvas(), x, y);
    pointer.previousPointer.x = x;
    pointer.previousPointer.y = y;
  }
  Confine(FreeMouseLimits);
  MarkTileModified();
}
