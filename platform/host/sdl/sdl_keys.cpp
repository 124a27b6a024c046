// Host keys to BIOS key codes.

#include "platform/host/sdl/sdl_keys.h"

#include "platform/input/key_codes.h"

namespace display {

namespace {

using Kind = KeyTranslation::Kind;

KeyTranslation Plain(int character, int scan) {
  return {Kind::Plain, static_cast<std::uint8_t>(character), static_cast<std::uint8_t>(scan)};
}
KeyTranslation Extended(int scan) { return {Kind::Extended, 0, static_cast<std::uint8_t>(scan)}; }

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

}  // namespace display
