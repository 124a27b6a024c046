// The keyboard cursor's 15 movements, and Space, which plots at it.

#include "editor/cursor.h"

#include <algorithm>

#include "editor/canvas.h"
#include "editor/editor_state.h"
#include "editor/region_pointer.h"
#include "editor/screen_layout.h"
#include "editor/tile.h"
#include "platform/input/key_codes.h"
#include "platform/sound/speaker.h"
#include "ui/pointer.h"

namespace {

constexpr int Last = TileSize - 1;

// Applies one cursor key to a cell. Returns false when an arrow key is
// blocked by the edge: arrows then do nothing at all, not even a redraw.
bool StepCursor(int scanCode, CellPosition& cell) {
  int& column = cell.column;
  int& row = cell.row;
  switch (scanCode) {
    case ScanUp:
      if (row == 0) return false;
      --row;
      return true;
    case ScanDown:
      if (row == Last) return false;
      ++row;
      return true;
    case ScanLeft:
      if (column == 0) return false;
      --column;
      return true;
    case ScanRight:
      if (column == Last) return false;
      ++column;
      return true;
    case ScanHome:
      row = std::max(row - 1, 0);
      column = std::max(column - 1, 0);
      return true;
    case ScanPgUp:
      row = std::max(row - 1, 0);
      column = std::min(column + 1, Last);
      return true;
    case ScanEnd:
      row = std::min(row + 1, Last);
      column = std::max(column - 1, 0);
      return true;
    case ScanPgDn:
      row = std::min(row + 1, Last);
      column = std::min(column + 1, Last);
      return true;
    case ScanCentre: cell = {20, 20}; return true;
    case ScanCtrlHome: cell = {0, 0}; return true;
    case ScanCtrlPgUp: cell = {Last, 0}; return true;
    case ScanCtrlEnd: cell = {0, Last}; return true;
    case ScanCtrlPgDn: cell = {Last, Last}; return true;
    case ScanCtrlLeft: column = 0; return true;
    case ScanCtrlRight: column = Last; return true;
    default: return false;
  }
}

}  // namespace

bool IsCursorKey(int scanCode) {
  CellPosition probe{20, 20};  // a cell from which every key can move
  return StepCursor(scanCode, probe);
}

void MoveCursor(int scanCode) {
  CellPosition moved = editor.cursorCell;
  if (!StepCursor(scanCode, moved)) return;
  ToggleCursorMark();
  editor.cursorCell = moved;
  ToggleCursorMark();
}

void PlotAndStep() {
  const PointerHiddenForDrawing hidden;
  PlotAtCursor(true);
  // Space repeats the last cursor movement, so a row of pixels is typed
  // with Right, space, space, space.
  if (IsCursorKey(editor.lastExtendedKey))
    MoveCursor(editor.lastExtendedKey);
  else
    speaker::Delay(1);
  MarkTileModified();
}
