#pragma once
// Shared helpers of the graphics library's tests: a fresh screen per test
// and questions about the pixels of a page.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/graphics/graphics.h"

namespace graphics_test {

class GraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override { gfx::ResetGraphics(); }
};

inline int PixelAt(int x, int y, int page = 0) { return gfx::PagePixels(page)[y * gfx::ScreenWidth + x]; }

inline int CountPixels(int colour, int page = 0) {
  const std::uint8_t* pixels = gfx::PagePixels(page);
  return static_cast<int>(std::count(pixels, pixels + gfx::ScreenWidth * gfx::ScreenHeight, colour));
}

// The smallest rectangle holding every pixel that is not colour 0.
struct Box {
  int left = gfx::ScreenWidth;
  int top = gfx::ScreenHeight;
  int right = -1;
  int bottom = -1;
  bool empty() const { return right < 0; }
  bool operator==(const Box&) const = default;
};

inline Box InkBox(int page = 0, Box area = {0, 0, gfx::ScreenWidth - 1, gfx::ScreenHeight - 1}) {
  Box box;
  for (int y = area.top; y <= area.bottom; ++y) {
    for (int x = area.left; x <= area.right; ++x) {
      if (PixelAt(x, y, page) == 0) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

inline std::string Describe(const Box& box) {
  return "(" + std::to_string(box.left) + "," + std::to_string(box.top) + ")-(" + std::to_string(box.right) + "," +
         std::to_string(box.bottom) + ")";
}

}  // namespace graphics_test
