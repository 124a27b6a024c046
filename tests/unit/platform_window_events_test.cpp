// The window back-end's handling of host events, on SDL's dummy video
// driver: synthetic key, text, mouse and window events go in, and the
// keyboard buffer and the mouse driver show what the program would see.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "platform/graphics/graphics.h"
#include "platform/host/shared/display.h"
#include "platform/input/host_mouse.h"
#include "platform/input/keyboard.h"
#include "platform/input/mouse.h"

namespace {

class WindowEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    keyboard::Reset();
    mouse::SetInstalled(true);
    mouse::ResetState();
    ASSERT_EQ(display::Open(display::Settings{}), gfx::GrOk);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    display::Pump();
    keyboard::Reset();
  }
  void TearDown() override {
    display::Close();
    unsetenv("SDL_VIDEODRIVER");
    keyboard::Reset();
    mouse::ResetState();
  }

  static void Key(SDL_Keycode key, SDL_Scancode scancode, Uint16 modifiers, const char* text = nullptr) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = scancode;
    e.key.keysym.mod = modifiers;
    SDL_PushEvent(&e);
    if (text) {
      SDL_Event t{};
      t.type = SDL_TEXTINPUT;
      SDL_strlcpy(t.text.text, text, sizeof t.text.text);
      SDL_PushEvent(&t);
    }
  }
  static void Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
  }
  static void Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
  }
  static void Button(bool down, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
  // Everything waiting in the keyboard buffer, as the program reads it.
  static std::vector<int> Keys() {
    std::vector<int> codes;
    while (keyboard::WaitingCount() > 0) codes.push_back(keyboard::ReadKey());
    return codes;
  }
  // Focus, then keep clear of the click that only brings a window forward.
  static void Focus() {
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    display::Pump();
    SDL_Delay(150);
  }
  static void WindowSize(int& w, int& h) {
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 1000; ++id)
      if (SDL_Window* found = SDL_GetWindowFromID(id)) window = found;
    SDL_GetWindowSize(window, &w, &h);
  }
};

TEST_F(WindowEvents, KeysReachTheBufferOnceEach) {
  Key(SDLK_a, SDL_SCANCODE_A, KMOD_NONE, "a");
  Key(SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT, "A");
  Key(SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL, "a");  // Ctrl-A is 1, its text is no second key
  Key(SDLK_h, SDL_SCANCODE_H, KMOD_LALT, "h");   // Alt-H
  Key(SDLK_F1, SDL_SCANCODE_F1, KMOD_NONE);
  Key(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT);    // kept by the window: full screen
  Key(SDLK_e, SDL_SCANCODE_2, KMOD_NONE, "\xC3\xA9");  // a French keyboard's e acute
  Key(SDLK_KP_5, SDL_SCANCODE_KP_5, KMOD_NONE);
  display::Pump();
  EXPECT_EQ(Keys(), (std::vector<int>{'a', 'A', 1, 0, 35, 0, 59, 0x82, 0, 76}));
}

TEST_F(WindowEvents, ClosingTheWindowAsksAsF10Does) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  display::Pump();
  EXPECT_EQ(Keys(), (std::vector<int>{0, 68}));
}

TEST_F(WindowEvents, PointerInScreenPixelsAndEveryClickSeen) {
  Focus();
  int w = 0, h = 0;
  WindowSize(w, h);
  ASSERT_GT(w, 0);
  Motion(w / 2, h / 2);
  display::Pump();
  int x = -1, y = -1;
  mouse::CurrentPosition(x, y);
  EXPECT_NEAR(x, 320, 2);
  EXPECT_NEAR(y, 175, 2);
  Motion(w + 50, h + 50);  // outside the window (the pointer is captured while a button is down)
  display::Pump();
  mouse::CurrentPosition(x, y);
  EXPECT_EQ(x, 639);
  EXPECT_EQ(y, 349);

  // A whole click inside one pump: the driver shows the press to one read
  // and the release to the next, so the program sees both.
  int buttons = -1;
  mouse::Read(buttons, x, y);
  Button(true, SDL_BUTTON_RIGHT, 0, 0);
  Button(false, SDL_BUTTON_RIGHT, 0, 0);
  display::Pump();
  mouse::Read(buttons, x, y);
  EXPECT_EQ(buttons, 2);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  display::Pump();
  mouse::Read(buttons, x, y);
  EXPECT_EQ(buttons, 0);

  Button(true, SDL_BUTTON_LEFT, 10, 10);
  Button(true, SDL_BUTTON_MIDDLE, 10, 10);
  display::Pump();
  mouse::Read(buttons, x, y);
  EXPECT_EQ(buttons, 1);
  display::Pump();
  mouse::Read(buttons, x, y);
  EXPECT_EQ(buttons, 1 | 4);
}

TEST_F(WindowEvents, TheClickThatFocusesTheWindowIsNotPassedOn) {
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  Button(true, SDL_BUTTON_LEFT, 5, 5);
  Window(SDL_WINDOWEVENT_FOCUS_GAINED);
  Button(false, SDL_BUTTON_LEFT, 5, 5);
  display::Pump();
  display::Pump();
  EXPECT_EQ(mouse::CurrentButtons(), 0);
  // Straight after the focus came, a press is still the focusing one.
  Button(true, SDL_BUTTON_LEFT, 5, 5);
  display::Pump();
  EXPECT_EQ(mouse::CurrentButtons(), 0);
  Button(false, SDL_BUTTON_LEFT, 5, 5);
  display::Pump();
  SDL_Delay(150);
  Button(true, SDL_BUTTON_LEFT, 5, 5);
  // A button pressed alone waits for a partner of a chord that might come.
  SDL_Delay(static_cast<Uint32>(hostmouse::ChordMilliseconds));
  display::Pump();
  EXPECT_EQ(mouse::CurrentButtons(), 1);
  // Losing the focus with a button down lets it go.
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  display::Pump();
  int buttons = -1, x, y;
  mouse::Read(buttons, x, y);
  display::Pump();
  EXPECT_EQ(mouse::CurrentButtons(), 0);
}

TEST_F(WindowEvents, WithoutAMouseDriverNothingMoves) {
  mouse::SetInstalled(false);
  Focus();
  Motion(3, 3);
  Button(true, SDL_BUTTON_LEFT, 3, 3);
  display::Pump();
  EXPECT_EQ(mouse::CurrentButtons(), 0);
  EXPECT_EQ(mouse::Reset(), 0);
}

}  // namespace
