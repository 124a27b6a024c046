#pragma once
// Sharp pixels at any window size, without a graphics device: which screen
// pixel every window pixel shows, worked out once per window size, and the
// drawing of a changed part of a page, through the palette, straight into
// the window's own 32-bit pixels.
//
// The choice of pixel is the nearest-neighbour rule of SDL's software
// renderer (a 16.16 fixed-point step, sampled at the middle of each window
// pixel), so a window looks the same whichever way its frames are made.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/graphics/graphics.h"
#include "platform/host/shared/display_geometry.h"

namespace display {

// The screen pixel (column or row) that window pixel `i` of a stretch of
// `to` window pixels shows, when `from` screen pixels are stretched over it.
int NearestSource(int i, int from, int to);

struct ScreenScale {
  Placement placement;
  // The screen column each window column of the placed screen shows
  // (index 0 is window column placement.x); the same for rows.
  std::vector<int> sourceColumn;
  std::vector<int> sourceRow;
  // The first window column (counted from placement.x) that shows screen
  // column x or one right of it; entry 640 is the placed width. Screen
  // column x is shown by window columns [firstColumn[x], firstColumn[x+1]),
  // none at all when the window is smaller than the screen and x is
  // skipped. The same for rows.
  std::array<int, gfx::ScreenWidth + 1> firstColumn{};
  std::array<int, gfx::ScreenHeight + 1> firstRow{};
};

ScreenScale ScaleScreen(const Placement& placement);

// A rectangle of window pixels.
struct WindowRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const WindowRect&) const = default;
};

// The window pixels that show a screen rectangle (empty when none does).
WindowRect WindowArea(const ScreenScale& scale, const gfx::ScreenRect& area);

// Window pixels, 32 bits each, `pitch` bytes from one row to the next.
struct PixelTarget {
  std::uint32_t* pixels = nullptr;
  int pitch = 0;
};

// Draws a screen rectangle of `page` (640 colour indices a row) into the
// window, every index through `colours`; returns the window pixels drawn.
WindowRect DrawScaled(const ScreenScale& scale, const std::uint8_t* page, const std::array<std::uint32_t, 16>& colours,
                      const gfx::ScreenRect& area, PixelTarget target);

// Fills the window outside the placed screen (the bars of the letterbox).
void FillBars(const Placement& placement, int windowWidth, int windowHeight, std::uint32_t colour, PixelTarget target);

}  // namespace display
