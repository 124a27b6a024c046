// TEMPORARY until the window back-end lands: no display can be opened.
#include "platform/display.h"
#include "platform/graphics.h"
namespace display {
int Open(const Settings&) { return gfx::GrNotDetected; }
void Close() {}
bool IsOpen() { return false; }
void Pump() {}
void WaitBriefly() {}
void Present() {}
void WarpPointer(int, int) {}
void ToneOn(int) {}
void ToneOff() {}
void Click() {}
}  // namespace display
