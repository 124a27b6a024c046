#pragma once
// The box that reports a DOS error code in words and waits for a key.

#include <cstdint>
#include <string>
#include <string_view>

std::string DiskErrorText(std::uint16_t code);
// A `note` adds a third red line, and the box grows by one line to hold it.
// The host's own refusals (dos::ErrForeignLink, dos::ErrInUse) are shown as
// code 5 with a note of their own.
void DiskErrorBox(std::uint16_t code, std::string_view note = {});
