// The small commands that a key and a menu item share.

#include "app/commands.h"

#include "app/menus.h"
#include "editor/editor_state.h"
#include "editor/tile.h"
#include "editor/transforms.h"
#include "editor/undo.h"

void ToggleSnapCursor() { editor.snapCursor = !editor.snapCursor; }
void ToggleMirrorLeftRight() { editor.mirrorLeftRight = !editor.mirrorLeftRight; }
void ToggleMirrorTopBottom() { editor.mirrorTopBottom = !editor.mirrorTopBottom; }
void FlipLeftToRight() { FlipOrRotate(FlipKind::LeftToRight); }
void FlipTopToBottom() { FlipOrRotate(FlipKind::TopToBottom); }
void RotateClockwise() { FlipOrRotate(FlipKind::RotateClockwise); }
void ShiftRight() { ShiftFace(ShiftKind::Right); }
void ShiftLeft() { ShiftFace(ShiftKind::Left); }
void ShiftUp() { ShiftFace(ShiftKind::Up); }
void ShiftDown() { ShiftFace(ShiftKind::Down); }
void UndoLastStep() { RestoreUndoSlot(1); }
void ClearTile() {
  if (ConfirmNew()) NewTile();
}
