#pragma once
// Four display planes of 28,000 bytes in memory, as the PCX decoder's sink:
// what the decoder writes can be read back as plane bytes or as colour
// indices of a 640x350 page, and every write outside the planes is caught.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "import/pcx_decode.h"

namespace testsupport {

struct PlaneMemory {
  std::array<std::vector<std::uint8_t>, 4> planes;
  int writes = 0;
  bool outOfBounds = false;

  explicit PlaneMemory(std::uint8_t fill = 0) {
    for (auto& plane : planes) plane.assign(PcxPlaneBytes, fill);
  }

  // Runs the decoder into these planes.
  std::uint8_t decode(std::span<const std::uint8_t> file, int byteColumn = 0, int row = 0) {
    const std::uint8_t result = DecodePcxLines(file, byteColumn, row, PcxLineSink{this, &Line});
    Settle();
    return result;
  }

  // Colour index of screen pixel (x, y): bit k from plane k.
  int pixel(int x, int y) const {
    const int offset = y * PcxScreenBytesPerRow + x / 8;
    const int bit = 7 - x % 8;
    int colour = 0;
    for (int k = 0; k < 4; ++k) colour |= ((planes[k][offset] >> bit) & 1) << k;
    return colour;
  }

  // One call per line written. The decoder fills `line` (every pixel it
  // asked for: the 0xFF put there first would be caught), and the next
  // call, or the end of the decoding, puts them back into the planes.
  std::vector<std::uint8_t> line;
  int lineOffset = 0;

  static std::uint8_t* Line(void* context, int offset, int count) {
    auto& self = *static_cast<PlaneMemory*>(context);
    self.Settle();
    ++self.writes;
    if (count < 0 || offset < 0 || offset + count > PcxPlaneBytes) {
      self.outOfBounds = true;
      return nullptr;
    }
    self.lineOffset = offset;
    self.line.assign(static_cast<std::size_t>(count) * 8, 0xFF);
    return self.line.data();
  }

  // Puts the pixels of the line last handed out back into their planes.
  void Settle() {
    for (std::size_t i = 0; i < line.size() / 8; ++i)
      for (int plane = 0; plane < 4; ++plane) {
        std::uint8_t byte = 0;
        for (int bit = 0; bit < 8; ++bit) {
          const std::uint8_t colour = line[8 * i + static_cast<std::size_t>(bit)];
          if (colour > 15) outOfBounds = true;
          byte = static_cast<std::uint8_t>(byte << 1 | ((colour >> plane) & 1));
        }
        planes[static_cast<std::size_t>(plane)][static_cast<std::size_t>(lineOffset) + i] = byte;
      }
    line.clear();
  }
};

}  // namespace testsupport
