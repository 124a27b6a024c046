#pragma once
// Writes a page as an 8-bit indexed PNG: pixel values are colour indices,
// the 16-entry palette is the current one.

#include <cstdint>
#include <string>

namespace snapshot {

bool WritePng(const std::string& path, const std::uint8_t* pixels, std::string& reason);

}  // namespace snapshot
