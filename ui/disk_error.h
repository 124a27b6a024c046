#pragma once
// The box that reports a DOS error code in words and waits for a key.

#include <cstdint>
#include <string>

std::string DiskErrorText(std::uint16_t code);
void DiskErrorBox(std::uint16_t code);
