// The mouse driver calls, the pointer state and the software pointer.
//
// The pointer is drawn into the screen over a saved background, so the
// screen stays the store of everything under it as long as every command
// hides the pointer before it draws.

#include "ui/pointer.h"

#include "platform/graphics/graphics.h"
#include "platform/input/mouse.h"
#include "ui/pointer_images.h"

PointerAndMouse pointer;

namespace {

bool MayDraw() { return pointer.mousePresent || pointer.pointerForced; }

// The background goes back where the image actually stands rather than
// wherever a caller believes it is, so a caller that moved previousPointer
// while the pointer was shown cannot smear a stale background over the
// screen.
void RestoreBackground() {
  if (pointer.pointerBackground.width > 0) gfx::PutImage(pointer.drawnX, pointer.drawnY, pointer.pointerBackground);
  pointer.pointerVisible = false;
}

void SaveAndDraw(int x, int y, PointerShape shape) {
  pointer.pointerBackground = gfx::GetImage(x, y, x + 15, y + 15);
  pointer.drawnX = x;
  pointer.drawnY = y;
  const std::uint8_t* image = PointerImage(shape);
  for (int row = 0; row < 16; ++row)
    for (int column = 0; column < 16; ++column) {
      const std::uint8_t colour = image[row * 16 + column];
      if (colour != 0) gfx::PutPixel(x + column, y + row, colour);
    }
  pointer.pointerVisible = true;
}

}  // namespace

int ResetMouse() {
  const int status = mouse::Reset();
  pointer.mousePresent = (status == -1);
  return status;
}

void SetMousePosition(int x, int y) {
  if (pointer.mousePresent) mouse::SetPosition(x, y);
}

void RepeatLastPress() {
  if (pointer.mousePresent) mouse::RepeatLastPress();
}

void SetMouseLimits(int xMin, int xMax, int yMin, int yMax) {
  if (!pointer.mousePresent) return;
  mouse::SetHorizontalLimits(xMin, xMax);
  mouse::SetVerticalLimits(yMin, yMax);
}

void ReadPointer(int& buttons, int& x, int& y) {
  if (pointer.mousePresent) {
    mouse::Read(buttons, x, y);
    return;
  }
  buttons = pointer.previousPointer.buttons;
  x = pointer.previousPointer.x;
  y = pointer.previousPointer.y;
}

int HitRegion(int x, int y, int count, const Region* table) {
  for (int i = 0; i < count; ++i) {
    const Region& region = table[i];
    if (region.left <= x && x <= region.right && region.top <= y && y <= region.bottom) return i + 1;
  }
  return 0;
}

void ReservePointerBackground() {
  pointer.pointerBackground = gfx::ScreenImage{};
  pointer.pointerBackground.width = 16;
  pointer.pointerBackground.height = 16;
  pointer.pointerBackground.pixels.assign(16 * 16, 0);
}

void ShowPointer(int x, int y, PointerShape shape) {
  if (!MayDraw()) return;
  // Showing over a visible pointer would save the image itself as the
  // background and leave a ghost behind at the next hide.
  if (pointer.pointerVisible) RestoreBackground();
  SaveAndDraw(x, y, shape);
}

void MovePointer(int x, int y, PointerShape shape) {
  if (!MayDraw()) return;
  if (pointer.pointerVisible) RestoreBackground();
  SaveAndDraw(x, y, shape);
}

void HidePointer() {
  if (!pointer.pointerVisible || !MayDraw()) return;
  RestoreBackground();
}

void ResetPointerState() { pointer = PointerAndMouse{}; }
