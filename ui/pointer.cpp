// The mouse driver calls, the pointer state and the software pointer.
//
// The pointer is drawn into the screen over a saved background, so the
// screen stays the store of everything under it as long as every command
// hides the pointer before it draws.

#include "ui/pointer.h"

#include "platform/graphics.h"
#include "platform/mouse.h"

PointerState pointerState;
PointerState previousPointer;
bool mousePresent = false;
bool pointerForced = false;
bool pointerVisible = false;

namespace {

gfx::ScreenImage pointerBackground;
// Where the image actually stands while it is visible. Restoring the
// background there (rather than wherever a caller believes it is) means a
// caller that moved previousPointer while the pointer was shown cannot
// smear a stale background over the screen.
int drawnX = 0;
int drawnY = 0;

bool MayDraw() { return mousePresent || pointerForced; }

void RestoreBackground() {
  if (pointerBackground.width > 0) gfx::PutImage(drawnX, drawnY, pointerBackground);
  pointerVisible = false;
}

void SaveAndDraw(int x, int y, int shape) {
  pointerBackground = gfx::GetImage(x, y, x + 15, y + 15);
  drawnX = x;
  drawnY = y;
  const std::uint8_t* image = PointerImage(shape);
  for (int row = 0; row < 16; ++row)
    for (int column = 0; column < 16; ++column) {
      const std::uint8_t colour = image[row * 16 + column];
      if (colour != 0) gfx::PutPixel(x + column, y + row, colour);
    }
  pointerVisible = true;
}

}  // namespace

int ResetMouse() {
  const int status = mouse::Reset();
  mousePresent = (status == -1);
  return status;
}

void SetMousePosition(int x, int y) {
  if (mousePresent) mouse::SetPosition(x, y);
}

void SetMouseLimits(int xMin, int xMax, int yMin, int yMax) {
  if (!mousePresent) return;
  mouse::SetHorizontalLimits(xMin, xMax);
  mouse::SetVerticalLimits(yMin, yMax);
}

void ReadPointer(int& buttons, int& x, int& y) {
  if (mousePresent) {
    mouse::Read(buttons, x, y);
    return;
  }
  buttons = previousPointer.buttons;
  x = previousPointer.x;
  y = previousPointer.y;
}

int HitRegion(int x, int y, int count, const Region* table) {
  for (int i = 0; i < count; ++i) {
    const Region& region = table[i];
    if (region.left <= x && x <= region.right && region.top <= y && y <= region.bottom) return i + 1;
  }
  return 0;
}

void ReservePointerBackground() {
  pointerBackground = gfx::ScreenImage{};
  pointerBackground.width = 16;
  pointerBackground.height = 16;
  pointerBackground.pixels.assign(16 * 16, 0);
}

void ShowPointer(int x, int y, int shape) {
  if (!MayDraw()) return;
  // Showing over a visible pointer would save the image itself as the
  // background and leave a ghost behind at the next hide.
  if (pointerVisible) RestoreBackground();
  SaveAndDraw(x, y, shape);
}

void MovePointer(int newX, int newY, int /*oldX*/, int /*oldY*/, int shape) {
  if (!MayDraw()) return;
  if (pointerVisible) RestoreBackground();
  SaveAndDraw(newX, newY, shape);
}

void HidePointer(int /*x*/, int /*y*/) {
  if (!pointerVisible || !MayDraw()) return;
  RestoreBackground();
}

void HidePointer() { HidePointer(previousPointer.x, previousPointer.y); }

void ResetPointerState() {
  pointerState = PointerState{};
  previousPointer = PointerState{};
  mousePresent = false;
  pointerForced = false;
  pointerVisible = false;
  pointerBackground = gfx::ScreenImage{};
  drawnX = 0;
  drawnY = 0;
}
