#include "platform/input/host_mouse.h"

#include <deque>

#include "platform/input/mouse.h"

namespace hostmouse {

namespace {

struct State {
  bool focused = true;
  double focusGainedAt = -FocusClickMilliseconds;
  int heldButtons = 0;
  int swallowedButtons = 0;  // pressed to focus: never passed on
  std::deque<Event> deferred;
};

State state;

bool IsButton(const Event& e) { return e.kind != Event::Kind::Move; }

bool MustWait(const Event& e, double now) {
  return IsButton(e) && mouse::ChangeUnread() && now < e.time + ButtonHoldMilliseconds;
}

void Handle(const Event& e) {
  switch (e.kind) {
    case Event::Kind::Move: mouse::HostMoved(e.x, e.y); break;
    case Event::Kind::ButtonDown:
      if (!state.focused || e.time < state.focusGainedAt + FocusClickMilliseconds) {
        state.swallowedButtons |= e.bit;
        break;
      }
      state.heldButtons |= e.bit;
      mouse::HostMoved(e.x, e.y);
      mouse::HostButtons(state.heldButtons);
      break;
    case Event::Kind::ButtonUp:
      if (state.swallowedButtons & e.bit) {
        state.swallowedButtons &= ~e.bit;
        break;
      }
      state.heldButtons &= ~e.bit;
      mouse::HostButtons(state.heldButtons);
      break;
  }
}

void Defer(const Event& e) {
  std::deque<Event>& d = state.deferred;
  if (e.kind == Event::Kind::Move && !d.empty() && d.back().kind == Event::Kind::Move) {
    d.back() = e;  // only the latest position of a run of moves matters
    return;
  }
  if (d.size() >= MaxDeferredEvents) d.pop_front();
  d.push_back(e);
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
  if (!state.deferred.empty() || MustWait(event, now))
    Defer(event);
  else
    Handle(event);
}

int DeliverDue(double now) {
  int delivered = 0;
  while (!state.deferred.empty() && !MustWait(state.deferred.front(), now)) {
    const Event e = state.deferred.front();
    state.deferred.pop_front();
    Handle(e);
    ++delivered;
  }
  return delivered;
}

bool HasDeferred() { return !state.deferred.empty(); }

void DropMoves() {
  std::erase_if(state.deferred, [](const Event& e) { return e.kind == Event::Kind::Move; });
}

}  // namespace hostmouse
