#pragma once
// The reading of typed tile numbers, shared by saving and loading a tile.

#include <cstdint>
#include <string_view>

// The number typed, blanks around it ignored, in 16 bits (long digit runs
// wrap); -32767 for anything but an optional minus and digits.
std::int16_t ParseTileNumber(std::string_view text);
