// A browser's key events to BIOS key codes.

#include "platform/host/web/web_keys.h"

#include <algorithm>
#include <string>

#include "platform/input/codepage437.h"
#include "platform/input/key_codes.h"

namespace display {

namespace {

using Kind = WebKeyTranslation::Kind;

// Ctrl and this letter is kept from the browser (its "Save page as").
constexpr char SaveLetter = 's';

WebKeyTranslation Plain(int character, int scan) {
  return {Kind::Plain, static_cast<std::uint8_t>(character), static_cast<std::uint8_t>(scan)};
}
WebKeyTranslation Extended(int scan) { return {Kind::Extended, 0, static_cast<std::uint8_t>(scan)}; }

struct NamedScan {
  std::string_view code;
  std::uint8_t scan;
};

// Key positions other than letters, digits and function keys.
// clang-format off
constexpr NamedScan PositionScans[] = {
    {"Escape", ScanEsc},
    {"Minus", ScanMinus},
    {"Equal", ScanEquals},
    {"Backspace", ScanBackspace},
    {"Tab", ScanTab},
    {"BracketLeft", ScanLeftBracket},
    {"BracketRight", ScanRightBracket},
    {"Enter", ScanEnter},
    {"NumpadEnter", ScanEnter},
    {"Semicolon", ScanSemicolon},
    {"Quote", ScanApostrophe},
    {"Backquote", ScanGrave},
    {"Backslash", ScanBackslash},
    {"IntlBackslash", ScanBackslash},
    {"Comma", ScanComma},
    {"Period", ScanPeriod},
    {"Slash", ScanSlash},
    {"NumpadMultiply", ScanKeypadStar},
    {"Space", ScanSpace},
    {"Numpad7", ScanHome},
    {"Numpad8", ScanUp},
    {"Numpad9", ScanPgUp},
    {"NumpadSubtract", ScanKeypadMinus},
    {"Numpad4", ScanLeft},
    {"Numpad5", ScanCentre},
    {"Numpad6", ScanRight},
    {"NumpadAdd", ScanKeypadPlus},
    {"Numpad1", ScanEnd},
    {"Numpad2", ScanDown},
    {"Numpad3", ScanPgDn},
    {"Numpad0", ScanInsert},
    {"NumpadDecimal", ScanDelete},
};
// clang-format on

// The cursor block and the keypad without Num Lock: plain, Ctrl, Alt codes
// (0: that combination gives nothing).
struct Navigation {
  std::string_view key;
  std::uint8_t plain, ctrl, alt;
};

// clang-format off
constexpr Navigation CursorBlock[] = {
    {"Home", ScanHome, ScanCtrlHome, ScanAltHome},
    {"ArrowUp", ScanUp, ScanCtrlUp, ScanAltUp},
    {"PageUp", ScanPgUp, ScanCtrlPgUp, ScanAltPgUp},
    {"ArrowLeft", ScanLeft, ScanCtrlLeft, ScanAltLeft},
    {"ArrowRight", ScanRight, ScanCtrlRight, ScanAltRight},
    {"End", ScanEnd, ScanCtrlEnd, ScanAltEnd},
    {"ArrowDown", ScanDown, ScanCtrlDown, ScanAltDown},
    {"PageDown", ScanPgDn, ScanCtrlPgDn, ScanAltPgDn},
    {"Insert", ScanInsert, ScanCtrlInsert, ScanAltInsert},
    {"Delete", ScanDelete, ScanCtrlDelete, ScanAltDelete},
};
// clang-format on

// The keypad's own codes; its 5 (Clear without Num Lock) has no twin in the
// cursor block.
// clang-format off
constexpr Navigation Keypad[] = {
    {"Home", ScanHome, ScanCtrlHome, 0},
    {"ArrowUp", ScanUp, ScanCtrlUp, 0},
    {"PageUp", ScanPgUp, ScanCtrlPgUp, 0},
    {"ArrowLeft", ScanLeft, ScanCtrlLeft, 0},
    {"Clear", ScanCentre, ScanCtrlCentre, 0},
    {"ArrowRight", ScanRight, ScanCtrlRight, 0},
    {"End", ScanEnd, ScanCtrlEnd, 0},
    {"ArrowDown", ScanDown, ScanCtrlDown, 0},
    {"PageDown", ScanPgDn, ScanCtrlPgDn, 0},
    {"Insert", ScanInsert, ScanCtrlInsert, 0},
    {"Delete", ScanDelete, ScanCtrlDelete, 0},
};
// clang-format on

template <std::size_t N>
const Navigation* Find(const Navigation (&table)[N], std::string_view key) {
  const auto* found =
      std::find_if(std::begin(table), std::end(table), [&](const Navigation& n) { return n.key == key; });
  return found == std::end(table) ? nullptr : found;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// "KeyQ" -> 'q', "Digit7" -> '7'; 0 for other codes.
char PositionLetter(std::string_view code) {
  if (code.size() == 4 && StartsWith(code, "Key") && code[3] >= 'A' && code[3] <= 'Z')
    return static_cast<char>(code[3] - 'A' + 'a');
  return 0;
}
char PositionDigit(std::string_view code) {
  if (code.size() == 6 && StartsWith(code, "Digit") && code[5] >= '0' && code[5] <= '9') return code[5];
  return 0;
}

// Where a digit sits in the digit row: 1..9 first, 0 last.
int DigitRowIndex(char digit) { return digit == '0' ? 9 : digit - '1'; }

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
  return !text.empty() && std::count_if(text.begin(), text.end(),
                                        [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }) == 1;
}

}  // namespace

std::uint8_t BiosScanCodeOf(std::string_view code) {
  if (char letter = PositionLetter(code)) return LetterScanCodes[static_cast<std::size_t>(letter - 'a')];
  if (char digit = PositionDigit(code)) return static_cast<std::uint8_t>(ScanDigit1 + DigitRowIndex(digit));
  if (const int f = FunctionKeyNumber(code); f >= 1 && f <= 10) return static_cast<std::uint8_t>(ScanF1 + f - 1);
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
    return Extended((alt ? ScanAltF1 : ctrl ? ScanCtrlF1 : shift ? ScanShiftF1 : ScanF1) + f - 1);
  }
  if (key == "Enter") return Plain(ctrl ? KeyCtrlEnter : KeyEnter, ScanEnter);
  if (key == "Escape") return alt ? Extended(ScanEsc) : Plain(KeyEsc, ScanEsc);
  if (key == "Backspace")
    return alt ? Extended(ScanBackspace) : Plain(ctrl ? KeyCtrlBackspace : KeyBackspace, ScanBackspace);
  if (key == "Tab")
    return alt     ? Extended(ScanAltTab)
           : ctrl  ? Extended(ScanCtrlTab)
           : shift ? Extended(ScanTab)
                   : Plain(KeyTab, ScanTab);

  if (alt) {
    if (char letter = AltLetter(e)) return Extended(LetterScanCodes[static_cast<std::size_t>(letter - 'a')]);
    if (char digit = PositionDigit(e.code)) return Extended(ScanAlt1 + DigitRowIndex(digit));
    if (e.code == "Minus") return Extended(ScanAltMinus);
    if (e.code == "Equal") return Extended(ScanAltEquals);
    return {};
  }
  // Ctrl with a character is the browser's (copy, paste, find, reload...),
  // except Ctrl+S: the browser would offer to save the page, never the
  // tile, so the program gets it and answers it as any key it does not know.
  if (ctrl) {
    if (AltLetter(e) == SaveLetter) return Plain(SaveLetter - 'a' + 1, BiosScanCodeOf(e.code));
    return {};
  }
  if (!OneCharacter(key)) return {};  // Shift, CapsLock, Dead, Unidentified, ...
  const std::string typed = TextToCodePage437(key);
  if (typed.size() != 1) return {};  // a character code page 437 lacks
  return Plain(static_cast<unsigned char>(typed[0]), BiosScanCodeOf(e.code));
}

BrowserKey BrowserKeyOf(std::string_view key, std::string_view code, int modifierBits) {
  BrowserKey event;
  event.key = key;
  event.code = code;
  event.ctrl = modifierBits & 1;
  event.alt = modifierBits & 2;
  event.shift = modifierBits & 4;
  event.altGraph = modifierBits & 8;
  event.meta = modifierBits & 16;
  return event;
}

}  // namespace display
