#include "platform/sound/speaker.h"

#include "platform/base/host_link.h"
#include "platform/sound/sound_log.h"

namespace speaker {

namespace {

int toneHertz = 0;            // 0: silent
long millisecondsOfTone = 0;  // delays since the tone started

}  // namespace

void ToneOn(int hertz) {
  if (toneHertz != 0) ToneOff();
  toneHertz = hertz;
  millisecondsOfTone = 0;
  hostlink::ToneOn(hertz);
}

void ToneOff() {
  if (toneHertz != 0) soundlog::Tone(toneHertz, millisecondsOfTone);
  toneHertz = 0;
  millisecondsOfTone = 0;
  hostlink::ToneOff();
}

void Delay(int milliseconds) {
  if (milliseconds <= 0) return;
  if (toneHertz != 0) millisecondsOfTone += milliseconds;
  hostlink::PresentNow();
  hostlink::Sleep(milliseconds);
}

void Click() {
  soundlog::Click();
  hostlink::Click();
}

}  // namespace speaker
