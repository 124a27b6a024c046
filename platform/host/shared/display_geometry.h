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

Placement PlaceScreen(int windowWidth, int windowHeight, bool squarePixels);

// A window position to a screen pixel, clamped to the screen.
void WindowToScreen(const Placement& p, int windowX, int windowY, int& x, int& y);
// The first window position that shows a screen pixel (so the way back
// gives the same pixel whenever the screen is shown at least 1:1).
void ScreenToWindow(const Placement& p, int x, int y, int& windowX, int& windowY);

// The window size to open with on a desktop of the given usable size: the
// largest whole multiple of 350 lines that leaves room around the window
// (at least 350 lines), with the width the shape asks for.
void DefaultWindowSize(int usableWidth, int usableHeight, bool squarePixels, int& width, int& height);

}  // namespace display
