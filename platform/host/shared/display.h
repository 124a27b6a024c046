#pragma once
// The window back-end (SDL2): shows the visual page through the palette,
// turns host keyboard and mouse events into DOS key codes and driver state,
// and plays the speaker's tones.

#include <cstdint>
#include <string>

namespace display {

struct Settings {
  bool squarePixels = false;  // --no-aspect
  bool integerScale = false;  // --integer-scale
  std::string title;          // code page 437
  // A square icon for the window, iconSide rows of 0xAARRGGBB; none when null.
  const std::uint32_t* icon = nullptr;
  int iconSide = 0;
};

// Opens the window and the audio. Returns 0, or a negative graphics result
// code when no display can be opened. Without audio the speaker is silent.
int Open(const Settings& settings);
void Close();
bool IsOpen();
// Pumps host events into the keyboard and mouse; presents when the visual
// page or palette changed and a frame is due.
void Pump();
// Nothing new was found by the last poll: wait a moment for events.
void WaitBriefly();
void Present();
// The window's title, in code page 437.
void SetTitle(const std::string& title);
// Moves the host pointer to a 640x350 position (mouse function 4).
void WarpPointer(int x, int y);

// What the program says of the work in hand, for a host with its own ways
// to guard or help it: the tile has changes not yet saved (a page asks
// before it is closed), and the program waits for typed text (a page on a
// touch screen brings up its on-screen keyboard).
void ShowUnsavedChanges(bool unsaved);
void ExpectTyping(bool typing);

void ToneOn(int hertz);
void ToneOff();
void Click();

}  // namespace display
