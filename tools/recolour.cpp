// The Recolour tool's colour replacement and the colour picks it asks for.

#include "tools/recolour.h"

#include <algorithm>

#include "editor/screen_layout.h"
#include "editor/tile.h"
#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "tools/drag_frame.h"
#include "ui/feedback.h"
#include "ui/pointer.h"
#include "ui/track_pointer.h"
#include "ui/window.h"

namespace {

// The prompt window of the two picks.
constexpr int PromptLeft = 10;
constexpr int PromptTop = 290;
constexpr int PromptRight = 174;
constexpr int PromptBottom = 330;

int AskColour(const char* prompt, int colour) {
  gfx::SetColour(colour);
  gfx::OutTextXY(20, 315, prompt);
  ShowPointer(pointer.previousPointer.x, pointer.previousPointer.y, ArrowPointer);
  const int picked = PickScreenColour(ArrowPointer);
  HidePointer();
  return picked;
}

}  // namespace

void AdjustPickOffGrid(int& x, int& y) {
  if (x > 50 && x < 247 && (x - CanvasGridLeft) % CanvasPitch == 0) ++x;
  if (y > 20 && y < 292 && (y - CanvasGridTop) % CanvasPitch == 0) ++y;
}

void RecolourRectangle(int x0, int y0, int x1, int y1) {
  SetMouseLimits(FreeMouseLimits.left, FreeMouseLimits.right, FreeMouseLimits.top, FreeMouseLimits.bottom);
  gfx::SetColour(DarkGrey);
  OpenWindow(commandSlot, PromptLeft, PromptTop, PromptRight, PromptBottom, LightGrey);
  const int oldColour = AskColour("Click on old color", Blue);
  gfx::SetFillStyle(gfx::FillPattern::Solid, LightGrey);
  gfx::Bar(20, 305, 164, 315);
  const int newColour = AskColour("Click on new color", Red);
  CloseWindow(commandSlot, PromptLeft, PromptTop, PromptRight, PromptBottom);

  // The rectangle between the two corners, whichever way it was dragged,
  // as the box tools draw it. Column or row 40, where a drag may end, is
  // not part of the tile.
  const int left = std::min(x0, x1);
  const int right = std::min(std::max(x0, x1), TileSize - 1);
  const int top = std::min(y0, y1);
  const int bottom = std::min(std::max(y0, y1), TileSize - 1);
  for (int x = left; x <= right; ++x) {
    for (int y = top; y <= bottom; ++y) {
      if (GetTilePixel(x, y) == oldColour) PutTilePixel(x, y, newColour);
    }
  }
  RedrawCanvasFromPreview();
}

int PickScreenColour(PointerShape shape) {
  HidePointer();
  SetMouseLimits(FreeMouseLimits.left, FreeMouseLimits.right, FreeMouseLimits.top, FreeMouseLimits.bottom);
  ShowPointer(pointer.previousPointer.x, pointer.previousPointer.y, shape);
  int colour = 0;
  for (;;) {
    TrackPointer(shape);
    int x = pointer.pointerState.x;
    int y = pointer.pointerState.y;
    if (pointer.pointerState.buttons >= 1) {
      // Any press picks: the right or middle button reads the pixel the
      // same way, so the colour returned is always one from the screen.
      HidePointer();
      AdjustPickOffGrid(x, y);
      SetMousePosition(x, y);
      pointer.previousPointer.x = x;
      pointer.previousPointer.y = y;
      colour = gfx::GetPixel(x, y);
      ShowPointer(x, y, shape);
      break;
    }
  }
  WaitButtonsReleased();
  pointer.pointerState.buttons = 0;
  SetMouseLimits(FreeMouseLimits.left, FreeMouseLimits.right, FreeMouseLimits.top, FreeMouseLimits.bottom);
  return colour;
}

void DrawRecolourIcon(int left, int top) {
  // A box cut along its diagonal, green below and red above.
  gfx::SetColour(Black);
  gfx::Rectangle(left + 4, top + 4, left + 19, top + 20);
  gfx::Line(left + 4, top + 4, left + 19, top + 20);
  gfx::SetFillStyle(gfx::FillPattern::Solid, LightGreen);
  gfx::FloodFill(left + 6, top + 19, Black);
  gfx::SetFillStyle(gfx::FillPattern::Solid, Red);
  gfx::FloodFill(left + 17, top + 5, Black);
}
