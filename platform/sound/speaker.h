#pragma once
// The PC speaker: a tone at a frequency, silence, delays, and the click.

namespace speaker {

void ToneOn(int hertz);
void ToneOff();
// Shows the screen first, then really sleeps (no time passes in script mode).
void Delay(int milliseconds);
// One short pulse.
void Click();

}  // namespace speaker
