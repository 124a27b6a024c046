#pragma once
// Where the 640x350 screen lies in a window of any size, and the way back
// from window coordinates to screen pixels.
//
// An EGA monitor showed 640x350 on a 4:3 tube, so its pixels were taller
// than wide (35:48). With aspect correction the screen keeps that 4:3 shape;
// without it every pixel is square. Either way it is centred with bars on
// the sides or above and below (letterbox).

namespace display {

struct Placement {
  int x = 0;
  int y = 0;
  int width = 640;
  int height = 350;
};

// With `integerScale` every screen pixel becomes the same whole number of
// window pixels across, and the same whole number down (WholeScale).
Placement PlaceScreen(int windowWidth, int windowHeight, bool squarePixels, bool integerScale = false);

// The whole numbers of window pixels a screen pixel becomes with integer
// scaling: the largest that fit the window. With square pixels both are
// the same; in the 4:3 shape the rows get the whole number nearest to
// 48/35 of the columns' (1:1, 2:3, 3:4, 4:5, 5:7, ...). Both are 0 when not
// even 1:1 fits, and the screen is then fitted as without integer scaling.
void WholeScale(int windowWidth, int windowHeight, bool squarePixels, int& across, int& down);

// The smallest window that shows every pixel of the screen: 640x350 with
// square pixels, 640x480 in the 4:3 shape.
void MinimumWindowSize(bool squarePixels, int& width, int& height);

// A window position to a screen pixel, clamped to the screen.
void WindowToScreen(const Placement& p, int windowX, int windowY, int& x, int& y);
// The first window position that shows a screen pixel (so the way back
// gives the same pixel whenever the screen is shown at least 1:1).
void ScreenToWindow(const Placement& p, int x, int y, int& windowX, int& windowY);

// The window size to open with on a desktop of the given usable size: the
// largest whole multiple of 350 lines that leaves room around the window
// (at least 350 lines), with the width the shape asks for.
// With integer scaling: the largest whole scale that leaves the same room,
// and never less than the minimum size.
void DefaultWindowSize(int usableWidth, int usableHeight, bool squarePixels, int& width, int& height,
                       bool integerScale = false);

}  // namespace display
