// Placing the screen in the window and mapping the pointer back.

#include "platform/host/shared/display_geometry.h"

#include <algorithm>

namespace display {

namespace {

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 350;

// The screen's shape as a width:height ratio.
void Shape(bool squarePixels, int& across, int& down) {
  across = squarePixels ? ScreenWidth : 4;
  down = squarePixels ? ScreenHeight : 3;
}

// The rows' whole scale for a columns' scale in the 4:3 shape: the 640x350
// screen shown 640 by 480 makes each row 48/35 of a column's width.
int RowsFor(int columns) { return std::max(1, (columns * 48 * 2 + 35) / 70); }

}  // namespace

void WholeScale(int windowWidth, int windowHeight, bool squarePixels, int& across, int& down) {
  across = down = 0;
  const int maxAcross = windowWidth / ScreenWidth;
  const int maxDown = windowHeight / ScreenHeight;
  if (squarePixels) {
    across = down = std::max(0, std::min(maxAcross, maxDown));
    return;
  }
  for (int columns = maxAcross; columns >= 1; --columns) {
    if (RowsFor(columns) <= maxDown) {
      across = columns;
      down = RowsFor(columns);
      return;
    }
  }
}

void MinimumWindowSize(bool squarePixels, int& width, int& height) {
  width = ScreenWidth;
  height = squarePixels ? ScreenHeight : ScreenWidth * 3 / 4;
}

Placement PlaceScreen(int windowWidth, int windowHeight, bool squarePixels, bool integerScale) {
  windowWidth = std::max(windowWidth, 1);
  windowHeight = std::max(windowHeight, 1);
  Placement p;
  if (integerScale) {
    int across, down;
    WholeScale(windowWidth, windowHeight, squarePixels, across, down);
    if (across > 0) {
      p.width = ScreenWidth * across;
      p.height = ScreenHeight * down;
      p.x = (windowWidth - p.width) / 2;
      p.y = (windowHeight - p.height) / 2;
      return p;
    }
  }
  int across, down;
  Shape(squarePixels, across, down);
  if (static_cast<long long>(windowWidth) * down >= static_cast<long long>(windowHeight) * across) {
    p.height = windowHeight;
    p.width = std::max(1, static_cast<int>((static_cast<long long>(windowHeight) * across + down / 2) / down));
  } else {
    p.width = windowWidth;
    p.height = std::max(1, static_cast<int>((static_cast<long long>(windowWidth) * down + across / 2) / across));
  }
  p.x = (windowWidth - p.width) / 2;
  p.y = (windowHeight - p.height) / 2;
  return p;
}

void WindowToScreen(const Placement& p, int windowX, int windowY, int& x, int& y) {
  const long long dx = std::max(0, windowX - p.x);
  const long long dy = std::max(0, windowY - p.y);
  x = static_cast<int>(std::min<long long>(ScreenWidth - 1, dx * ScreenWidth / p.width));
  y = static_cast<int>(std::min<long long>(ScreenHeight - 1, dy * ScreenHeight / p.height));
}

void ScreenToWindow(const Placement& p, int x, int y, int& windowX, int& windowY) {
  x = std::clamp(x, 0, ScreenWidth - 1);
  y = std::clamp(y, 0, ScreenHeight - 1);
  windowX = p.x + static_cast<int>((static_cast<long long>(x) * p.width + ScreenWidth - 1) / ScreenWidth);
  windowY = p.y + static_cast<int>((static_cast<long long>(y) * p.height + ScreenHeight - 1) / ScreenHeight);
}

void DefaultWindowSize(int usableWidth, int usableHeight, bool squarePixels, int& width, int& height,
                       bool integerScale) {
  if (usableWidth <= 0 || usableHeight <= 0) {
    usableWidth = 1280;
    usableHeight = 1024;
  }
  if (integerScale) {
    int across, down, minWidth, minHeight;
    WholeScale(usableWidth * 95 / 100, usableHeight * 9 / 10, squarePixels, across, down);
    MinimumWindowSize(squarePixels, minWidth, minHeight);
    width = std::max(minWidth, ScreenWidth * std::max(across, 1));
    height = std::max(minHeight, ScreenHeight * std::max(down, 1));
    return;
  }
  int across, down;
  Shape(squarePixels, across, down);
  int lines = std::max(1, usableHeight * 9 / 10 / ScreenHeight);
  auto widthFor = [&](int k) { return (k * ScreenHeight * across + down / 2) / down; };
  while (lines > 1 && widthFor(lines) > usableWidth * 95 / 100) --lines;
  height = lines * ScreenHeight;
  width = widthFor(lines);
  // Smaller, the window would drop rows and columns of the screen.
  int minWidth, minHeight;
  MinimumWindowSize(squarePixels, minWidth, minHeight);
  if (width < minWidth || height < minHeight) {
    width = minWidth;
    height = minHeight;
  }
}

}  // namespace display
