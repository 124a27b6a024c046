#pragma once
// Shadowed text, the raised button box, the error beep, the speaker click
// and the waits for a key or a click, which the editor screen itself needs.

#include <string_view>

#include "ui/pointer.h"

// On once the toolkit starts; nothing in the program turns it off.
extern bool clickSoundEnabled;
// The toolkit's start values: the click on.
void ResetFeedbackState();

void DrawShadowText(int x, int y, int textColour, int shadowColour, std::string_view text);
void DrawButtonBox(int x1, int y1, int x2, int y2);
void ErrorBeep();
void ClickSound();
// NoPointer: the pointer image is not moved (its position is still tracked).
void WaitKeyOrClick(PointerShape shape);
void WaitButtonsReleased();
