#pragma once
// The window's icon: the tile of the sample set the desktop icons are made
// from (data/icons), built into the program as its packed record.

#include <cstdint>
#include <vector>

#include "setformat/tile_record.h"

// The record, taken from data/SAMPLE.TIL when the build is configured.
extern const TileRecord WindowIconRecord;

// The tile's 40x40 pixels as 0xAARRGGBB in the colours the window shows.
std::vector<std::uint32_t> WindowIconPixels();
