// The browser tab: the visual page through the palette on the page's
// canvas, the browser's keys and pointer turned into BIOS keys and mouse
// driver state, and Web Audio for the speaker. Like the window, it presents
// only when something changed, from inside the program's own polls; a
// waiting program gives the browser control until the next input event or
// frame, and a hidden tab draws nothing.

#include <emscripten.h>

#include <array>
#include <cstdint>
#include <memory>

#include "platform/graphics/graphics.h"
#include "platform/host/shared/display.h"
#include "platform/host/shared/display_geometry.h"
#include "platform/host/shared/frame_timing.h"
#include "platform/host/web/web_browser.h"
#include "platform/host/web/web_keys.h"
#include "platform/input/host_mouse.h"
#include "platform/input/keyboard.h"
#include "platform/input/mouse.h"
#include "setformat/palette.h"

namespace display {

namespace {

constexpr int DeferredWaitMilliseconds = 10;
// A poll may find nothing new while the program has not yet acted on what
// the poll before it found (the main loop reading the pointer a drag let
// go of): a program that drew since its last wait waits only this long,
// and the long wait comes when a whole pass changed nothing on the screen.
constexpr int SettleWaitMilliseconds = 1;
constexpr int ButtonBits[] = {1, 2, 4};
// While a button is held, the positions of a stroke are handed over one
// for each time the program reads the mouse, so a fast stroke paints every
// one of them. Moves older than this are taken together (the latest
// counts): a program that does not read the mouse meanwhile (a box waiting
// for a key) is not kept from its keys.
constexpr double StrokePaceMilliseconds = 100;

constexpr int Width = gfx::ScreenWidth;
constexpr int Height = gfx::ScreenHeight;

struct State {
  std::array<std::uint32_t, 64> egaColour{};  // RGBA of every EGA register value, as bytes in memory
  std::array<std::uint32_t, Width * Height> frame{};
  std::uint64_t shownGeneration = 0;
  bool mustRedraw = true;
  double lastPresent = -FrameMilliseconds;
  int hostButtons = 0;   // what the page last said of the buttons
  bool unsaved = false;  // what the page was last told
  bool typing = false;
  // A pump since the last wait brought input: the poll that idles next may
  // have asked the other device (a mouse read while a key came), so the
  // program gets one more pass before it waits.
  bool inputArrived = false;
  std::uint64_t generationAtLastWait = 0;
};

State* state = nullptr;
std::unique_ptr<State> owner;

bool Visible() { return !orvale_browser_hidden(); }

bool FramePending() { return state->mustRedraw || gfx::VisualGeneration() != state->shownGeneration; }

void ShowRect(const std::uint8_t* page, const std::array<std::uint32_t, 16>& colour, const gfx::ScreenRect& r) {
  for (int y = r.top; y <= r.bottom; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * Width;
    for (int x = r.left; x <= r.right; ++x) state->frame[row + x] = colour[page[row + x] & 15];
  }
  orvale_browser_present(reinterpret_cast<const std::uint8_t*>(state->frame.data()), r.left, r.top,
                         r.right - r.left + 1, r.bottom - r.top + 1);
}

// Shows the visual page through the palette: only what the drawing
// operations changed (the pointer moving, a box opening), or all of it after
// a page flip, a palette change, or when the page must be shown again.
void PresentFrame() {
  const std::uint64_t generation = gfx::VisualGeneration();
  const gfx::VisualChanges changes = gfx::TakeVisualChanges();
  std::array<std::uint32_t, 16> colour;
  for (int i = 0; i < 16; ++i) colour[static_cast<std::size_t>(i)] = state->egaColour[gfx::PaletteValue(i) & 63];
  const std::uint8_t* page = gfx::PagePixels(gfx::VisualPage());
  if (state->mustRedraw || changes.everything) {
    ShowRect(page, colour, gfx::ScreenRect{0, 0, Width - 1, Height - 1});
  } else {
    for (int i = 0; i < changes.count; ++i) ShowRect(page, colour, changes.rects[static_cast<std::size_t>(i)]);
  }
  state->shownGeneration = generation;
  state->mustRedraw = false;
  state->lastPresent = orvale_browser_now();
}

void ScreenPixel(int pageX, int pageY, int width, int height, int& x, int& y) {
  const Placement whole{0, 0, width > 0 ? width : 1, height > 0 ? height : 1};
  WindowToScreen(whole, pageX, pageY, x, y);
}

void ButtonsChanged(int buttons, int x, int y, double time, double now) {
  for (int bit : ButtonBits) {
    if ((buttons & bit) == (state->hostButtons & bit)) continue;
    hostmouse::Event e;
    e.kind = buttons & bit ? hostmouse::Event::Kind::ButtonDown : hostmouse::Event::Kind::ButtonUp;
    e.x = x;
    e.y = y;
    e.bit = bit;
    e.time = time;
    hostmouse::Arrive(e, now);
  }
  state->hostButtons = buttons;
}

void HandleEvent(const int (&e)[8], double now) {
  namespace kind = browser_event;
  switch (e[0]) {
    case kind::Key: keyboard::PushKey(static_cast<std::uint8_t>(e[1]), static_cast<std::uint8_t>(e[2])); break;
    case kind::Move: {
      hostmouse::Event move;
      ScreenPixel(e[1], e[2], e[3], e[4], move.x, move.y);
      move.time = now;
      hostmouse::Arrive(move, now);
      break;
    }
    case kind::Buttons: {
      int x, y;
      ScreenPixel(e[2], e[3], e[4], e[5], x, y);
      ButtonsChanged(e[1], x, y, e[6], now);
      break;
    }
    case kind::FocusGained: hostmouse::FocusGained(e[1]); break;
    case kind::FocusLost:
      hostmouse::FocusLost();
      state->hostButtons = 0;
      break;
    case kind::Redraw: state->mustRedraw = true; break;
    default: break;
  }
}

}  // namespace

int Open(const Settings&) {
  if (state) return gfx::GrOk;
  const int focused = orvale_browser_open();
  if (focused < 0) return gfx::GrNotDetected;
  owner = std::make_unique<State>();
  state = owner.get();
  for (int v = 0; v < 64; ++v) {
    const std::uint32_t rgb = EgaToRgb(v);
    // Canvas pixels are red, green, blue, alpha bytes; wasm is little-endian.
    state->egaColour[static_cast<std::size_t>(v)] =
        0xFF000000u | (rgb & 0xFFu) << 16 | (rgb & 0xFF00u) | (rgb >> 16 & 0xFFu);
  }
  hostmouse::Reset(focused == 1);
  if (Visible()) PresentFrame();
  return gfx::GrOk;
}

void Close() {
  if (!state) return;
  orvale_browser_tone_off();
  orvale_browser_close();
  state = nullptr;
  owner.reset();
}

bool IsOpen() { return state != nullptr; }

// A move of a stroke the program has not read yet, recent enough that the
// next one should wait for it.
bool StrokeMoveUnread(const int (&e)[8], double now) {
  return e[0] == browser_event::Move && mouse::CurrentButtons() != 0 && mouse::ChangeUnread() &&
         now - e[5] < StrokePaceMilliseconds;
}

void Pump() {
  if (!state) return;
  const double now = orvale_browser_now();
  // Every waiting event first, then what the host mouse may hand over: the
  // partner of a chord may be among them.
  int event[8];
  while (orvale_browser_next_event(event)) {
    HandleEvent(event, now);
    state->inputArrived = true;
    if (StrokeMoveUnread(event, now)) break;
  }
  if (hostmouse::DeliverDue(now) > 0) state->inputArrived = true;
  if (FramePending() && Visible() && now - state->lastPresent >= FrameMilliseconds) PresentFrame();
}

void WaitBriefly() {
  if (!state) {
    orvale_browser_sleep(1);
    return;
  }
  if (state->inputArrived) {
    state->inputArrived = false;
    return;
  }
  int timeout = hostmouse::HasDeferred() ? DeferredWaitMilliseconds : IdleWaitMilliseconds;
  const bool drewSinceLastWait = gfx::VisualGeneration() != state->generationAtLastWait;
  state->generationAtLastWait = gfx::VisualGeneration();
  if (drewSinceLastWait) timeout = SettleWaitMilliseconds;
  const bool framePending = FramePending() && Visible();
  if (framePending) {
    const double since = orvale_browser_now() - state->lastPresent;
    timeout = since >= FrameMilliseconds ? 0 : static_cast<int>(FrameMilliseconds - since) + 1;
  }
  if (timeout <= 0) return;
  const bool settled = !drewSinceLastWait && !framePending && !hostmouse::HasDeferred() &&
                       keyboard::WaitingCount() == 0 && !mouse::ChangeUnread();
  orvale_browser_wait(timeout, settled ? 1 : 0);
}

void Present() {
  if (state && FramePending() && Visible()) PresentFrame();
}

// The page keeps a title of its own.
void SetTitle(const std::string&) {}

void WarpPointer(int, int) {
  // A page cannot move the pointer. The driver is where the program put it
  // until the user moves; moves made before are history.
  if (!state) return;
  hostmouse::DropMoves();
  orvale_browser_drop_moves();
}

void ShowUnsavedChanges(bool unsaved) {
  if (!state || unsaved == state->unsaved) return;
  state->unsaved = unsaved;
  orvale_browser_unsaved_changes(unsaved ? 1 : 0);
}

void ExpectTyping(bool typing) {
  if (!state || typing == state->typing) return;
  state->typing = typing;
  orvale_browser_typing(typing ? 1 : 0);
}

void ToneOn(int hertz) {
  if (hertz > 0) orvale_browser_tone_on(hertz);
}
void ToneOff() { orvale_browser_tone_off(); }
void Click() { orvale_browser_click(); }

}  // namespace display

// Called by the page for every key press, while the program waits: the
// page must know at once whether the key is the program's, to keep it from
// the browser. Pure: it only translates.
namespace {
std::array<char, 64> keyText{};
std::array<char, 64> codeText{};
}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* orvale_key_text() { return keyText.data(); }
EMSCRIPTEN_KEEPALIVE char* orvale_key_code() { return codeText.data(); }

// Modifier bits: 1 Ctrl, 2 Alt, 4 Shift, 8 AltGraph, 16 Meta. Returns the
// kind (WebKeyTranslation::Kind), the character << 8 and the scan << 16.
EMSCRIPTEN_KEEPALIVE int orvale_translate_key(int modifiers) {
  keyText.back() = 0;
  codeText.back() = 0;
  const display::WebKeyTranslation t =
      display::TranslateBrowserKey(display::BrowserKeyOf(keyText.data(), codeText.data(), modifiers));
  return static_cast<int>(t.kind) | t.character << 8 | t.scan << 16;
}

}  // extern "C"
