// What changed on the visual page since the presenter last showed it.
//
// Every drawing operation marks the rectangle it may have drawn in. The
// marks gather in a few rectangles: a mark joins a rectangle when their
// union covers no more than the two of them (it touches or overlaps it, in
// line), so a pointer moved a long way stays two small rectangles and the
// spans of one shape become one. When all rectangles are taken, the mark
// joins the one whose union grows least. Marking is a handful of compares,
// cheap beside the drawing itself.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_internal.h"

namespace gfx {

namespace {

std::int64_t Area(const ScreenRect& r) {
  return static_cast<std::int64_t>(r.right - r.left + 1) * (r.bottom - r.top + 1);
}

ScreenRect Union(const ScreenRect& a, const ScreenRect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Joining costs nothing when the union holds no pixel outside the two.
bool JoinsFreely(const ScreenRect& a, const ScreenRect& b) { return Area(Union(a, b)) <= Area(a) + Area(b); }

void Remove(VisualChanges& changes, int index) {
  changes.rects[static_cast<std::size_t>(index)] = changes.rects[static_cast<std::size_t>(changes.count - 1)];
  --changes.count;
}

// After rectangle `index` grew, it may now join others freely.
void JoinNeighbours(VisualChanges& changes, int index) {
  for (bool joined = true; joined;) {
    joined = false;
    ScreenRect& grown = changes.rects[static_cast<std::size_t>(index)];
    for (int i = 0; i < changes.count; ++i) {
      if (i == index || !JoinsFreely(grown, changes.rects[static_cast<std::size_t>(i)])) continue;
      grown = Union(grown, changes.rects[static_cast<std::size_t>(i)]);
      if (index == changes.count - 1) index = i;  // the last moves into the hole
      Remove(changes, i);
      joined = true;
      break;
    }
  }
}

void Mark(VisualChanges& changes, const ScreenRect& r) {
  if (changes.everything) return;
  // Newest first: drawing tends to land where the last operation drew.
  for (int i = changes.count - 1; i >= 0; --i) {
    ScreenRect& q = changes.rects[static_cast<std::size_t>(i)];
    if (!JoinsFreely(q, r)) continue;
    q = Union(q, r);
    JoinNeighbours(changes, i);
    return;
  }
  if (changes.count < MaxChangedRects) {
    changes.rects[static_cast<std::size_t>(changes.count++)] = r;
    return;
  }
  int best = 0;
  std::int64_t leastGrowth = std::numeric_limits<std::int64_t>::max();
  for (int i = 0; i < changes.count; ++i) {
    const ScreenRect& q = changes.rects[static_cast<std::size_t>(i)];
    const std::int64_t growth = Area(Union(q, r)) - Area(q);
    if (growth < leastGrowth) {
      leastGrowth = growth;
      best = i;
    }
  }
  changes.rects[static_cast<std::size_t>(best)] = Union(changes.rects[static_cast<std::size_t>(best)], r);
  JoinNeighbours(changes, best);
}

}  // namespace

namespace detail {

void PageChanged(int page, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                 const ClipRect& within) {
  GraphicsState& state = State();
  if (page != state.visualPage) return;
  ++state.visualGeneration;
  left = std::max<std::int64_t>({left, within.left, 0});
  top = std::max<std::int64_t>({top, within.top, 0});
  right = std::min<std::int64_t>({right, within.right, ScreenWidth - 1});
  bottom = std::min<std::int64_t>({bottom, within.bottom, ScreenHeight - 1});
  if (left > right || top > bottom) return;
  Mark(state.visualChanges,
       {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom)});
}

void EverythingChanged() {
  GraphicsState& state = State();
  ++state.visualGeneration;
  state.visualChanges.everything = true;
  state.visualChanges.count = 0;
}

}  // namespace detail

VisualChanges TakeVisualChanges() {
  const VisualChanges taken = detail::State().visualChanges;
  detail::State().visualChanges = VisualChanges{};
  return taken;
}

}  // namespace gfx
