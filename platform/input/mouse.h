#pragma once
// The mouse driver: position in 640x350 screen coordinates whatever the
// window size, buttons (bit 0 left, bit 1 right, bit 2 middle), and the
// horizontal and vertical limits the program sets.

namespace mouse {

// Function 0: -1 when a mouse is installed, 0 when not.
int Reset();
bool Installed();
// Function 3 (a poll: pumps host events or applies the next script step).
void Read(int& buttons, int& x, int& y);
// Function 4: moves the driver's position and, in a window, the host pointer.
void SetPosition(int x, int y);
// The press the last read returned comes once more with the next read, as
// a new press at the same spot, and every later change of the buttons and
// the position waits behind it. A menu closed by a press outside its items
// so hands the same press on to the main loop, however short the click:
// with the old driver the button was still down when the main loop looked,
// here the release may already have come. Nothing happens when the last
// read returned no button.
void RepeatLastPress();
// Functions 7 and 8.
void SetHorizontalLimits(int minX, int maxX);
void SetVerticalLimits(int minY, int maxY);

// Back-end side.
void SetInstalled(bool installed);  // before Reset: --no-mouse says false
void HostMoved(int x, int y);       // clamped to the limits
void HostButtons(int buttons);
int CurrentButtons();
// True from a host change until the next Read returned it (the script
// driver waits for this before it applies its next step).
bool ChangeUnread();
void CurrentPosition(int& x, int& y);
void ResetState();

}  // namespace mouse
