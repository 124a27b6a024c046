#pragma once
// ASCII letter case, as DOS knew it: only "a".."z" change. Code page 437's
// accented letters and every other code stay as they are.

#include <concepts>
#include <string>
#include <string_view>

// Works on any character or code type and returns the same type, so a key
// code stays a key code and a char stays a char.
template <std::integral Code>
constexpr Code UpperAscii(Code c) {
  return c >= 'a' && c <= 'z' ? static_cast<Code>(c - 'a' + 'A') : c;
}

inline std::string UpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperAscii(c);
  return out;
}
