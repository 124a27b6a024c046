#include "tools/ellipse_math.h"

#include <cmath>
#include <numbers>

std::int32_t Nearest(double v) { return static_cast<std::int32_t>(std::lround(v)); }

std::int32_t ScaleVertical(std::int32_t y, std::int32_t aspectX, std::int32_t aspectY) {
  return Nearest(static_cast<double>(y) * aspectY) / aspectX;
}

EllipseSpan MeasureEllipseSpan(std::int32_t x0, std::int32_t y0, std::int32_t x, std::int32_t y, std::int32_t aspectX,
                               std::int32_t aspectY) {
  const std::int32_t dx = x0 - x;
  const std::int32_t dy = ScaleVertical(y0, aspectX, aspectY) - ScaleVertical(y, aspectX, aspectY);
  return {dx * dx, dy * dy};
}

std::int32_t RubberBandRadius(const EllipseSpan& span) {
  return Nearest(std::sqrt(static_cast<double>(span.horizontalSquared + span.verticalSquared)));
}

std::int32_t TileRadius(const EllipseSpan& span) {
  const std::int32_t a = Nearest(std::sqrt(static_cast<double>(span.horizontalSquared))) / 5;
  const std::int32_t b = Nearest(std::sqrt(static_cast<double>(span.verticalSquared))) / 5;
  return Nearest(std::sqrt(static_cast<double>(a * a + b * b)));
}

std::int32_t VerticalRadius(std::int32_t radius, std::int32_t aspectX, std::int32_t aspectY) {
  return radius * aspectX / aspectY;
}

CircleDots CircleDotPositions(int cx, int cy, std::int32_t radius, std::int32_t aspectX, std::int32_t aspectY) {
  CircleDots result;
  if (radius == 0) return result;
  // The angle is stepped by adding, not multiplied out, as the band was
  // always drawn; erasing repeats the same sums, so it hits the same dots.
  const double step = 2.0 * std::numbers::pi / CircleDotCount;
  double angle = 0.0;
  for (auto& dot : result.dots) {
    dot.x = Nearest(cx + radius * std::sin(angle));
    dot.y = cy + Nearest(static_cast<double>(Nearest(radius * std::cos(angle))) * aspectX) / aspectY;
    angle += step;
  }
  result.count = CircleDotCount;
  return result;
}
