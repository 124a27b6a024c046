#pragma once
// The mouse driver calls, the pointer state polled by the main loop and the
// dialogs, the six pointer images, and the software pointer drawn over a
// saved background.
//
// Drawing protocol: a command that draws hides the pointer first, draws,
// then shows it again (usually with ShowPointerForRegion; the scope
// PointerHiddenForDrawing of editor/region_pointer.h does both).

#include "platform/graphics/graphics.h"

enum PointerShape : int {
  NoPointer = 0,  // follow the position without drawing
  HandPointer = 1,
  PointingPointer = 2,
  ArrowPointer = 3,
  WatchPointer = 4,
  PencilPointer = 5,
  FillPointer = 6,
};

struct PointerState {
  int buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle
  int x = 0;
  int y = 0;
};

// An inclusive screen rectangle of a RegionTable.
struct Region {
  int left;
  int right;
  int top;
  int bottom;
};

// Everything the mouse driver calls and the software pointer keep between
// calls; the main loop and every dialog read and steer it.
struct PointerAndMouse {
  PointerState pointerState;     // read this pass
  PointerState previousPointer;  // the pointer image stands at its x, y
  bool mousePresent = false;     // the driver's reset found a mouse
  bool pointerForced = false;    // a menu or box draws the pointer without a mouse
  bool pointerVisible = false;   // the image is on the screen
  // Touched only by the drawing in pointer.cpp: the pixels under the
  // image, and where the image really stands while it is visible.
  gfx::ScreenImage pointerBackground;
  int drawnX = 0;
  int drawnY = 0;
};

extern PointerAndMouse pointer;

int ResetMouse();
void SetMousePosition(int x, int y);
void SetMouseLimits(int xMin, int xMax, int yMin, int yMax);
// Without a mouse returns previousPointer unchanged.
void ReadPointer(int& buttons, int& x, int& y);
// The next ReadPointer returns the press the last one returned, as new.
void RepeatLastPress();
// The first of the first `count` entries holding (x, y), numbered from 1; 0 if none.
int HitRegion(int x, int y, int count, const Region* table);

void ReservePointerBackground();
void ShowPointer(int x, int y, PointerShape shape);
// Hiding and moving put the background back where the image actually
// stands, which previousPointer also names as long as the drawing protocol
// is kept.
void MovePointer(int x, int y, PointerShape shape);
void HidePointer();

// Gives the pointer state its start values: no mouse, nothing drawn.
void ResetPointerState();

// A menu or box that is steered with the arrow keys even without a mouse:
// while it lives the pointer is drawn (pointerForced). At its end a pointer
// that no mouse shows is hidden again, and pointerForced is what it was.
class ForcedPointer {
 public:
  ForcedPointer() : wasForced_(pointer.pointerForced) { pointer.pointerForced = true; }
  ~ForcedPointer() {
    if (!pointer.mousePresent) HidePointer();
    pointer.pointerForced = wasForced_;
  }
  ForcedPointer(const ForcedPointer&) = delete;
  ForcedPointer& operator=(const ForcedPointer&) = delete;

 private:
  bool wasForced_;
};
