// A browser's key events to BIOS key codes: the table the web page relies
// on, for layouts, modifiers and the keys left to the browser.

#include <gtest/gtest.h>

#include "platform/host/web/web_keys.h"

namespace {

using display::BrowserKey;
using Kind = display::WebKeyTranslation::Kind;

constexpr int None = 0, Ctrl = 1, Alt = 2, Shift = 4, AltGr = 8, Meta = 16;

struct KeyCase {
  const char* key;
  const char* code;
  int modifiers;
  Kind kind;
  int character;
  int scan;
};

TEST(PlatformWebKeys, TranslationTable) {
  const KeyCase cases[] = {
      // Function keys, and the two the browser keeps.
      {"F1", "F1", None, Kind::Extended, 0, 59},
      {"F3", "F3", None, Kind::Extended, 0, 61},
      {"F10", "F10", None, Kind::Extended, 0, 68},
      {"F1", "F1", Shift, Kind::Extended, 0, 84},
      {"F1", "F1", Ctrl, Kind::Extended, 0, 94},
      {"F6", "F6", Alt, Kind::Extended, 0, 109},
      {"F11", "F11", None, Kind::Browser, 0, 0},
      {"F12", "F12", None, Kind::Browser, 0, 0},
      // Alt and a letter: the letter the layout types, else its position.
      {"h", "KeyH", Alt, Kind::Extended, 0, 35},
      {"H", "KeyH", Alt | Shift, Kind::Extended, 0, 35},
      {"q", "KeyQ", Alt, Kind::Extended, 0, 16},
      {"a", "KeyQ", Alt, Kind::Extended, 0, 30},         // AZERTY: A sits where Q is
      {"\xD1\x80", "KeyH", Alt, Kind::Extended, 0, 35},  // Cyrillic: by position
      {"\xC3\xA5", "KeyA", Alt, Kind::Extended, 0, 30},  // a Mac's Option-A types a ring
      {"1", "Digit1", Alt, Kind::Extended, 0, 120},
      {"0", "Digit0", Alt, Kind::Extended, 0, 129},
      {"-", "Minus", Alt, Kind::Extended, 0, 130},
      {",", "Comma", Alt, Kind::Browser, 0, 0},
      // Cursor block and keypad.
      {"ArrowUp", "ArrowUp", None, Kind::Extended, 0, 72},
      {"ArrowDown", "ArrowDown", None, Kind::Extended, 0, 80},
      {"ArrowLeft", "ArrowLeft", None, Kind::Extended, 0, 75},
      {"ArrowRight", "ArrowRight", None, Kind::Extended, 0, 77},
      {"Home", "Home", None, Kind::Extended, 0, 71},
      {"End", "End", None, Kind::Extended, 0, 79},
      {"PageUp", "PageUp", None, Kind::Extended, 0, 73},
      {"PageDown", "PageDown", None, Kind::Extended, 0, 81},
      {"Delete", "Delete", None, Kind::Extended, 0, 83},
      {"ArrowLeft", "ArrowLeft", Ctrl, Kind::Extended, 0, 115},
      {"ArrowRight", "ArrowRight", Ctrl, Kind::Extended, 0, 116},
      {"Home", "Home", Ctrl, Kind::Extended, 0, 119},
      {"End", "End", Ctrl, Kind::Extended, 0, 117},
      {"PageUp", "PageUp", Ctrl, Kind::Extended, 0, 132},
      {"PageDown", "PageDown", Ctrl, Kind::Extended, 0, 118},
      {"ArrowUp", "ArrowUp", Alt, Kind::Extended, 0, 152},
      {"Clear", "Numpad5", None, Kind::Extended, 0, 76},  // keypad 5 without Num Lock
      {"Clear", "Numpad5", Ctrl, Kind::Extended, 0, 143},
      {"ArrowUp", "Numpad8", None, Kind::Extended, 0, 72},
      {"ArrowLeft", "Numpad4", Ctrl, Kind::Extended, 0, 115},
      {"ArrowUp", "Numpad8", Alt, Kind::Browser, 0, 0},
      {"5", "Numpad5", None, Kind::Plain, '5', 76},  // with Num Lock it types
      {"+", "NumpadAdd", None, Kind::Plain, '+', 78},
      // Keys with a character of their own.
      {"Enter", "Enter", None, Kind::Plain, 13, 28},
      {"Enter", "NumpadEnter", None, Kind::Plain, 13, 28},
      {"Enter", "Enter", Ctrl, Kind::Plain, 10, 28},
      {"Enter", "Enter", Alt, Kind::ToggleFullScreen, 0, 0},
      {"Escape", "Escape", None, Kind::Plain, 27, 1},
      {"Backspace", "Backspace", None, Kind::Plain, 8, 14},
      {"Backspace", "Backspace", Ctrl, Kind::Plain, 127, 14},
      {"Tab", "Tab", None, Kind::Plain, 9, 15},
      {"Tab", "Tab", Shift, Kind::Extended, 0, 15},
      // Typed characters: from the layout, in code page 437.
      {"a", "KeyA", None, Kind::Plain, 'a', 30},
      {"A", "KeyA", Shift, Kind::Plain, 'A', 30},
      {"z", "KeyY", None, Kind::Plain, 'z', 21},  // QWERTZ
      {" ", "Space", None, Kind::Plain, ' ', 57},
      {"#", "Digit3", Shift, Kind::Plain, '#', 4},
      {"<", "IntlBackslash", None, Kind::Plain, '<', 43},
      {"\xC3\xA9", "Digit2", None, Kind::Plain, 0x82, 3},       // é on a French keyboard
      {"\xC3\x9F", "Minus", None, Kind::Plain, 0xE1, 12},       // ß
      {"@", "KeyQ", AltGr | Ctrl | Alt, Kind::Plain, '@', 16},  // AltGr on Windows reports Ctrl+Alt too
      {"\xE2\x82\xAC", "KeyE", AltGr, Kind::Browser, 0, 0},     // € is not in code page 437
      // Left to the browser: Ctrl with characters, the system key, lone
      // modifiers and keys that type nothing yet.
      {"c", "KeyC", Ctrl, Kind::Browser, 0, 0},
      {"r", "KeyR", Ctrl, Kind::Browser, 0, 0},
      // but Ctrl+S, which would save the page and never the tile: the
      // program's (Ctrl and a letter is 1..26), with Shift too.
      {"s", "KeyS", Ctrl, Kind::Plain, 19, 31},
      {"S", "KeyS", Ctrl | Shift, Kind::Plain, 19, 31},
      {"s", "KeyW", Ctrl, Kind::Plain, 19, 17},  // S where a US keyboard has W: the scan code is where it sits
      {"a", "KeyA", Meta, Kind::Browser, 0, 0},
      {"Shift", "ShiftLeft", Shift, Kind::Browser, 0, 0},
      {"Control", "ControlLeft", Ctrl, Kind::Browser, 0, 0},
      {"Dead", "BracketLeft", None, Kind::Browser, 0, 0},
      {"Unidentified", "", None, Kind::Browser, 0, 0},
      {"", "", None, Kind::Browser, 0, 0},
  };
  for (const KeyCase& c : cases) {
    BrowserKey key;
    key.key = c.key;
    key.code = c.code;
    key.ctrl = c.modifiers & Ctrl;
    key.alt = c.modifiers & Alt;
    key.shift = c.modifiers & Shift;
    key.altGraph = c.modifiers & AltGr;
    key.meta = c.modifiers & Meta;
    const display::WebKeyTranslation t = display::TranslateBrowserKey(key);
    const std::string what = std::string(c.key) + " / " + c.code + " / " + std::to_string(c.modifiers);
    EXPECT_EQ(t.kind, c.kind) << what;
    EXPECT_EQ(t.character, c.character) << what;
    EXPECT_EQ(t.scan, c.scan) << what;
  }
}

TEST(PlatformWebKeys, ScanCodesOfKeyPositions) {
  EXPECT_EQ(display::BiosScanCodeOf("KeyA"), 30);
  EXPECT_EQ(display::BiosScanCodeOf("KeyZ"), 44);
  EXPECT_EQ(display::BiosScanCodeOf("Digit1"), 2);
  EXPECT_EQ(display::BiosScanCodeOf("Digit0"), 11);
  EXPECT_EQ(display::BiosScanCodeOf("F10"), 68);
  EXPECT_EQ(display::BiosScanCodeOf("F11"), 0);
  EXPECT_EQ(display::BiosScanCodeOf("Slash"), 53);
  EXPECT_EQ(display::BiosScanCodeOf("Keya"), 0);
  EXPECT_EQ(display::BiosScanCodeOf("Key"), 0);
  EXPECT_EQ(display::BiosScanCodeOf("MediaPlayPause"), 0);
}

}  // namespace
