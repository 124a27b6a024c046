// The reading of typed tile numbers, shared by saving and loading a tile.

#include "tileset/tile_number.h"

std::int16_t ParseTileNumber(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  bool negative = false;
  if (!text.empty() && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  // 16-bit arithmetic as the number is held: long digit runs wrap.
  std::uint16_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -32767;
    value = static_cast<std::uint16_t>(value * 10 + (c - '0'));
  }
  if (negative) value = static_cast<std::uint16_t>(0u - value);
  return static_cast<std::int16_t>(value);
}
