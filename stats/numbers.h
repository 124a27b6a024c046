#pragma once
// The counters in the statistics file are signed 32-bit numbers, and the game
// did its arithmetic on them in 32 bits. These helpers read such numbers from
// text and compute with them the same way, without undefined overflow.

#include <cstddef>
#include <cstdint>
#include <string_view>

// Reads an optional sign and decimal digits at the very start of `text`.
// Returns how many characters the number took, or 0 when no number starts
// there or it does not fit in 32 bits (then `value` is left alone).
std::size_t ParseInt32(std::string_view text, std::int32_t& value);

// a * b wrapped to 32 bits, as the game's own multiplication wrapped.
std::int32_t WrappingMultiply(std::int32_t a, std::int32_t b);

// a / b truncated toward zero; b must not be 0. The one quotient that does not
// fit (the smallest number divided by -1) wraps like the multiplication.
std::int32_t TruncatingDivide(std::int32_t a, std::int32_t b);
