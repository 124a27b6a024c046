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
