#pragma once
// State and pixel helpers shared by the graphics library's files. Nothing
// outside platform/graphics_*.cpp includes this.

#include <array>
#include <cstdint>

#include "platform/graphics/graphics.h"

namespace gfx::detail {

// An inclusive rectangle in page coordinates.
struct ClipRect {
  int left = 0;
  int top = 0;
  int right = ScreenWidth - 1;
  int bottom = ScreenHeight - 1;
};

struct GraphicsState {
  bool active = false;
  int result = GrOk;
  int colour = 15;
  FillPattern fillPattern = FillPattern::Solid;
  int fillColour = 15;
  WriteMode writeMode = WriteMode::Copy;
  TextFont font = TextFont::Default;
  int textSize = 1;
  HorizontalJustify horizontal = HorizontalJustify::Left;
  VerticalJustify vertical = VerticalJustify::Top;
  ClipRect viewport;  // where coordinates start, in page coordinates
  bool clip = true;   // drawing limited to the viewport
  int currentX = 0;   // current position, relative to the viewport
  int currentY = 0;
  int activePage = 0;
  int visualPage = 0;
  std::array<std::uint8_t, 16> palette{};
  std::uint64_t visualGeneration = 0;
  VisualChanges visualChanges;
};

GraphicsState& State();

// The pixels of a page (0 or 1), 640 bytes per row.
std::uint8_t* PageData(int page);
inline std::uint8_t* ActivePixels() { return PageData(State().activePage); }

// Where drawing may go: the viewport when clipping is on, else the page.
ClipRect DrawingClip();

// The presenter must show a new frame when the shown page changed. The
// rectangle (page coordinates, corners included) holds every pixel the
// operation may have changed; it is cut to `within` and to the page.
void PageChanged(int page, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                 const ClipRect& within = ClipRect{});
inline void ActivePageChanged(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                              const ClipRect& within = ClipRect{}) {
  PageChanged(State().activePage, left, top, right, bottom, within);
}
// The whole visual page must be shown again (palette, page flip, reset).
void EverythingChanged();

// Viewport-relative coordinates to page coordinates, without overflow.
inline std::int64_t PageX(int x) { return static_cast<std::int64_t>(x) + State().viewport.left; }
inline std::int64_t PageY(int y) { return static_cast<std::int64_t>(y) + State().viewport.top; }

inline bool Inside(const ClipRect& clip, std::int64_t x, std::int64_t y) {
  return x >= clip.left && x <= clip.right && y >= clip.top && y <= clip.bottom;
}

// Fills the page row y from x1 to x2 (already clipped) with the fill style.
void FillSpan(int y, int x1, int x2);

// A clipped one-pixel-wide line in page coordinates; with `xorMode` each
// pixel of the line is XORed exactly once.
void DrawLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::uint8_t colour, bool xorMode,
              const ClipRect& clip);

// Nearest integer to v * numerator / denominator, halves away from zero.
inline int ScaleRound(int v, int numerator, int denominator) {
  const int twice = 2 * v * numerator;
  return twice >= 0 ? (twice + denominator) / (2 * denominator) : -((-twice + denominator) / (2 * denominator));
}

}  // namespace gfx::detail
