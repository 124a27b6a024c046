#pragma once
// The title screen shown while the user gets ready.

// Draws it, waits for a key or a click, and clears the screen.
void DrawTitleScreen();
