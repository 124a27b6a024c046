#pragma once
// The scan-line seed fill behind the Fill tool: 4-connected, span by span,
// with a fixed stack of 100 segments and no recursion. It works on any
// pixel store through two callbacks, so it can be run on the screen or on
// a plain array.

#include <functional>

struct FillWindow {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

struct FillSurface {
  std::function<int(int x, int y)> get;
  std::function<void(int x, int y, int colour)> set;
  // Called when a push takes the last free entry of the stack, and for
  // every segment that finds the stack full (that segment is dropped).
  std::function<void()> stackFull;
};

inline constexpr int FillStackSize = 100;

// Turns the 4-connected area of oldColour around (x, y) inside the window
// into newColour. Pixels outside the window are read (one column past the
// right edge) but never written. Nothing happens when the seed lies outside
// the window or the two colours are the same.
void SeedFill(const FillSurface& surface, const FillWindow& window, int x, int y, int oldColour, int newColour);
