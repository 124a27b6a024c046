#pragma once
// Four display planes of 28,000 bytes in memory, as the PCX decoder's sink:
// what the decoder writes can be read back as plane bytes or as colour
// indices of a 640x350 page, and every write outside the planes is caught.

#include <array>
#include <cstdint>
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

  PlaneSink sink() { return PlaneSink{this, &Write}; }

  // Colour index of screen pixel (x, y): bit k from plane k.
  int pixel(int x, int y) const {
    const int offset = y * PcxScreenBytesPerRow + x / 8;
    const int bit = 7 - x % 8;
    int colour = 0;
    for (int k = 0; k < 4; ++k) colour |= ((planes[k][offset] >> bit) & 1) << k;
    return colour;
  }

  // One call per line written.
  static void Write(void* context, int offset, const std::uint8_t* bytes, int stride, int count) {
    auto& self = *static_cast<PlaneMemory*>(context);
    ++self.writes;
    if (count < 0 || stride < count || offset < 0 || offset + count > PcxPlaneBytes) {
      self.outOfBounds = true;
      return;
    }
    for (int plane = 0; plane < 4; ++plane)
      for (int i = 0; i < count; ++i) self.planes[plane][offset + i] = bytes[plane * stride + i];
  }
};

}  // namespace testsupport
