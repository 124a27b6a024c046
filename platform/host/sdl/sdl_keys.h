#pragma once
// Host keys to the BIOS key codes the program reads: a plain key is its
// character, an extended key is 0 followed by its scan code.
//
// Characters typed plainly, with Shift or with AltGr come from the window's
// text events (so every layout types what its keys show); anything with
// Ctrl or Alt, and the keys that type no character, come from key events.

#include <SDL.h>

#include <cstdint>

#include "platform/input/codepage437.h"

namespace display {

struct KeyTranslation {
  enum class Kind {
    Ignore,            // nothing for the program
    FromText,          // the text event that follows brings the character
    Plain,             // `character` (with `scan` as the BIOS gave it)
    Extended,          // 0, then `scan`
    ToggleFullScreen,  // kept by the window itself (Alt+Enter)
  };
  Kind kind = Kind::Ignore;
  std::uint8_t character = 0;
  std::uint8_t scan = 0;
};

KeyTranslation TranslateKey(SDL_Keycode key, SDL_Scancode scancode, Uint16 modifiers);

// True while a modifier is held that makes keys commands rather than text:
// Ctrl, or Alt other than AltGr.
bool CommandModifiers(Uint16 modifiers);

// The BIOS scan code of a key position (0 when it had none).
std::uint8_t BiosScanCode(SDL_Scancode scancode);

}  // namespace display
