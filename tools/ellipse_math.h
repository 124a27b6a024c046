#pragma once
// The arithmetic of the ellipse tool, kept apart from the screen so it can
// be checked number by number. Everything is 32-bit integer work, with
// square roots and rounding done in reals the way the drag always did it.
//
// The display's pixels are not square: on 640x350 a circle is 7750/10000
// as many pixels high as wide. Vertical screen distances are therefore
// scaled up to horizontal pixels before a radius is measured, and the
// drawn ellipse is squashed again by the same ratio.

#include <array>
#include <cstdint>

// v rounded to the nearest integer, halves away from zero.
std::int32_t Nearest(double v);

// A vertical screen distance in horizontal pixels: nearest(y * aspectY) div aspectX.
std::int32_t ScaleVertical(std::int32_t y, std::int32_t aspectX, std::int32_t aspectY);

// The squared horizontal (A) and scaled vertical (B) distances between the
// press (x0, y0) and the pointer (x, y).
struct EllipseSpan {
  std::int32_t horizontalSquared = 0;  // A
  std::int32_t verticalSquared = 0;    // B
};
EllipseSpan MeasureEllipseSpan(std::int32_t x0, std::int32_t y0, std::int32_t x, std::int32_t y, std::int32_t aspectX,
                               std::int32_t aspectY);

// Radius of the rubber band in screen pixels: nearest(sqrt(A + B)).
std::int32_t RubberBandRadius(const EllipseSpan& span);
// Radius in tile pixels: each distance is shrunk to tile pixels (div 5)
// before the two are combined.
std::int32_t TileRadius(const EllipseSpan& span);
// The vertical radius the aspect-corrected circle of radius r draws with.
std::int32_t VerticalRadius(std::int32_t radius, std::int32_t aspectX, std::int32_t aspectY);

// The 36 dots of the rubber band around (cx, cy), 10 degrees apart, the
// first straight below the centre. Radius 0 gives no dots (count 0).
struct ScreenPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ScreenPoint&) const = default;
};
inline constexpr int CircleDotCount = 36;
struct CircleDots {
  int count = 0;
  std::array<ScreenPoint, CircleDotCount> dots{};
};
CircleDots CircleDotPositions(int cx, int cy, std::int32_t radius, std::int32_t aspectX, std::int32_t aspectY);
