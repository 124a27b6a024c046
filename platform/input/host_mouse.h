#pragma once
// The host pointer's events on their way into the mouse driver, whatever
// the back-end (the window or the browser page):
// - the click that only brings the program's window or page forward is
//   dropped;
// - a button change waits until the program has read the change before it
//   (the driver reports only the buttons' present state, so a press and its
//   release handed over in one go would never be seen);
// - left and right pressed together, as a person does it (one a few
//   milliseconds before the other), reach the driver as one change to both,
//   and so do their releases: the program never sees the one button alone
//   that it would act on (a plotted pixel, a swap of the colours).
//
// Times are milliseconds on any clock of the host that does not go back.

#include <cstddef>

namespace hostmouse {

struct Event {
  enum class Kind { Move, ButtonDown, ButtonUp };
  Kind kind = Kind::Move;
  int x = 0;  // screen pixel (Move, ButtonDown)
  int y = 0;
  int bit = 0;  // ButtonDown / ButtonUp: 1 left, 2 right, 4 middle
  double time = 0;
};

// A press this soon after the focus came is the click that brought it.
inline constexpr double FocusClickMilliseconds = 100;
// A button change waits at most this long for the program to read the one
// before it; a program that does not read the mouse meanwhile (a box that
// waits for a key) then misses the click, as it did with the old driver.
inline constexpr double ButtonHoldMilliseconds = 250;
// The left or right button pressed with none held waits this long for the
// other one; so does the first of the two let go when both are held. Short
// enough that a press still shows at once.
inline constexpr double ChordMilliseconds = 40;
inline constexpr std::size_t MaxDeferredEvents = 256;

void Reset(bool focused);
void FocusGained(double time);
// Buttons held when the focus goes would never be let go: they are released.
void FocusLost();

// A new event from the host: handed to the driver, or held back behind
// earlier ones.
void Arrive(const Event& event, double now);
// Hands over held-back events whose turn has come; returns how many.
int DeliverDue(double now);
bool HasDeferred();
// How long until DeliverDue may hand something over: 0 when it may now,
// -1 when nothing is held back (only input or a read can change that).
double MillisecondsUntilDue(double now);
// The program moved the pointer itself: moves made before are history.
void DropMoves();

}  // namespace hostmouse
