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

}  // namespace

Placement PlaceScreen(int windowWidth, int windowHeight, bool squarePixels) {
  windowWidth = std::max(windowWidth, 1);
  windowHeight = std::max(windowHeight, 1);
  int across, down;
  Shape(squarePixels, across, down);
  Placement p;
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

void DefaultWindowSize(int usableWidth, int usableHeight, bool squarePixels, int& width, int& height) {
  if (usableWidth <= 0 || usableHeight <= 0) {
    usableWidth = 1280;
    usableHeight = 1024;
  }
  int across, down;
  Shape(squarePixels, across, down);
  int lines = std::max(1, usableHeight * 9 / 10 / ScreenHeight);
  auto widthFor = [&](int k) { return (k * ScreenHeight * across + down / 2) / down; };
  while (lines > 1 && widthFor(lines) > usableWidth * 95 / 100) --lines;
  height = lines * ScreenHeight;
  width = widthFor(lines);
}

}  // namespace display
