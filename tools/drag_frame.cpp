#include "tools/drag_frame.h"

#include "editor/editor_state.h"
#include "editor/region_pointer.h"
#include "editor/undo.h"

namespace {

void Confine(const Region& limits) {
  SetMouseLimits(limits.left, limits.right, limits.top, limits.bottom);
}

}  // namespace

Drag BeginDrag(const Region& limits, bool snap) {
  HidePointer();
  TakeUndoSnapshot();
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
    drag.x = drag.snap ? SnapDragCoordinate(x) : x;
    drag.y = drag.snap ? SnapDragCoordinate(y) : y;
    return true;
  }
  return false;
}

void FinishDrag() {
  ShowPointerForRegion();
  Confine(FreeMouseLimits);
  editor.tileModified = true;
}
