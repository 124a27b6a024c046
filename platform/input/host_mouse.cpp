#include "platform/input/host_mouse.h"

#include <algorithm>
#include <deque>

#include "platform/input/mouse.h"

namespace hostmouse {

namespace {

constexpr int LeftButton = 1;
constexpr int RightButton = 2;
constexpr int ChordButtons = LeftButton | RightButton;

struct Held {
  Event event;
  // The first of left and right, pressed or let go, waiting for the other.
  bool awaitsPartner = false;
};

struct State {
  bool focused = true;
  double focusGainedAt = -FocusClickMilliseconds;
  int heldButtons = 0;       // as handed to the driver
  int swallowedButtons = 0;  // pressed to focus: never passed on
  std::deque<Held> deferred;
};

State state;

bool IsButton(const Event& e) { return e.kind != Event::Kind::Move; }

bool PassesThrough(const Event& press) {
  return state.focused && press.time >= state.focusGainedAt + FocusClickMilliseconds;
}

// The buttons held once everything waiting has been handed over.
int ButtonsAfterQueue() {
  int buttons = state.heldButtons;
  for (const Held& h : state.deferred) {
    if (h.event.kind == Event::Kind::ButtonDown) buttons |= h.event.bit;
    if (h.event.kind == Event::Kind::ButtonUp) buttons &= ~h.event.bit;
  }
  return buttons;
}

// The last button change still waiting, if any.
Held* LastButtonChange() {
  for (auto it = state.deferred.rbegin(); it != state.deferred.rend(); ++it)
    if (IsButton(it->event)) return &*it;
  return nullptr;
}

bool MustWait(const Held& h, double now) {
  if (h.awaitsPartner && now < h.event.time + ChordMilliseconds) return true;
  return IsButton(h.event) && mouse::ChangeUnread() && now < h.event.time + ButtonHoldMilliseconds;
}

void Handle(const Event& e) {
  switch (e.kind) {
    case Event::Kind::Move: mouse::HostMoved(e.x, e.y); break;
    case Event::Kind::ButtonDown:
      if (!PassesThrough(e)) {
        state.swallowedButtons |= e.bit;
        break;
      }
      state.heldButtons |= e.bit;
      mouse::HostMoved(e.x, e.y);
      mouse::HostButtons(state.heldButtons);
      break;
    case Event::Kind::ButtonUp: {
      const int swallowed = state.swallowedButtons & e.bit;
      state.swallowedButtons &= ~swallowed;
      const int released = e.bit & ~swallowed;
      if (!released) break;
      state.heldButtons &= ~released;
      mouse::HostButtons(state.heldButtons);
      break;
    }
  }
}

// Whether a press or release of the left or right button begins a chord:
// a press with nothing held, or the first release with both held.
bool StartsChord(const Event& e) {
  if (!(e.bit == LeftButton || e.bit == RightButton)) return false;
  if (e.kind == Event::Kind::ButtonDown) return PassesThrough(e) && ButtonsAfterQueue() == 0;
  return e.kind == Event::Kind::ButtonUp && ButtonsAfterQueue() == ChordButtons;
}

// A button change meets the one waiting for it: the two become one change
// of both buttons. Any other button change ends the wait.
bool JoinsChord(const Event& e) {
  Held* waiting = LastButtonChange();
  if (!waiting || !waiting->awaitsPartner) return false;
  const Event& first = waiting->event;
  const bool partner = e.kind == first.kind && (e.bit | first.bit) == ChordButtons && e.bit != first.bit &&
                       e.time <= first.time + ChordMilliseconds;
  waiting->awaitsPartner = false;
  if (!partner) return false;
  waiting->event.bit = ChordButtons;
  return true;
}

void Defer(const Held& h) {
  std::deque<Held>& d = state.deferred;
  if (h.event.kind == Event::Kind::Move && !d.empty() && d.back().event.kind == Event::Kind::Move) {
    d.back() = h;  // only the latest position of a run of moves matters
    return;
  }
  if (d.size() >= MaxDeferredEvents) d.pop_front();
  d.push_back(h);
}

}  // namespace

void Reset(bool focused) {
  state = State{};
  state.focused = focused;
}

void FocusGained(double time) {
  state.focused = true;
  state.focusGainedAt = time;
}

void FocusLost() {
  state.focused = false;
  if (state.heldButtons) {
    state.heldButtons = 0;
    mouse::HostButtons(0);
  }
  state.swallowedButtons = 0;
}

void Arrive(const Event& event, double now) {
  if (IsButton(event) && JoinsChord(event)) return;
  const Held h{event, IsButton(event) && StartsChord(event)};
  // The first of a chord always waits: its partner may be in the same batch
  // of host events, however late the program took the batch.
  if (state.deferred.empty() && !h.awaitsPartner && !MustWait(h, now))
    Handle(event);
  else
    Defer(h);
}

int DeliverDue(double now) {
  int delivered = 0;
  while (!state.deferred.empty() && !MustWait(state.deferred.front(), now)) {
    const Event e = state.deferred.front().event;
    state.deferred.pop_front();
    Handle(e);
    ++delivered;
  }
  return delivered;
}

bool HasDeferred() { return !state.deferred.empty(); }

double MillisecondsUntilDue(double now) {
  if (state.deferred.empty()) return -1;
  const Held& front = state.deferred.front();
  if (!MustWait(front, now)) return 0;
  const double chordEnds = front.event.time + ChordMilliseconds;
  const double until = front.awaitsPartner && now < chordEnds ? chordEnds : front.event.time + ButtonHoldMilliseconds;
  return std::max(0.0, until - now);
}

void DropMoves() {
  std::erase_if(state.deferred, [](const Held& h) { return h.event.kind == Event::Kind::Move; });
}

}  // namespace hostmouse
