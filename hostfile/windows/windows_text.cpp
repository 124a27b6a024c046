#include "hostfile/windows/windows_text.h"

#include <cstdint>

namespace windows_text {

namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t FirstSurrogate = 0xD800;
constexpr char32_t FirstLowSurrogate = 0xDC00;
constexpr char32_t LastSurrogate = 0xDFFF;
constexpr char32_t FirstSupplementary = 0x10000;
constexpr char32_t LastCodePoint = 0x10FFFF;

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < FirstSupplementary) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void AppendUtf16(std::wstring& out, char32_t c) {
  if (c < FirstSupplementary) {
    out += static_cast<wchar_t>(c);
    return;
  }
  c -= FirstSupplementary;
  out += static_cast<wchar_t>(FirstSurrogate + (c >> 10));
  out += static_cast<wchar_t>(FirstLowSurrogate + (c & 0x3FF));
}

}  // namespace

std::string Narrow(std::wstring_view wide) {
  std::string out;
  out.reserve(wide.size());
  for (std::size_t i = 0; i < wide.size(); ++i) {
    char32_t c = static_cast<char16_t>(wide[i]);
    const bool high = c >= FirstSurrogate && c < FirstLowSurrogate;
    if (high && i + 1 < wide.size()) {
      const char32_t next = static_cast<char16_t>(wide[i + 1]);
      if (next >= FirstLowSurrogate && next <= LastSurrogate) {
        c = FirstSupplementary + ((c - FirstSurrogate) << 10) + (next - FirstLowSurrogate);
        ++i;
      }
    }
    AppendUtf8(out, c);  // a lone surrogate as its own three bytes
  }
  return out;
}

std::wstring Widen(std::string_view narrow) {
  std::wstring out;
  out.reserve(narrow.size());
  std::size_t i = 0;
  while (i < narrow.size()) {
    const auto lead = static_cast<unsigned char>(narrow[i]);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    char32_t c = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    bool valid = length > 0 && i + length <= narrow.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto follow = static_cast<unsigned char>(narrow[i + k]);
      valid = (follow & 0xC0) == 0x80;
      c = (c << 6) | (follow & 0x3F);
    }
    // The shortest form only, and nothing past the last code point; lone
    // surrogates are welcome (they come from Narrow).
    static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, FirstSupplementary};
    if (valid && (c < Smallest[length] || c > LastCodePoint)) valid = false;
    if (!valid) {
      out += static_cast<wchar_t>(Replacement);
      i += 1;
      continue;
    }
    AppendUtf16(out, c);
    i += length;
  }
  return out;
}

}  // namespace windows_text
