// Host keys to BIOS key codes, and typed text to code page 437.

#include <gtest/gtest.h>

#include <string>

#include "platform/host/sdl/sdl_keys.h"

namespace {

using display::KeyTranslation;
using Kind = KeyTranslation::Kind;

struct KeyCase {
  const char* what;
  SDL_Keycode key;
  SDL_Scancode scancode;
  Uint16 modifiers;
  Kind kind;
  int character;
  int scan;
};

constexpr Uint16 None = KMOD_NONE;
constexpr Uint16 Num = KMOD_NUM;
constexpr Uint16 Ctrl = KMOD_LCTRL;
constexpr Uint16 Alt = KMOD_LALT;
constexpr Uint16 Shift = KMOD_LSHIFT;

TEST(SdlKeys, TranslationTable) {
  const KeyCase cases[] = {
      {"F1", SDLK_F1, SDL_SCANCODE_F1, None, Kind::Extended, 0, 59},
      {"F10", SDLK_F10, SDL_SCANCODE_F10, None, Kind::Extended, 0, 68},
      {"F6", SDLK_F6, SDL_SCANCODE_F6, Num, Kind::Extended, 0, 64},
      {"Shift-F1", SDLK_F1, SDL_SCANCODE_F1, Shift, Kind::Extended, 0, 84},
      {"Ctrl-F1", SDLK_F1, SDL_SCANCODE_F1, Ctrl, Kind::Extended, 0, 94},
      {"Alt-F1", SDLK_F1, SDL_SCANCODE_F1, Alt, Kind::Extended, 0, 104},
      {"Alt-H", SDLK_h, SDL_SCANCODE_H, Alt, Kind::Extended, 0, 35},
      {"Alt-I", SDLK_i, SDL_SCANCODE_I, Alt, Kind::Extended, 0, 23},
      {"Alt-F", SDLK_f, SDL_SCANCODE_F, Alt, Kind::Extended, 0, 33},
      {"Alt-E", SDLK_e, SDL_SCANCODE_E, Alt, Kind::Extended, 0, 18},
      {"Alt-O", SDLK_o, SDL_SCANCODE_O, Alt, Kind::Extended, 0, 24},
      {"Alt-T", SDLK_t, SDL_SCANCODE_T, Alt, Kind::Extended, 0, 20},
      {"Alt-Q", SDLK_q, SDL_SCANCODE_Q, Alt, Kind::Extended, 0, 16},
      {"Alt-L", SDLK_l, SDL_SCANCODE_L, Alt, Kind::Extended, 0, 38},
      {"Alt-S", SDLK_s, SDL_SCANCODE_S, Alt, Kind::Extended, 0, 31},
      {"Alt-D", SDLK_d, SDL_SCANCODE_D, Alt, Kind::Extended, 0, 32},
      {"Alt-M", SDLK_m, SDL_SCANCODE_M, Alt, Kind::Extended, 0, 50},
      {"Alt-A", SDLK_a, SDL_SCANCODE_A, Alt, Kind::Extended, 0, 30},
      {"Alt-Z", SDLK_z, SDL_SCANCODE_Z, Alt, Kind::Extended, 0, 44},
      {"Shift-Alt-H", SDLK_h, SDL_SCANCODE_H, Alt | Shift, Kind::Extended, 0, 35},
      {"right Alt-H", SDLK_h, SDL_SCANCODE_H, KMOD_RALT, Kind::Extended, 0, 35},
      // The letter printed on the key counts: A on a French keyboard sits where Q is.
      {"Alt-A (AZERTY)", SDLK_a, SDL_SCANCODE_Q, Alt, Kind::Extended, 0, 30},
      // A layout without Latin letters falls back on the key's position.
      {"Alt-H (Cyrillic)", 0x0440, SDL_SCANCODE_H, Alt, Kind::Extended, 0, 35},
      {"Alt-1", SDLK_1, SDL_SCANCODE_1, Alt, Kind::Extended, 0, 120},
      {"Alt-,", SDLK_COMMA, SDL_SCANCODE_COMMA, Alt, Kind::Ignore, 0, 0},
      {"Up", SDLK_UP, SDL_SCANCODE_UP, None, Kind::Extended, 0, 72},
      {"Down", SDLK_DOWN, SDL_SCANCODE_DOWN, None, Kind::Extended, 0, 80},
      {"Left", SDLK_LEFT, SDL_SCANCODE_LEFT, None, Kind::Extended, 0, 75},
      {"Right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, Num, Kind::Extended, 0, 77},
      {"Home", SDLK_HOME, SDL_SCANCODE_HOME, None, Kind::Extended, 0, 71},
      {"End", SDLK_END, SDL_SCANCODE_END, None, Kind::Extended, 0, 79},
      {"PgUp", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, None, Kind::Extended, 0, 73},
      {"PgDn", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, None, Kind::Extended, 0, 81},
      {"Delete", SDLK_DELETE, SDL_SCANCODE_DELETE, None, Kind::Extended, 0, 83},
      {"keypad 5", SDLK_KP_5, SDL_SCANCODE_KP_5, None, Kind::Extended, 0, 76},
      {"keypad 8", SDLK_KP_8, SDL_SCANCODE_KP_8, None, Kind::Extended, 0, 72},
      {"keypad 5, Num Lock", SDLK_KP_5, SDL_SCANCODE_KP_5, Num, Kind::FromText, 0, 76},
      {"Ctrl-Left", SDLK_LEFT, SDL_SCANCODE_LEFT, Ctrl, Kind::Extended, 0, 115},
      {"Ctrl-Right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, Ctrl, Kind::Extended, 0, 116},
      {"Ctrl-Home", SDLK_HOME, SDL_SCANCODE_HOME, Ctrl, Kind::Extended, 0, 119},
      {"Ctrl-End", SDLK_END, SDL_SCANCODE_END, Ctrl, Kind::Extended, 0, 117},
      {"Ctrl-PgUp", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, Ctrl, Kind::Extended, 0, 132},
      {"Ctrl-PgDn", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, KMOD_RCTRL, Kind::Extended, 0, 118},
      {"Ctrl-keypad 4", SDLK_KP_4, SDL_SCANCODE_KP_4, Ctrl, Kind::Extended, 0, 115},
      {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, None, Kind::Plain, 13, 28},
      {"keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, Num, Kind::Plain, 13, 28},
      {"Esc", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, None, Kind::Plain, 27, 1},
      {"Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, None, Kind::Plain, 8, 14},
      {"Tab", SDLK_TAB, SDL_SCANCODE_TAB, None, Kind::Plain, 9, 15},
      {"Shift-Tab", SDLK_TAB, SDL_SCANCODE_TAB, Shift, Kind::Extended, 0, 15},
      {"Ctrl-A", SDLK_a, SDL_SCANCODE_A, Ctrl, Kind::Plain, 1, 30},
      {"Ctrl-Z", SDLK_z, SDL_SCANCODE_Z, Ctrl, Kind::Plain, 26, 44},
      {"Ctrl-Shift-C", SDLK_c, SDL_SCANCODE_C, Ctrl | Shift, Kind::Plain, 3, 46},
      {"Ctrl-.", SDLK_PERIOD, SDL_SCANCODE_PERIOD, Ctrl, Kind::Ignore, 0, 0},
      {"a", SDLK_a, SDL_SCANCODE_A, None, Kind::FromText, 0, 30},
      {"Shift-a", SDLK_a, SDL_SCANCODE_A, Shift, Kind::FromText, 0, 30},
      {"space", SDLK_SPACE, SDL_SCANCODE_SPACE, None, Kind::FromText, 0, 57},
      {"AltGr-Q", SDLK_q, SDL_SCANCODE_Q, KMOD_RALT | KMOD_MODE, Kind::FromText, 0, 16},
      {"Shift alone", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, Shift, Kind::FromText, 0, 0},
      {"Alt-Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, Alt, Kind::ToggleFullScreen, 0, 0},
  };
  for (const KeyCase& c : cases) {
    const KeyTranslation t = display::TranslateKey(c.key, c.scancode, c.modifiers);
    EXPECT_EQ(t.kind, c.kind) << c.what;
    EXPECT_EQ(t.character, c.character) << c.what;
    EXPECT_EQ(t.scan, c.scan) << c.what;
  }
}

TEST(SdlKeys, CommandModifiersKeepTextFromDuplicating) {
  EXPECT_TRUE(display::CommandModifiers(KMOD_LCTRL));
  EXPECT_TRUE(display::CommandModifiers(KMOD_RCTRL | KMOD_SHIFT));
  EXPECT_TRUE(display::CommandModifiers(KMOD_LALT));
  EXPECT_TRUE(display::CommandModifiers(KMOD_RALT));
  EXPECT_FALSE(display::CommandModifiers(KMOD_RALT | KMOD_MODE));  // AltGr types
  EXPECT_FALSE(display::CommandModifiers(KMOD_SHIFT | KMOD_NUM | KMOD_CAPS));
}

TEST(SdlKeys, TypedTextInCodePage437) {
  EXPECT_EQ(display::TextToCodePage437("aZ#7 ~"), "aZ#7 ~");
  EXPECT_EQ(display::TextToCodePage437("\xC3\xA9\xC3\xBC\xC3\x9F"), "\x82\x81\xE1");  // é ü ß
  EXPECT_EQ(display::TextToCodePage437("\xE2\x94\x82\xE2\x88\x9A"), "\xB3\xFB");      // │ √
  EXPECT_EQ(display::TextToCodePage437("\xC2\xA0"), "\xFF");                          // no-break space
  EXPECT_EQ(display::TextToCodePage437("\xE2\x82\xAC"
                                       "x"),
            "x");                                                 // € is not there
  EXPECT_EQ(display::TextToCodePage437("\xF0\x9F\x98\x80"), "");  // nor any emoji
  EXPECT_EQ(display::TextToCodePage437("\xFF"
                                       "a\xC3"),
            "a");  // broken UTF-8
  EXPECT_EQ(display::TextToCodePage437("\xC3"
                                       "a"),
            "a");
}

}  // namespace
