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

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>

#include "platform/graphics/graphics.h"
#include "platform/host/sdl/sdl_audio.h"
#include "platform/host/sdl/sdl_keys.h"
#include "platform/host/sdl/sdl_present.h"
#include "platform/host/shared/display.h"
#include "platform/host/shared/display_geometry.h"
#include "platform/host/shared/frame_timing.h"
#include "platform/input/codepage437.h"
#include "platform/input/host_mouse.h"
#include "platform/input/key_codes.h"
#include "platform/input/keyboard.h"

namespace display {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};

struct State {
  std::unique_ptr<SDL_Window, WindowDeleter> window;
  Presenter presenter;  // goes before the window it draws into
  bool squarePixels = false;
  bool integerScale = false;
  bool fullScreen = false;
  std::uint64_t shownGeneration = 0;
  bool mustRedraw = true;
  Uint64 lastPresent = 0;
  // Keyboard: whether the text event after a key belongs to a key already
  // delivered (Ctrl, Alt, keys that type nothing), and the scan code of the
  // key whose text is awaited.
  bool skipText = false;
  std::uint8_t textScan = 0;
  // Mouse: the held-back changes, chords and the focusing click are the
  // shared host mouse's (host_mouse.h); the echo of our own warp is ours.
  bool focused = false;
  bool warpPending = false;
  int warpX = 0;
  int warpY = 0;
  // Host events have been handed to the keyboard or the mouse since the
  // last wait. The poll that took them out of the host's queue may have
  // been the other device's (the mouse poll can take a key), so the caller
  // that then finds nothing for itself must not start waiting on a queue
  // that is already empty: the input would sit unseen until the next host
  // event or the end of the wait.
  bool eventsSinceWait = false;
  // ORVALE_FRAME_LOG names a file that gets the time of every frame shown,
  // in milliseconds of the host's steady clock: the window tests measure
  // how soon input shows against the program's own frames.
  std::unique_ptr<std::FILE, FileCloser> frameLog;
};

State* state = nullptr;
std::unique_ptr<State> owner;

Placement WindowPlacement() {
  int w = 0, h = 0;
  SDL_GetWindowSize(state->window.get(), &w, &h);
  return PlaceScreen(w, h, state->squarePixels, state->integerScale);
}

int ButtonBit(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    default: return 0;
  }
}

double Now() { return static_cast<double>(SDL_GetTicks()); }

hostmouse::Event MouseEvent(hostmouse::Event::Kind kind, int windowX, int windowY, int bit, Uint32 timestamp) {
  hostmouse::Event e;
  e.kind = kind;
  WindowToScreen(WindowPlacement(), windowX, windowY, e.x, e.y);
  e.bit = bit;
  e.time = static_cast<double>(timestamp);
  return e;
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
      hostmouse::FocusGained(static_cast<double>(w.timestamp));
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      state->focused = false;
      hostmouse::FocusLost();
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
      hostmouse::Arrive(MouseEvent(hostmouse::Event::Kind::Move, e.motion.x, e.motion.y, 0, e.motion.timestamp), Now());
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int bit = ButtonBit(e.button.button);
      if (!bit) break;
      const auto kind =
          e.type == SDL_MOUSEBUTTONDOWN ? hostmouse::Event::Kind::ButtonDown : hostmouse::Event::Kind::ButtonUp;
      hostmouse::Arrive(MouseEvent(kind, e.button.x, e.button.y, bit, e.button.timestamp), Now());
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

// Hands a host event to the keyboard, or to the host mouse, which may hold
// it back (host_mouse.h).
void Take(const SDL_Event& e) {
  HandleEvent(e);
  if (state) state->eventsSinceWait = true;
}

void DeliverHeldMouseEvents() {
  if (hostmouse::DeliverDue(Now()) > 0) state->eventsSinceWait = true;
}

bool FramePending() { return state->mustRedraw || gfx::VisualGeneration() != state->shownGeneration; }

void PresentFrame() {
  state->shownGeneration = gfx::VisualGeneration();
  PresentChanges(state->presenter, state->mustRedraw);
  state->mustRedraw = false;
  state->lastPresent = SDL_GetTicks64();
  if (state->frameLog) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(state->frameLog.get(), "%.3f\n", std::chrono::duration<double, std::milli>(now).count());
    std::fflush(state->frameLog.get());
  }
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
    SDL_setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-session-bus", 0);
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
  s->integerScale = settings.integerScale;
  SDL_Rect usable{0, 0, 0, 0};
  SDL_GetDisplayUsableBounds(0, &usable);
  int width = 0, height = 0;
  DefaultWindowSize(usable.w, usable.h, settings.squarePixels, width, height, settings.integerScale);
  s->window.reset(SDL_CreateWindow(CodePage437ToUtf8(settings.title.empty() ? "Orvale" : settings.title).c_str(),
                                   SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!s->window ||
      !OpenPresenter(s->presenter, s->window.get(), settings.squarePixels, settings.integerScale, renderer)) {
    s.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return gfx::GrNotDetected;
  }
  // Smaller, the window would drop rows and columns of the screen.
  int minWidth = 0, minHeight = 0;
  MinimumWindowSize(settings.squarePixels, minWidth, minHeight);
  SDL_SetWindowMinimumSize(s->window.get(), minWidth, minHeight);
  SetIcon(s->window.get(), settings);
  if (const char* log = SDL_getenv("ORVALE_FRAME_LOG"); log && *log) s->frameLog.reset(std::fopen(log, "a"));
  SDL_ShowCursor(SDL_DISABLE);  // the program draws its own pointer
  SDL_StartTextInput();
  owner = std::move(s);
  state = owner.get();
  state->focused = (SDL_GetWindowFlags(state->window.get()) & SDL_WINDOW_INPUT_FOCUS) != 0;
  hostmouse::Reset(state->focused);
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
  // Every waiting host event first, then what the host mouse may hand over:
  // the partner of a chord may be in the same batch.
  SDL_Event e;
  while (state && SDL_PollEvent(&e)) Take(e);
  if (!state) return;
  DeliverHeldMouseEvents();
  if (FramePending() && SDL_GetTicks64() - state->lastPresent >= Uint64{FrameMilliseconds}) PresentFrame();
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
  // A held-back mouse event is let go when its hold or chord runs out.
  const double due = hostmouse::MillisecondsUntilDue(Now());
  if (due >= 0) timeout = std::min(timeout, static_cast<int>(std::ceil(due)));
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

void SetTitle(const std::string& title) {
  if (state) SDL_SetWindowTitle(state->window.get(), CodePage437ToUtf8(title).c_str());
}

void WarpPointer(int x, int y) {
  // Only a window the user is working in may take the host pointer along.
  if (!state || !state->focused) return;
  // Moves made before the warp are history now: the program has put the
  // pointer somewhere else, and a stale move must not pull it back.
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_MOUSEMOTION);
  hostmouse::DropMoves();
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
