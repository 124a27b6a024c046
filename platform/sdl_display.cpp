// The window: the visual page through the palette, host input turned into
// BIOS keys and mouse driver state, and presenting only when something
// changed, from inside the program's own polls (never from a timer thread).

#include <SDL.h>
#include <stdlib.h>

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/display.h"
#include "platform/display_geometry.h"
#include "platform/graphics.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_keys.h"

namespace display {

namespace {

constexpr Uint64 FrameMilliseconds = 8;   // at most about 120 frames a second
// An idle poll waits for the next host event; every input event ends the
// wait at once, so the length only bounds how often an idle program wakes.
constexpr int IdleWaitMilliseconds = 1000;
constexpr int DeferredWaitMilliseconds = 10;
constexpr Uint32 FocusClickMilliseconds = 100;
// A button change waits at most this long for the program to read the one
// before it; a program that does not read the mouse meanwhile (a box that
// waits for a key) then misses the click, as it did with the old driver.
constexpr Uint32 ButtonHoldMilliseconds = 250;
constexpr std::size_t MaxDeferredEvents = 256;

struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

struct State {
  std::unique_ptr<SDL_Window, WindowDeleter> window;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer;
  std::unique_ptr<SDL_Texture, TextureDeleter> texture;
  bool squarePixels = false;
  bool fullScreen = false;
  std::array<std::uint32_t, 64> egaColour{};  // ARGB of every EGA register value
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

bool FramePending() { return state->mustRedraw || gfx::VisualGeneration() != state->shownGeneration; }

void PresentFrame() {
  const std::uint64_t generation = gfx::VisualGeneration();
  std::array<std::uint32_t, 16> colour;
  for (int i = 0; i < 16; ++i) colour[static_cast<std::size_t>(i)] = state->egaColour[gfx::PaletteValue(i) & 63];
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(state->texture.get(), nullptr, &pixels, &pitch) == 0) {
    const std::uint8_t* page = gfx::PagePixels(gfx::VisualPage());
    for (int y = 0; y < gfx::ScreenHeight; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
      const std::uint8_t* source = page + static_cast<std::ptrdiff_t>(y) * gfx::ScreenWidth;
      for (int x = 0; x < gfx::ScreenWidth; ++x) row[x] = colour[source[x] & 15];
    }
    SDL_UnlockTexture(state->texture.get());
  }
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(state->renderer.get(), &w, &h);
  const Placement p = PlaceScreen(w, h, state->squarePixels);
  const SDL_Rect target{p.x, p.y, p.width, p.height};
  SDL_SetRenderDrawColor(state->renderer.get(), 0, 0, 0, 255);
  SDL_RenderClear(state->renderer.get());
  SDL_RenderCopy(state->renderer.get(), state->texture.get(), nullptr, &target);
  SDL_RenderPresent(state->renderer.get());
  state->shownGeneration = generation;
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
// rasteriser that takes most of a second and a hundred megabytes to start;
// the plain software renderer on the window's own framebuffer does the
// same job at once. A renderer named in SDL_RENDER_DRIVER wins.
void ChooseRenderer() {
  if (SDL_getenv("SDL_RENDER_DRIVER")) return;
  std::error_code ignored;
  if (std::filesystem::exists("/dev/dri", ignored)) return;
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// Without a session bus SDL's message bus client would fork a helper to
// look for one to start (autolaunch), which costs start-up time and starts
// a daemon nobody asked for. Where no session bus is named, name one that
// does not exist: the desktop services SDL wanted from it are not there
// either way.
void NoBusAutolaunch() {
  if (!SDL_getenv("DBUS_SESSION_BUS_ADDRESS")) setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-session-bus", 0);
}

}  // namespace

int Open(const Settings& settings) {
  if (state) return gfx::GrOk;
  // Ctrl+C in the terminal ends the program as it ends any other; the
  // window's close button is handled as a key (above).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  ChooseRenderer();
  NoBusAutolaunch();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return gfx::GrNotDetected;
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
  if (s->window) s->renderer.reset(SDL_CreateRenderer(s->window.get(), -1, 0));
  if (s->renderer)
    s->texture.reset(SDL_CreateTexture(s->renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                       gfx::ScreenWidth, gfx::ScreenHeight));
  if (!s->texture) {
    s.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return gfx::GrNotDetected;
  }
  SDL_SetTextureScaleMode(s->texture.get(), SDL_ScaleModeNearest);
  SDL_SetWindowMinimumSize(s->window.get(), gfx::ScreenWidth / 4, gfx::ScreenHeight / 4);
  for (int v = 0; v < 64; ++v) s->egaColour[static_cast<std::size_t>(v)] = 0xFF000000u | gfx::EgaToRgb(v);
  SDL_ShowCursor(SDL_DISABLE);  // the program draws its own pointer
  SDL_StartTextInput();
  owner = std::move(s);
  state = owner.get();
  state->focused = (SDL_GetWindowFlags(state->window.get()) & SDL_WINDOW_INPUT_FOCUS) != 0;
  PresentFrame();
  return gfx::GrOk;
}

void Close() {
  CloseAudio();
  if (!state) return;
  state = nullptr;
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
  }
  SDL_Event e;
  while (state && SDL_PollEvent(&e)) {
    if (IsMouseEvent(e) && (!state->deferred.empty() || MustWait(e))) Defer(e);
    else HandleEvent(e);
  }
  if (state && FramePending() && SDL_GetTicks64() - state->lastPresent >= FrameMilliseconds) PresentFrame();
}

void WaitBriefly() {
  if (!state) {
    SDL_Delay(1);
    return;
  }
  int timeout = state->deferred.empty() ? IdleWaitMilliseconds : DeferredWaitMilliseconds;
  if (FramePending()) {
    const Uint64 since = SDL_GetTicks64() - state->lastPresent;
    timeout = since >= FrameMilliseconds ? 0 : static_cast<int>(FrameMilliseconds - since);
  }
  if (timeout > 0) SDL_WaitEventTimeout(nullptr, timeout);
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

}  // namespace display
