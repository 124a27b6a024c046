#pragma once
// "Save Tile (S)" and the reading of typed tile numbers.

#include <cstdint>
#include <string_view>

void SaveTileIntoSet();
std::int16_t ParseTileNumber(std::string_view text);
