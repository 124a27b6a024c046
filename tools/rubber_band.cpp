// The rubber bands of the drag tools: single pixels combined with the
// screen by XOR, so drawing a band twice leaves the screen exactly as it
// was and no screen area has to be saved during a drag.

#include "tools/rubber_band.h"

#include <cstdlib>
#include <utility>

#include "editor/editor_state.h"
#include "platform/graphics/graphics.h"
#include "tools/ellipse_math.h"

void XorPixel(int x, int y, int colour) { gfx::PutPixel(x, y, gfx::GetPixel(x, y) ^ colour); }

void XorLine(int x1, int y1, int x2, int y2, int colour) {
  if (std::abs(x2 - x1) > std::abs(y2 - y1)) {
    if (x1 > x2) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    const double slope = static_cast<double>(y2 - y1) / (x2 - x1);
    for (int i = 0; i <= x2 - x1; ++i) XorPixel(x1 + i, y1 + Nearest(i * slope), colour);
  } else {
    if (y1 > y2) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    const double slope = y1 == y2 ? 0.0 : static_cast<double>(x2 - x1) / (y2 - y1);
    for (int i = 0; i <= y2 - y1; ++i) XorPixel(x1 + Nearest(i * slope), y1 + i, colour);
  }
}

void XorCircleDots(int centreX, int centreY, int radius) {
  const CircleDots dots = CircleDotPositions(centreX, centreY, radius, static_cast<std::int32_t>(editor.aspectX),
                                             static_cast<std::int32_t>(editor.aspectY));
  // The ellipse drag makes white the current colour while its band is shown.
  for (int i = 0; i < dots.count; ++i) XorPixel(dots.dots[i].x, dots.dots[i].y, editor.currentColour);
}
