#pragma once
// The calls the web back-end makes into the page (platform/web_browser.js).
// Four of them give the browser control until something happens; the
// build lists exactly those as the ones that may pause the program.

#include <cstdint>

extern "C" {

// Listens to the page's screen; returns 1 when the page has the focus, 0
// when not, -1 when there is no screen to draw on.
int orvale_browser_open();
void orvale_browser_close();
// Shows the rectangle (x, y, width, height) of a 640x350 frame of four
// bytes a pixel (red, green, blue, alpha).
void orvale_browser_present(const std::uint8_t* rgba, int x, int y, int width, int height);
// The oldest input event not yet taken, into eight numbers; 0 when none.
int orvale_browser_next_event(int* event);
// Forgets pointer moves not yet taken.
void orvale_browser_drop_moves();
int orvale_browser_hidden();
double orvale_browser_now();

// Pauses until an input event arrives or `milliseconds` pass. `settled`
// says the program has taken up all input and shows what it drew.
void orvale_browser_wait(int milliseconds, int settled);
// Pauses for `milliseconds`, input or not.
void orvale_browser_sleep(int milliseconds);
// Pauses until the page has brought the disk up to date with what other
// tabs stored; 0, or a DOS error code.
int orvale_browser_refresh();
// Pauses until the page has stored the files; 0, or a DOS error code.
int orvale_browser_persist();

// The program has work not yet saved (1) or none (0): closing the page
// asks first while it has.
void orvale_browser_unsaved_changes(int unsaved);
// The program waits for typed text (1) or no longer (0).
void orvale_browser_typing(int typing);

void orvale_browser_tone_on(int hertz);
void orvale_browser_tone_off();
void orvale_browser_click();
}

// What orvale_browser_next_event delivers: the first number is the kind.
namespace display::browser_event {
inline constexpr int Key = 1;          // character, scan
inline constexpr int Move = 2;         // x, y, width, height (page pixels over the screen), time
inline constexpr int Buttons = 3;      // buttons, x, y, width, height, time
inline constexpr int FocusGained = 4;  // time
inline constexpr int FocusLost = 5;
inline constexpr int Redraw = 6;  // the screen must be shown again
}  // namespace display::browser_event
