// Shadowed text, the raised button box, the beep, the click and the waits
// for a key or a click.

#include "ui/feedback.h"

#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "platform/input/keyboard.h"
#include "platform/sound/speaker.h"
#include "ui/pointer.h"
#include "ui/track_pointer.h"

bool clickSoundEnabled = true;

void ResetFeedbackState() { clickSoundEnabled = true; }

void DrawShadowText(int x, int y, int textColour, int shadowColour, std::string_view text) {
  gfx::SetColour(shadowColour);
  gfx::OutTextXY(x + 1, y + 1, text);
  gfx::SetColour(textColour);
  gfx::OutTextXY(x, y, text);
}

void DrawButtonBox(int x1, int y1, int x2, int y2) {
  gfx::SetFillStyle(gfx::FillPattern::Solid, LightGrey);
  gfx::Bar(x1, y1, x2, y2);
  gfx::SetColour(DarkGrey);
  gfx::Rectangle(x1, y1, x2, y2);
  gfx::SetColour(White);
  gfx::Line(x2, y1, x2, y2);
  gfx::Line(x1, y2, x2, y2);
}

void ErrorBeep() {
  speaker::ToneOn(440);
  speaker::Delay(250);
  speaker::ToneOff();
}

void ClickSound() {
  if (!clickSoundEnabled) return;
  speaker::Click();
}

void WaitButtonsReleased() {
  if (!pointer.mousePresent) return;
  do {
    ReadPointer(pointer.pointerState.buttons, pointer.pointerState.x, pointer.pointerState.y);
  } while (pointer.pointerState.buttons != 0);
}

void WaitKeyOrClick(PointerShape shape) {
  // Keys typed before the wait do not end it, and a button already held
  // when it starts must be let go first.
  keyboard::Flush();
  WaitButtonsReleased();
  bool newPress = false;
  do {
    pointer.previousPointer.buttons = pointer.pointerState.buttons;
    TrackPointer(shape);
    newPress = NewPress();
  } while (!newPress && !keyboard::KeyPressed());

  if (newPress) {
    WaitButtonsReleased();
    ClickSound();
    return;
  }
  // Swallow the key whole, both codes of an extended key, so nothing of it
  // is left for whoever reads the keyboard next.
  if (keyboard::ReadKey() == 0) keyboard::ReadKey();
}
