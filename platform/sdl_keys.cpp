// Host keys to BIOS key codes.

#include "platform/sdl_keys.h"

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

constexpr std::uint8_t LetterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                         49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

// The cursor block and the keypad without Num Lock: plain, Ctrl, Alt codes.
struct Navigation {
  std::uint8_t plain, ctrl, alt;
};

bool NavigationOf(SDL_Keycode key, bool numLock, Navigation& n) {
  switch (key) {
    case SDLK_HOME: n = {71, 119, 151}; return true;
    case SDLK_UP: n = {72, 141, 152}; return true;
    case SDLK_PAGEUP: n = {73, 132, 153}; return true;
    case SDLK_LEFT: n = {75, 115, 155}; return true;
    case SDLK_RIGHT: n = {77, 116, 157}; return true;
    case SDLK_END: n = {79, 117, 159}; return true;
    case SDLK_DOWN: n = {80, 145, 160}; return true;
    case SDLK_PAGEDOWN: n = {81, 118, 161}; return true;
    case SDLK_INSERT: n = {82, 146, 162}; return true;
    case SDLK_DELETE: n = {83, 147, 163}; return true;
    default: break;
  }
  if (numLock) return false;  // the keypad types digits, through text
  switch (key) {
    case SDLK_KP_7: n = {71, 119, 0}; return true;
    case SDLK_KP_8: n = {72, 141, 0}; return true;
    case SDLK_KP_9: n = {73, 132, 0}; return true;
    case SDLK_KP_4: n = {75, 115, 0}; return true;
    case SDLK_KP_5: n = {76, 143, 0}; return true;
    case SDLK_KP_6: n = {77, 116, 0}; return true;
    case SDLK_KP_1: n = {79, 117, 0}; return true;
    case SDLK_KP_2: n = {80, 145, 0}; return true;
    case SDLK_KP_3: n = {81, 118, 0}; return true;
    case SDLK_KP_0: n = {82, 146, 0}; return true;
    case SDLK_KP_PERIOD: n = {83, 147, 0}; return true;
    default: return false;
  }
}

}  // namespace

bool CommandModifiers(Uint16 modifiers) {
  const bool altGr = (modifiers & KMOD_MODE) != 0;
  return (modifiers & KMOD_CTRL) || (modifiers & KMOD_LALT) || ((modifiers & KMOD_RALT) && !altGr);
}

std::uint8_t BiosScanCode(SDL_Scancode s) {
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return LetterScan[s - SDL_SCANCODE_A];
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_0) return static_cast<std::uint8_t>(2 + (s - SDL_SCANCODE_1));
  if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F10) return static_cast<std::uint8_t>(59 + (s - SDL_SCANCODE_F1));
  switch (s) {
    case SDL_SCANCODE_ESCAPE: return 1;
    case SDL_SCANCODE_MINUS: return 12;
    case SDL_SCANCODE_EQUALS: return 13;
    case SDL_SCANCODE_BACKSPACE: return 14;
    case SDL_SCANCODE_TAB: return 15;
    case SDL_SCANCODE_LEFTBRACKET: return 26;
    case SDL_SCANCODE_RIGHTBRACKET: return 27;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return 28;
    case SDL_SCANCODE_SEMICOLON: return 39;
    case SDL_SCANCODE_APOSTROPHE: return 40;
    case SDL_SCANCODE_GRAVE: return 41;
    case SDL_SCANCODE_BACKSLASH:
    case SDL_SCANCODE_NONUSBACKSLASH: return 43;
    case SDL_SCANCODE_COMMA: return 51;
    case SDL_SCANCODE_PERIOD: return 52;
    case SDL_SCANCODE_SLASH: return 53;
    case SDL_SCANCODE_KP_MULTIPLY: return 55;
    case SDL_SCANCODE_SPACE: return 57;
    case SDL_SCANCODE_KP_7: return 71;
    case SDL_SCANCODE_KP_8: return 72;
    case SDL_SCANCODE_KP_9: return 73;
    case SDL_SCANCODE_KP_MINUS: return 74;
    case SDL_SCANCODE_KP_4: return 75;
    case SDL_SCANCODE_KP_5: return 76;
    case SDL_SCANCODE_KP_6: return 77;
    case SDL_SCANCODE_KP_PLUS: return 78;
    case SDL_SCANCODE_KP_1: return 79;
    case SDL_SCANCODE_KP_2: return 80;
    case SDL_SCANCODE_KP_3: return 81;
    case SDL_SCANCODE_KP_0: return 82;
    case SDL_SCANCODE_KP_PERIOD: return 83;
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
    return Extended((alt ? 104 : ctrl ? 94 : shift ? 84 : 59) + k);
  }
  if (key == SDLK_F11 || key == SDLK_F12) {
    const int k = key == SDLK_F12 ? 1 : 0;
    return Extended((alt ? 139 : ctrl ? 137 : shift ? 135 : 133) + k);
  }
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return ctrl ? Plain(10, 28) : Plain(13, 28);
    case SDLK_ESCAPE: return alt ? Extended(1) : Plain(27, 1);
    case SDLK_BACKSPACE: return alt ? Extended(14) : ctrl ? Plain(127, 14) : Plain(8, 14);
    case SDLK_TAB: return alt ? Extended(165) : ctrl ? Extended(148) : shift ? Extended(15) : Plain(9, 15);
    default: break;
  }
  if (alt) {
    if (int letter = LetterOf(key, scancode)) return Extended(LetterScan[letter - 'a']);
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0) return Extended(120 + (scancode - SDL_SCANCODE_1));
    if (scancode == SDL_SCANCODE_MINUS) return Extended(130);
    if (scancode == SDL_SCANCODE_EQUALS) return Extended(131);
    return {};
  }
  if (ctrl) {
    if (int letter = LetterOf(key, scancode)) return Plain(letter - 'a' + 1, scan);
    switch (key) {
      case SDLK_LEFTBRACKET: return Plain(27, scan);
      case SDLK_BACKSLASH: return Plain(28, scan);
      case SDLK_RIGHTBRACKET: return Plain(29, scan);
      case SDLK_6: return Plain(30, scan);
      case SDLK_MINUS: return Plain(31, scan);
      case SDLK_SPACE: return Plain(32, scan);
      default: return {};
    }
  }
  return {Kind::FromText, 0, static_cast<std::uint8_t>(scan)};
}

}  // namespace display
