#include "platform/speaker.h"

#include "platform/display.h"
#include "platform/session.h"
#include "platform/sound_log.h"

namespace speaker {

namespace {

int toneHertz = 0;            // 0: silent
long millisecondsOfTone = 0;  // delays since the tone started

}  // namespace

void ToneOn(int hertz) {
  if (toneHertz != 0) ToneOff();
  toneHertz = hertz;
  millisecondsOfTone = 0;
  if (display::IsOpen()) display::ToneOn(hertz);
}

void ToneOff() {
  if (toneHertz != 0) soundlog::Tone(toneHertz, millisecondsOfTone);
  toneHertz = 0;
  millisecondsOfTone = 0;
  if (display::IsOpen()) display::ToneOff();
}

void Delay(int milliseconds) {
  if (milliseconds <= 0) return;
  if (toneHertz != 0) millisecondsOfTone += milliseconds;
  session::PresentNow();
  session::SleepMilliseconds(milliseconds);
}

void Click() {
  soundlog::Click();
  if (display::IsOpen()) display::Click();
}

}  // namespace speaker
