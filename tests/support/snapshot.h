#pragma once
// Reading the editor's snapshots: 8-bit indexed PNGs whose pixel values are
// colour indices.

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct Snapshot {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;    // colour indices, row by row
  std::vector<std::uint32_t> palette;  // 0xRRGGBB per index
  int at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  bool valid() const { return width > 0; }
};

// Empty (invalid) snapshot when the file is missing or not an indexed PNG.
Snapshot ReadSnapshot(const std::string& path);

// A rectangle of screen pixels, both corners included.
struct Rect {
  int x1, y1, x2, y2;
};

// Counts the pixels of a rectangle (inclusive) that have the colour.
int CountColour(const Snapshot& s, int x1, int y1, int x2, int y2, int colour);
inline int CountColour(const Snapshot& s, const Rect& r, int colour) {
  return CountColour(s, r.x1, r.y1, r.x2, r.y2, colour);
}

}  // namespace testsupport
