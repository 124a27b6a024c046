// The pointer image that suits each region of the main screen.

#include "editor/region_pointer.h"

#include "editor/editor_state.h"
#include "editor/region_table.h"

PointerShape ShapeForCanvas() { return editor.currentTool ? editor.currentTool->canvasPointer : ArrowPointer; }

PointerShape ShapeForRegion(MainRegion region) {
  if (region == NoRegion) return HandPointer;
  if (region == RegionCanvas) return ShapeForCanvas();
  return PointingPointer;
}

void ShowPointerForRegion() {
  const MainRegion region = MainRegionAt(pointer.previousPointer.x, pointer.previousPointer.y);
  ShowPointer(pointer.previousPointer.x, pointer.previousPointer.y, ShapeForRegion(region));
}
