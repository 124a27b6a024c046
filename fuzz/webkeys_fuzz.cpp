// Fuzzing the browser key translation: whatever a key event carries (a page
// hands over any `key` and `code` strings a browser or an extension makes
// up), the translation stays inside its strings and gives a well-formed
// BIOS key or nothing.
//
// Input: one byte of modifier bits (1 Ctrl, 2 Alt, 4 Shift, 8 AltGraph,
// 16 Meta), then the `key` text, a zero byte, and the `code` text.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/host/web/web_keys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int modifiers = data[0];
  // Copies of exactly their length, so a read past either is caught.
  const auto* text = reinterpret_cast<const char*>(data + 1);
  const std::size_t length = size - 1;
  const auto* zero = static_cast<const char*>(std::memchr(text, 0, length));
  const std::string key(text, zero ? static_cast<std::size_t>(zero - text) : length);
  const std::string code = zero ? std::string(zero + 1, text + length) : std::string();

  const display::WebKeyTranslation t = display::TranslateBrowserKey(display::BrowserKeyOf(key, code, modifiers));

  using Kind = display::WebKeyTranslation::Kind;
  switch (t.kind) {
    case Kind::Browser:
    case Kind::ToggleFullScreen:
      if (t.character != 0 || t.scan != 0) std::abort();
      break;
    case Kind::Extended:
      if (t.character != 0 || t.scan == 0) std::abort();
      break;
    case Kind::Plain: {
      // A plain key is a character. The keys named for what they do bring
      // their own scan code; a typed character the scan code of where its
      // key sits.
      const bool named = key == "Enter" || key == "Escape" || key == "Backspace" || key == "Tab";
      if (t.character == 0 || (!named && t.scan != display::BiosScanCodeOf(code))) std::abort();
      break;
    }
    default: std::abort();
  }
  // The system key is never the program's.
  if ((modifiers & 16) != 0 && t.kind != Kind::Browser) std::abort();  // the system key is the browser's
  return 0;
}
