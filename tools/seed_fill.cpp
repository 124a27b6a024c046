#include "tools/seed_fill.h"

#include <array>
#include <cstdint>

namespace {

// One pending segment: the parent's row and span, and the direction in
// which the segment's own row lies (row = y + dy). Four signed bytes, as
// the window never leaves the screen's first rows and columns.
struct Segment {
  std::int8_t y;
  std::int8_t xl;
  std::int8_t xr;
  std::int8_t dy;
};

class SegmentStack {
 public:
  explicit SegmentStack(const FillSurface& surface) : surface_(surface) {}

  void Push(int y, int xl, int xr, int dy) {
    if (count_ == FillStackSize) {
      // Full: the segment is dropped and part of the area may stay
      // unfilled, but the stack never grows past its fixed size.
      Report();
      return;
    }
    entries_[count_++] = Segment{static_cast<std::int8_t>(y), static_cast<std::int8_t>(xl),
                                 static_cast<std::int8_t>(xr), static_cast<std::int8_t>(dy)};
    if (count_ == FillStackSize) Report();
  }
  bool Empty() const { return count_ == 0; }
  Segment Pop() { return entries_[--count_]; }

 private:
  void Report() {
    if (surface_.stackFull) surface_.stackFull();
  }
  const FillSurface& surface_;
  std::array<Segment, FillStackSize> entries_{};
  int count_ = 0;
};

}  // namespace

void SeedFill(const FillSurface& surface, const FillWindow& window, int seedX, int seedY, int oldColour,
              int newColour) {
  if (oldColour == newColour) return;
  if (seedX < window.left || seedX > window.right || seedY < window.top || seedY > window.bottom) return;
  const auto isOld = [&](int x, int y) { return surface.get(x, y) == oldColour; };

  SegmentStack stack(surface);
  stack.Push(seedY, seedX, seedX, 1);
  stack.Push(seedY + 1, seedX, seedX, -1);  // popped first: the seed row itself

  while (!stack.Empty()) {
    const Segment segment = stack.Pop();
    const int dy = segment.dy;
    const int y = segment.y + dy;
    const int x1 = segment.xl;
    const int x2 = segment.xr;
    if (x1 > window.right || y < window.top || y > window.bottom) continue;

    int x = x1;
    while (x >= window.left && isOld(x, y)) {
      surface.set(x, y, newColour);
      --x;
    }
    int left = 0;
    bool inSpan = x < x1;
    if (inSpan) {
      left = x + 1;
      // The span leaks out on the left: look at the opposite row there.
      if (left < x1) stack.Push(y, left, x1 - 1, -dy);
      x = x1 + 1;
    }
    for (;;) {
      if (inSpan) {
        while (x <= window.right && isOld(x, y)) {
          surface.set(x, y, newColour);
          ++x;
        }
        stack.Push(y, left, x - 1, dy);
        // Leak on the right.
        if (x > x2 + 1) stack.Push(y, x2 + 1, x - 1, -dy);
      }
      // Skip to the next pixel of the old colour; a new span starts there
      // when it still lies under the parent's range.
      ++x;
      while (x <= window.right + 1 && !isOld(x, y)) ++x;
      left = x;
      if (x > x2) break;
      inSpan = true;
    }
  }
}
