#pragma once
// A browser's key events to the BIOS key codes the program reads: a plain
// key is its character, an extended key is 0 followed by its scan code.
//
// The character comes from the event's `key` (what the layout types, turned
// into code page 437); the scan code from its `code` (where the key sits).
// Function keys, arrows, the keypad and Ctrl and Alt combinations become
// the extended keys the program expects. The page keeps from the browser
// every key it hands to the program, and leaves it the keys it does not:
// Ctrl with letters and digits (copy, paste, reload, new tab) but Ctrl+S,
// F11 and F12, and anything with the system (Meta) key.

#include <cstdint>
#include <string_view>

namespace display {

struct BrowserKey {
  std::string_view key;   // KeyboardEvent.key: "a", "A", "F1", "ArrowUp", "Clear", ...
  std::string_view code;  // KeyboardEvent.code: "KeyA", "Numpad5", ...
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
  bool altGraph = false;  // getModifierState("AltGraph"): Alt is typing, not a command
  bool meta = false;
};

// The page hands the modifiers over as one number: 1 Ctrl, 2 Alt, 4 Shift,
// 8 AltGraph, 16 Meta.
BrowserKey BrowserKeyOf(std::string_view key, std::string_view code, int modifierBits);

struct WebKeyTranslation {
  enum class Kind {
    Browser,           // nothing for the program; the browser may use it
    Plain,             // `character`, with `scan` as the BIOS gave it
    Extended,          // 0, then `scan`
    ToggleFullScreen,  // Alt+Enter, kept by the page as the window keeps it
  };
  Kind kind = Kind::Browser;
  std::uint8_t character = 0;
  std::uint8_t scan = 0;
};

WebKeyTranslation TranslateBrowserKey(const BrowserKey& event);

// The BIOS scan code of a key position named as KeyboardEvent.code names
// it (0 when it had none).
std::uint8_t BiosScanCodeOf(std::string_view code);

}  // namespace display
