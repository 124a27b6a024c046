#pragma once
// The 8x8 bitmap font of the text screen, code page 437, linked in.

#include <cstdint>

namespace gfx::fonts {

// Glyph rows of each character, top row first; bit 7 is the leftmost pixel.
extern const std::uint8_t Font8x8[256][8];

}  // namespace gfx::fonts
