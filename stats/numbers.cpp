#include "stats/numbers.h"

#include <limits>

std::size_t ParseInt32(std::string_view text, std::int32_t& value) {
  std::size_t at = 0;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  const std::size_t firstDigit = at;
  // Collect the magnitude in 64 bits; stop caring once it is out of range.
  std::int64_t magnitude = 0;
  const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
    if (magnitude <= limit) magnitude = magnitude * 10 + (text[at] - '0');
    ++at;
  }
  if (at == firstDigit) return 0;
  const std::int64_t result = negative ? -magnitude : magnitude;
  if (result < std::numeric_limits<std::int32_t>::min() || result > std::numeric_limits<std::int32_t>::max()) return 0;
  value = static_cast<std::int32_t>(result);
  return at;
}

std::int32_t WrappingMultiply(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

std::int32_t TruncatingDivide(std::int32_t a, std::int32_t b) {
  if (b == -1) return WrappingMultiply(a, -1);
  return a / b;
}
