// A browser's key events to BIOS key codes.

#include "platform/web_keys.h"

#include <algorithm>
#include <string>

#include "platform/codepage437.h"

namespace display {

namespace {

using Kind = WebKeyTranslation::Kind;

WebKeyTranslation Plain(int character, int scan) {
  return {Kind::Plain, static_cast<std::uint8_t>(character), static_cast<std::uint8_t>(scan)};
}
WebKeyTranslation Extended(int scan) { return {Kind::Extended, 0, static_cast<std::uint8_t>(scan)}; }

constexpr std::uint8_t LetterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                         49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

struct NamedScan {
  std::string_view code;
  std::uint8_t scan;
};

// Key positions other than letters, digits and function keys.
constexpr NamedScan PositionScans[] = {
    {"Escape", 1},        {"Minus", 12},         {"Equal", 13},          {"Backspace", 14},
    {"Tab", 15},          {"BracketLeft", 26},   {"BracketRight", 27},   {"Enter", 28},
    {"NumpadEnter", 28},  {"Semicolon", 39},     {"Quote", 40},          {"Backquote", 41},
    {"Backslash", 43},    {"IntlBackslash", 43}, {"Comma", 51},          {"Period", 52},
    {"Slash", 53},        {"NumpadMultiply", 55}, {"Space", 57},         {"Numpad7", 71},
    {"Numpad8", 72},      {"Numpad9", 73},       {"NumpadSubtract", 74}, {"Numpad4", 75},
    {"Numpad5", 76},      {"Numpad6", 77},       {"NumpadAdd", 78},      {"Numpad1", 79},
    {"Numpad2", 80},      {"Numpad3", 81},       {"Numpad0", 82},        {"NumpadDecimal", 83},
};

// The cursor block and the keypad without Num Lock: plain, Ctrl, Alt codes
// (0: that combination gives nothing).
struct Navigation {
  std::string_view key;
  std::uint8_t plain, ctrl, alt;
};

constexpr Navigation CursorBlock[] = {
    {"Home", 71, 119, 151},     {"ArrowUp", 72, 141, 152}, {"PageUp", 73, 132, 153},
    {"ArrowLeft", 75, 115, 155}, {"ArrowRight", 77, 116, 157}, {"End", 79, 117, 159},
    {"ArrowDown", 80, 145, 160}, {"PageDown", 81, 118, 161}, {"Insert", 82, 146, 162},
    {"Delete", 83, 147, 163},
};

// The keypad's own codes; its 5 (Clear without Num Lock) has no twin in the
// cursor block.
constexpr Navigation Keypad[] = {
    {"Home", 71, 119, 0},      {"ArrowUp", 72, 141, 0},  {"PageUp", 73, 132, 0},
    {"ArrowLeft", 75, 115, 0}, {"Clear", 76, 143, 0},    {"ArrowRight", 77, 116, 0},
    {"End", 79, 117, 0},       {"ArrowDown", 80, 145, 0}, {"PageDown", 81, 118, 0},
    {"Insert", 82, 146, 0},    {"Delete", 83, 147, 0},
};

template <std::size_t N>
const Navigation* Find(const Navigation (&table)[N], std::string_view key) {
  const auto* found = std::find_if(std::begin(table), std::end(table), [&](const Navigation& n) { return n.key == key; });
  return found == std::end(table) ? nullptr : found;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// "KeyQ" -> 'q', "Digit7" -> '7'; 0 for other codes.
char PositionLetter(std::string_view code) {
  if (code.size() == 4 && StartsWith(code, "Key") && code[3] >= 'A' && code[3] <= 'Z') return static_cast<char>(code[3] - 'A' + 'a');
  return 0;
}
char PositionDigit(std::string_view code) {
  if (code.size() == 6 && StartsWith(code, "Digit") && code[5] >= '0' && code[5] <= '9') return code[5];
  return 0;
}

// F1..F12 as 1..12; 0 for other keys.
int FunctionKeyNumber(std::string_view key) {
  if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return 0;
  int n = 0;
  for (char c : key.substr(1)) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n >= 1 && n <= 12 && key[1] != '0' ? n : 0;
}

// The letter the key stands for with Alt: the one the layout types when it
// is a Latin letter, else the one at its position on a US keyboard.
char AltLetter(const BrowserKey& e) {
  if (e.key.size() == 1) {
    const char c = e.key[0];
    if (c >= 'a' && c <= 'z') return c;
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  }
  return PositionLetter(e.code);
}

// True when `text` is exactly one Unicode character in UTF-8.
bool OneCharacter(std::string_view text) {
  return !text.empty() && std::count_if(text.begin(), text.end(), [](char c) {
                            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
                          }) == 1;
}

}  // namespace

std::uint8_t BiosScanCodeOf(std::string_view code) {
  if (char letter = PositionLetter(code)) return LetterScan[letter - 'a'];
  if (char digit = PositionDigit(code)) return static_cast<std::uint8_t>(digit == '0' ? 11 : 2 + (digit - '1'));
  if (const int f = FunctionKeyNumber(code); f >= 1 && f <= 10) return static_cast<std::uint8_t>(58 + f);
  for (const NamedScan& n : PositionScans)
    if (n.code == code) return n.scan;
  return 0;
}

WebKeyTranslation TranslateBrowserKey(const BrowserKey& e) {
  // The system key belongs to the system and the browser.
  if (e.meta) return {};
  // AltGr types characters; on some systems it also reports Ctrl and Alt.
  const bool ctrl = e.ctrl && !e.altGraph;
  const bool alt = e.alt && !e.altGraph;
  const bool shift = e.shift;
  const std::string_view key = e.key;

  if (alt && key == "Enter") return {Kind::ToggleFullScreen, 0, 0};

  const bool onKeypad = StartsWith(e.code, "Numpad");
  if (const Navigation* n = onKeypad ? Find(Keypad, key) : Find(CursorBlock, key)) {
    const int code = ctrl ? n->ctrl : alt ? n->alt : n->plain;
    return code ? Extended(code) : WebKeyTranslation{};
  }
  if (const int f = FunctionKeyNumber(key)) {
    // F11 (full screen) and F12 (developer tools) stay the browser's.
    if (f > 10) return {};
    return Extended((alt ? 104 : ctrl ? 94 : shift ? 84 : 59) + f - 1);
  }
  if (key == "Enter") return ctrl ? Plain(10, 28) : Plain(13, 28);
  if (key == "Escape") return alt ? Extended(1) : Plain(27, 1);
  if (key == "Backspace") return alt ? Extended(14) : ctrl ? Plain(127, 14) : Plain(8, 14);
  if (key == "Tab") return alt ? Extended(165) : ctrl ? Extended(148) : shift ? Extended(15) : Plain(9, 15);

  if (alt) {
    if (char letter = AltLetter(e)) return Extended(LetterScan[letter - 'a']);
    if (char digit = PositionDigit(e.code)) return Extended(digit == '0' ? 129 : 120 + (digit - '1'));
    if (e.code == "Minus") return Extended(130);
    if (e.code == "Equal") return Extended(131);
    return {};
  }
  // Ctrl with a character is the browser's (copy, paste, find, reload...).
  if (ctrl) return {};
  if (!OneCharacter(key)) return {};  // Shift, CapsLock, Dead, Unidentified, ...
  const std::string typed = TextToCodePage437(key);
  if (typed.size() != 1) return {};  // a character code page 437 lacks
  return Plain(static_cast<unsigned char>(typed[0]), BiosScanCodeOf(e.code));
}

}  // namespace display
