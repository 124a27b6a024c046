// The window: the visual page through the palette, host input turned into
// BIOS keys and mouse driver state, and presenting only when something
// changed, from inside the program's own polls (never from a timer thread).
//
// The poll, wait and present cycle. The program is a set of polling loops
// (the main loop, every box, menu, drag and dialog), and each of their
// keyboard and mouse polls comes here:
//   Pump         moves every waiting host event into the key buffer or the
//                mouse driver, then presents if the visual page, palette
//                or window changed and a frame is due (8 ms after the last).
//   WaitBriefly  is called by a poll that found nothing new for its caller.
//                If any pump since the last wait handed over an event, it
//                returns at once: the mouse poll may have taken a key, and
//                the keyboard poll a move, and the poll that wants it must
//                look before anyone sleeps. Otherwise it sleeps until the
//                next host event, a pending frame's time, the end of a held
//                button's hold, or one second, and takes the event that
//                woke it. An idle program so sleeps in the host's wait.
//   Present      before a delay (a beep): the screen as it is, now.
// A frame shows only what changed (see sdl_present.h).

#include <SDL.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>

#include "platform/graphics/graphics.h"
#include "platform/host/sdl/sdl_audio.h"
#include "platform/host/sdl/sdl_keys.h"
#include "platform/host/sdl/sdl_present.h"
#include "platform/host/shared/display.h"
#include "platform/host/shared/display_geometry.h"
#include "platform/host/shared/frame_timing.h"
#include "platform/input/key_codes.h"
#include "platform/input/keyboard.h"
#include "platform/input/mouse.h"

namespace display {

namespace {

constexpr Uint32 FocusClickMilliseconds = 100;
// A button change waits at most this long for the program to read the one
// before it; a program that does not read the mouse meanwhile (a box that
// waits for a key) then misses the click, as it did with the old driver.
constexpr Uint32 ButtonHoldMilliseconds = 250;
constexpr std::size_t MaxDeferredEvents = 256;

struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};

struct State {
  std::unique_ptr<SDL_Window, WindowDeleter> window;
  Presenter presenter;  // goes before the window it draws into
  bool squarePixels = false;
  bool fullScreen = false;
  std::uint64_t shownGeneration = 0;
  bool mustRedraw = true;
  Uint64 lastPresent = 0;
  // Keyboard: whether the text event after a key belongs to a key already
  // delivered (Ctrl, Alt, keys that type nothing), and the scan code of the
  // key whose text is awaited.
  bool skipText = false;
  std::uint8_t textScan = 0;
  // Mouse.
  bool focused = false;
  Uint32 focusGainedAt = 0;
  int heldButtons = 0;
  int swallowedButtons = 0;  // pressed to focus the window: never passed on
  bool warpPending = false;
  int warpX = 0;
  int warpY = 0;
  // Mouse events held back until the driver's last change has been read.
  std::deque<SDL_Event> deferred;
  // Host events have been handed to the keyboard or the mouse since the
  // last wait. The poll that took them out of the host's queue may have
  // been the other device's (the mouse poll can take a key), so the caller
  // that then finds nothing for itself must not start waiting on a queue
  // that is already empty: the input would sit unseen until the next host
  // event or the end of the wait.
  bool eventsSinceWait = false;
};

State* state = nullptr;
std::unique_ptr<State> owner;

Placement WindowPlacement() {
  int w = 0, h = 0;
  SDL_GetWindowSize(state->window.get(), &w, &h);
  return PlaceScreen(w, h, state->squarePixels);
}

int ButtonBit(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    default: return 0;
  }
}

void MovedTo(int windowX, int windowY) {
  int x, y;
  WindowToScreen(WindowPlacement(), windowX, windowY, x, y);
  mouse::HostMoved(x, y);
}

void ToggleFullScreen() {
  state->fullScreen = !state->fullScreen;
  SDL_SetWindowFullscreen(state->window.get(), state->fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  state->mustRedraw = true;
}

void HandleKey(const SDL_KeyboardEvent& key) {
  const KeyTranslation t = TranslateKey(key.keysym.sym, key.keysym.scancode, key.keysym.mod);
  state->skipText = t.kind != KeyTranslation::Kind::FromText;
  switch (t.kind) {
    case KeyTranslation::Kind::Plain: keyboard::PushKey(t.character, t.scan); break;
    case KeyTranslation::Kind::Extended: keyboard::PushKey(0, t.scan); break;
    case KeyTranslation::Kind::ToggleFullScreen:
      if (!key.repeat) ToggleFullScreen();
      break;
    case KeyTranslation::Kind::FromText: state->textScan = t.scan; break;
    case KeyTranslation::Kind::Ignore: break;
  }
}

void HandleText(const SDL_TextInputEvent& text) {
  const bool skip = state->skipText || CommandModifiers(static_cast<Uint16>(SDL_GetModState()));
  state->skipText = false;
  if (skip) return;
  for (char c : TextToCodePage437(text.text)) keyboard::PushKey(static_cast<std::uint8_t>(c), state->textScan);
}

void HandleWindowEvent(const SDL_WindowEvent& w) {
  switch (w.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      state->focused = true;
      state->focusGainedAt = w.timestamp;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      state->focused = false;
      // A button held while the window lost focus would never be let go.
      if (state->heldButtons) {
        state->heldButtons = 0;
        mouse::HostButtons(0);
      }
      state->swallowedButtons = 0;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED: state->mustRedraw = true; break;
    default: break;
  }
}

void HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN: HandleKey(e.key); break;
    case SDL_TEXTINPUT: HandleText(e.text); break;
    case SDL_MOUSEMOTION:
      if (state->warpPending && e.motion.x == state->warpX && e.motion.y == state->warpY) {
        state->warpPending = false;  // the echo of our own warp: the driver is there already
        break;
      }
      state->warpPending = false;
      MovedTo(e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN: {
      const int bit = ButtonBit(e.button.button);
      if (!bit) break;
      if (!state->focused || !SDL_TICKS_PASSED(e.button.timestamp, state->focusGainedAt + FocusClickMilliseconds)) {
        state->swallowedButtons |= bit;  // this click only brought the window forward
        break;
      }
      state->heldButtons |= bit;
      MovedTo(e.button.x, e.button.y);
      mouse::HostButtons(state->heldButtons);
      break;
    }
    case SDL_MOUSEBUTTONUP: {
      const int bit = ButtonBit(e.button.button);
      if (!bit) break;
      if (state->swallowedButtons & bit) {
        state->swallowedButtons &= ~bit;
        break;
      }
      state->heldButtons &= ~bit;
      mouse::HostButtons(state->heldButtons);
      break;
    }
    case SDL_WINDOWEVENT: HandleWindowEvent(e.window); break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: state->mustRedraw = true; break;  // the texture's pixels are gone
    case SDL_QUIT:
      // The window's close button asks the way F10 asks: the program's own
      // quit question comes up, so unsaved work is never lost silently.
      keyboard::PushKey(0, ScanF10);
      break;
    default: break;
  }
}

bool IsMouseEvent(const SDL_Event& e) {
  return e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP;
}

// The driver reports only the buttons' present state, so a press and its
// release handled in one pump would never be seen. A button change waits
// until the program has read the change before it.
bool MustWait(const SDL_Event& e) {
  if (e.type != SDL_MOUSEBUTTONDOWN && e.type != SDL_MOUSEBUTTONUP) return false;
  if (!mouse::ChangeUnread()) return false;
  return !SDL_TICKS_PASSED(SDL_GetTicks(), e.button.timestamp + ButtonHoldMilliseconds);
}

void Defer(const SDL_Event& e) {
  std::deque<SDL_Event>& d = state->deferred;
  if (e.type == SDL_MOUSEMOTION && !d.empty() && d.back().type == SDL_MOUSEMOTION) {
    d.back() = e;  // only the latest position of a run of moves matters
    return;
  }
  if (d.size() >= MaxDeferredEvents) d.pop_front();
  d.push_back(e);
}

// Hands a host event to the keyboard or the mouse, or holds a mouse event
// back until the driver's last change has been read.
void Take(const SDL_Event& e) {
  if (IsMouseEvent(e) && (!state->deferred.empty() || MustWait(e)))
    Defer(e);
  else
    HandleEvent(e);
  if (state) state->eventsSinceWait = true;
}

bool FramePending() { return state->mustRedraw || gfx::VisualGeneration() != state->shownGeneration; }

void PresentFrame() {
  state->shownGeneration = gfx::VisualGeneration();
  PresentChanges(state->presenter, state->mustRedraw);
  state->mustRedraw = false;
  state->lastPresent = SDL_GetTicks64();
}

// SDL falls back on drivers that show nothing when no display is there; a
// program that cannot be seen must not start. Asked for by name in
// SDL_VIDEODRIVER (a headless smoke test), they are fine.
bool ShowsAScreen() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const std::string_view name = driver;
  if (name != "offscreen" && name != "dummy" && name != "evdev") return true;
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  return requested && SDL_strcasecmp(requested, driver) == 0;
}

// Without a graphics device, SDL's OpenGL renderer runs on a software
// rasteriser that takes most of a second and a hundred megabytes to start,
// and SDL would back even the plain window surface with it. The window's
// own framebuffer does the job at once.
void AvoidSoftwareOpenGl() {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// Without a session bus SDL's message bus client would fork a helper to
// look for one to start (autolaunch), which costs start-up time and starts
// a daemon nobody asked for. Where no session bus is named, name one that
// does not exist: the desktop services SDL wanted from it are not there
// either way.
void NoBusAutolaunch() {
  if (!SDL_getenv("DBUS_SESSION_BUS_ADDRESS"))
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-session-bus", 0);
}

// The program's icon on the window's frame and in the task bar. SDL copies
// the pixels, so the surface only wraps them for the call.
void SetIcon(SDL_Window* window, const Settings& settings) {
  if (!settings.icon || settings.iconSide <= 0) return;
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(settings.icon), settings.iconSide,
                                         settings.iconSide, 32, settings.iconSide * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace

int Open(const Settings& settings) {
  if (state) return gfx::GrOk;
  // Ctrl+C in the terminal ends the program as it ends any other; the
  // window's close button is handled as a key (above).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  const bool renderer = WantsRenderer();
  if (!renderer) AvoidSoftwareOpenGl();
  NoBusAutolaunch();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return gfx::GrNotDetected;
  SDL_SetEventFilter(nullptr, nullptr);  // a window closed before dropped them all
  if (!ShowsAScreen()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return gfx::GrNotDetected;
  }
  auto s = std::make_unique<State>();
  s->squarePixels = settings.squarePixels;
  SDL_Rect usable{0, 0, 0, 0};
  SDL_GetDisplayUsableBounds(0, &usable);
  int width = 0, height = 0;
  DefaultWindowSize(usable.w, usable.h, settings.squarePixels, width, height);
  s->window.reset(SDL_CreateWindow("Orvale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!s->window || !OpenPresenter(s->presenter, s->window.get(), settings.squarePixels, renderer)) {
    s.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return gfx::GrNotDetected;
  }
  SDL_SetWindowMinimumSize(s->window.get(), gfx::ScreenWidth / 4, gfx::ScreenHeight / 4);
  SetIcon(s->window.get(), settings);
  SDL_ShowCursor(SDL_DISABLE);  // the program draws its own pointer
  SDL_StartTextInput();
  owner = std::move(s);
  state = owner.get();
  state->focused = (SDL_GetWindowFlags(state->window.get()) & SDL_WINDOW_INPUT_FOCUS) != 0;
  // No frame yet: the program's first poll shows its first screen whole. A
  // black frame now would only cost a whole window's drawing on the way.
  return gfx::GrOk;
}

void Close() {
  CloseAudio();
  if (!state) return;
  state = nullptr;
  // Nothing more is read from the queue. Destroying the window queues
  // events of its own (hidden, focus lost), and SDL 2.26 wakes a wait that
  // may still name this window by sending it a message on a second X
  // connection; arriving after the window is gone, that message is an X
  // error that ends the process with status 1 instead of the program's own.
  // Dropping every event from here on sends no such message.
  SDL_SetEventFilter([](void*, SDL_Event*) { return 0; }, nullptr);
  owner.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // The last user of SDL gone: let it close what it opened on the side
  // (its message bus connection among them).
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

bool IsOpen() { return state != nullptr; }

void Pump() {
  if (!state) return;
  while (!state->deferred.empty() && !MustWait(state->deferred.front())) {
    const SDL_Event e = state->deferred.front();
    state->deferred.pop_front();
    HandleEvent(e);
    state->eventsSinceWait = true;
  }
  SDL_Event e;
  while (state && SDL_PollEvent(&e)) Take(e);
  if (state && FramePending() && SDL_GetTicks64() - state->lastPresent >= Uint64{FrameMilliseconds}) PresentFrame();
}

void WaitBriefly() {
  if (!state) {
    SDL_Delay(1);
    return;
  }
  if (state->eventsSinceWait) {
    // Give every poller a look at what came before sleeping (see State).
    state->eventsSinceWait = false;
    return;
  }
  const Uint64 now = SDL_GetTicks64();
  int timeout = IdleWaitMilliseconds;
  // A held-back button change is let go when its hold runs out.
  if (!state->deferred.empty()) {
    const Uint32 held = SDL_GetTicks() - state->deferred.front().common.timestamp;
    timeout = held >= ButtonHoldMilliseconds ? 0 : static_cast<int>(ButtonHoldMilliseconds - held);
  }
  if (FramePending()) {
    const Uint64 since = now - state->lastPresent;
    timeout = std::min(timeout, since >= Uint64{FrameMilliseconds} ? 0 : FrameMilliseconds - static_cast<int>(since));
  }
  // The event that ends the wait is taken at once: left in the queue, it
  // could hide behind SDL's end-of-poll marker from the next poll.
  SDL_Event e;
  if (timeout > 0 && SDL_WaitEventTimeout(&e, timeout)) Take(e);
}

void Present() {
  if (state && FramePending()) PresentFrame();
}

void WarpPointer(int x, int y) {
  // Only a window the user is working in may take the host pointer along.
  if (!state || !state->focused) return;
  // Moves made before the warp are history now: the program has put the
  // pointer somewhere else, and a stale move must not pull it back.
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_MOUSEMOTION);
  std::erase_if(state->deferred, [](const SDL_Event& e) { return e.type == SDL_MOUSEMOTION; });
  int windowX, windowY;
  ScreenToWindow(WindowPlacement(), x, y, windowX, windowY);
  SDL_WarpMouseInWindow(state->window.get(), windowX, windowY);
  state->warpPending = true;
  state->warpX = windowX;
  state->warpY = windowY;
}

// A window's close button goes through the program's own quit question,
// and a desktop has its keyboard: neither needs telling.
void ShowUnsavedChanges(bool) {}
void ExpectTyping(bool) {}

}  // namespace display
