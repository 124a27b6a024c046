#include "hostfile/terminal_text.h"

namespace hostfile {

std::string ForTerminal(std::string_view text) {
  static constexpr char Hex[] = "0123456789abcdef";
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) {
      shown += "\\x";
      shown += Hex[byte >> 4];
      shown += Hex[byte & 15];
    } else if (c == '\\') {
      shown += "\\\\";
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace hostfile
