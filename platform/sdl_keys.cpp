// Host keys to BIOS key codes, and typed text to code page 437.

#include "platform/sdl_keys.h"

#include <array>

#include "platform/key_codes.h"

namespace display {

namespace {

using Kind = KeyTranslation::Kind;

KeyTranslation Plain(int character, int scan) {
  return {Kind::Plain, static_cast<std::uint8_t>(character), static_cast<std::uint8_t>(scan)};
}
KeyTranslation Extended(int scan) { return {Kind::Extended, 0, static_cast<std::uint8_t>(scan)}; }

// The upper half of code page 437, as Unicode.
constexpr std::array<char16_t, 128> UpperHalf = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

int CodePage437(char32_t c) {
  if (c >= 0x20 && c < 0x7F) return static_cast<int>(c);
  for (std::size_t i = 0; i < UpperHalf.size(); ++i)
    if (UpperHalf[i] == c) return static_cast<int>(0x80 + i);
  return -1;
}

// The letter a key stands for: the one printed on it when the layout has
// Latin letters, else the one at its position on a US keyboard.
int LetterOf(SDL_Keycode key, SDL_Scancode scancode) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<int>(key - SDLK_a) + 'a';
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return scancode - SDL_SCANCODE_A + 'a';
  return 0;
}

// The cursor block and the keypad without Num Lock: plain, Ctrl, Alt codes.
struct Navigation {
  std::uint8_t plain, ctrl, alt;
};

bool NavigationOf(SDL_Keycode key, bool numLock, Navigation& n) {
  switch (key) {
    case SDLK_HOME: n = {ScanHome, ScanCtrlHome, ScanAltHome}; return true;
    case SDLK_UP: n = {ScanUp, ScanCtrlUp, ScanAltUp}; return true;
    case SDLK_PAGEUP: n = {ScanPgUp, ScanCtrlPgUp, ScanAltPgUp}; return true;
    case SDLK_LEFT: n = {ScanLeft, ScanCtrlLeft, ScanAltLeft}; return true;
    case SDLK_RIGHT: n = {ScanRight, ScanCtrlRight, ScanAltRight}; return true;
    case SDLK_END: n = {ScanEnd, ScanCtrlEnd, ScanAltEnd}; return true;
    case SDLK_DOWN: n = {ScanDown, ScanCtrlDown, ScanAltDown}; return true;
    case SDLK_PAGEDOWN: n = {ScanPgDn, ScanCtrlPgDn, ScanAltPgDn}; return true;
    case SDLK_INSERT: n = {ScanInsert, ScanCtrlInsert, ScanAltInsert}; return true;
    case SDLK_DELETE: n = {ScanDelete, ScanCtrlDelete, ScanAltDelete}; return true;
    default: break;
  }
  if (numLock) return false;  // the keypad types digits, through text
  switch (key) {
    case SDLK_KP_7: n = {ScanHome, ScanCtrlHome, 0}; return true;
    case SDLK_KP_8: n = {ScanUp, ScanCtrlUp, 0}; return true;
    case SDLK_KP_9: n = {ScanPgUp, ScanCtrlPgUp, 0}; return true;
    case SDLK_KP_4: n = {ScanLeft, ScanCtrlLeft, 0}; return true;
    case SDLK_KP_5: n = {ScanCentre, ScanCtrlCentre, 0}; return true;
    case SDLK_KP_6: n = {ScanRight, ScanCtrlRight, 0}; return true;
    case SDLK_KP_1: n = {ScanEnd, ScanCtrlEnd, 0}; return true;
    case SDLK_KP_2: n = {ScanDown, ScanCtrlDown, 0}; return true;
    case SDLK_KP_3: n = {ScanPgDn, ScanCtrlPgDn, 0}; return true;
    case SDLK_KP_0: n = {ScanInsert, ScanCtrlInsert, 0}; return true;
    case SDLK_KP_PERIOD: n = {ScanDelete, ScanCtrlDelete, 0}; return true;
    default: return false;
  }
}

}  // namespace

bool CommandModifiers(Uint16 modifiers) {
  const bool altGr = (modifiers & KMOD_MODE) != 0;
  return (modifiers & KMOD_CTRL) || (modifiers & KMOD_LALT) || ((modifiers & KMOD_RALT) && !altGr);
}

std::uint8_t BiosScanCode(SDL_Scancode s) {
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return LetterScanCodes[s - SDL_SCANCODE_A];
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_0) return static_cast<std::uint8_t>(ScanDigit1 + (s - SDL_SCANCODE_1));
  if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F10) return static_cast<std::uint8_t>(ScanF1 + (s - SDL_SCANCODE_F1));
  switch (s) {
    case SDL_SCANCODE_ESCAPE: return ScanEsc;
    case SDL_SCANCODE_MINUS: return ScanMinus;
    case SDL_SCANCODE_EQUALS: return ScanEquals;
    case SDL_SCANCODE_BACKSPACE: return ScanBackspace;
    case SDL_SCANCODE_TAB: return ScanTab;
    case SDL_SCANCODE_LEFTBRACKET: return ScanLeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET: return ScanRightBracket;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return ScanEnter;
    case SDL_SCANCODE_SEMICOLON: return ScanSemicolon;
    case SDL_SCANCODE_APOSTROPHE: return ScanApostrophe;
    case SDL_SCANCODE_GRAVE: return ScanGrave;
    case SDL_SCANCODE_BACKSLASH:
    case SDL_SCANCODE_NONUSBACKSLASH: return ScanBackslash;
    case SDL_SCANCODE_COMMA: return ScanComma;
    case SDL_SCANCODE_PERIOD: return ScanPeriod;
    case SDL_SCANCODE_SLASH: return ScanSlash;
    case SDL_SCANCODE_KP_MULTIPLY: return ScanKeypadStar;
    case SDL_SCANCODE_SPACE: return ScanSpace;
    case SDL_SCANCODE_KP_7: return ScanHome;
    case SDL_SCANCODE_KP_8: return ScanUp;
    case SDL_SCANCODE_KP_9: return ScanPgUp;
    case SDL_SCANCODE_KP_MINUS: return ScanKeypadMinus;
    case SDL_SCANCODE_KP_4: return ScanLeft;
    case SDL_SCANCODE_KP_5: return ScanCentre;
    case SDL_SCANCODE_KP_6: return ScanRight;
    case SDL_SCANCODE_KP_PLUS: return ScanKeypadPlus;
    case SDL_SCANCODE_KP_1: return ScanEnd;
    case SDL_SCANCODE_KP_2: return ScanDown;
    case SDL_SCANCODE_KP_3: return ScanPgDn;
    case SDL_SCANCODE_KP_0: return ScanInsert;
    case SDL_SCANCODE_KP_PERIOD: return ScanDelete;
    default: return 0;
  }
}

KeyTranslation TranslateKey(SDL_Keycode key, SDL_Scancode scancode, Uint16 modifiers) {
  const bool ctrl = (modifiers & KMOD_CTRL) != 0;
  const bool alt = (modifiers & KMOD_LALT) || ((modifiers & KMOD_RALT) && !(modifiers & KMOD_MODE));
  const bool shift = (modifiers & KMOD_SHIFT) != 0;
  const int scan = BiosScanCode(scancode);

  if (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) return {Kind::ToggleFullScreen, 0, 0};

  Navigation n{};
  if (NavigationOf(key, (modifiers & KMOD_NUM) != 0, n)) {
    const int code = ctrl ? n.ctrl : alt ? n.alt : n.plain;
    return code ? Extended(code) : KeyTranslation{};
  }
  if (key >= SDLK_F1 && key <= SDLK_F10) {
    const int k = static_cast<int>(key - SDLK_F1);
    return Extended((alt ? ScanAltF1 : ctrl ? ScanCtrlF1 : shift ? ScanShiftF1 : ScanF1) + k);
  }
  if (key == SDLK_F11 || key == SDLK_F12) {
    const int k = key == SDLK_F12 ? 1 : 0;
    return Extended((alt ? ScanAltF11 : ctrl ? ScanCtrlF11 : shift ? ScanShiftF11 : ScanF11) + k);
  }
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return ctrl ? Plain(KeyCtrlEnter, ScanEnter) : Plain(KeyEnter, ScanEnter);
    case SDLK_ESCAPE: return alt ? Extended(ScanEsc) : Plain(KeyEsc, ScanEsc);
    case SDLK_BACKSPACE:
      if (alt) return Extended(ScanBackspace);
      return ctrl ? Plain(KeyCtrlBackspace, ScanBackspace) : Plain(KeyBackspace, ScanBackspace);
    case SDLK_TAB:
      if (alt) return Extended(ScanAltTab);
      if (ctrl) return Extended(ScanCtrlTab);
      return shift ? Extended(ScanTab) : Plain(KeyTab, ScanTab);
    default: break;
  }
  if (alt) {
    if (int letter = LetterOf(key, scancode)) return Extended(LetterScanCodes[letter - 'a']);
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0)
      return Extended(ScanAlt1 + (scancode - SDL_SCANCODE_1));
    if (scancode == SDL_SCANCODE_MINUS) return Extended(ScanAltMinus);
    if (scancode == SDL_SCANCODE_EQUALS) return Extended(ScanAltEquals);
    return {};
  }
  if (ctrl) {
    if (int letter = LetterOf(key, scancode)) return Plain(letter - 'a' + 1, scan);
    // Ctrl with [ \ ] 6 - types the control characters 27..31.
    switch (key) {
      case SDLK_LEFTBRACKET: return Plain(KeyEsc, scan);
      case SDLK_BACKSLASH: return Plain(28, scan);
      case SDLK_RIGHTBRACKET: return Plain(29, scan);
      case SDLK_6: return Plain(30, scan);
      case SDLK_MINUS: return Plain(31, scan);
      case SDLK_SPACE: return Plain(KeySpace, scan);
      default: return {};
    }
  }
  return {Kind::FromText, 0, static_cast<std::uint8_t>(scan)};
}

std::string TextToCodePage437(std::string_view utf8) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size()) {
      ++i;
      continue;
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) valid = false;
      c = (c << 6) | (next & 0x3F);
    }
    if (!valid) {
      ++i;
      continue;
    }
    i += static_cast<std::size_t>(length);
    if (int code = CodePage437(c); code >= 0) out.push_back(static_cast<char>(code));
  }
  return out;
}

}  // namespace display
