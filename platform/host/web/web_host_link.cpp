// In the browser the page is the only host the machine can have, so its
// services are linked in directly instead of installed as pointers:
// Asyncify finds the functions that may pause by following direct calls
// from the page's pausing imports, and a call through a pointer would hide
// every keyboard, mouse and speaker call above it.

#include "platform/base/host_link.h"
#include "platform/host/shared/display.h"
#include "platform/host/shared/host.h"

namespace hostlink {

namespace {

// Opening the display needs the session's settings and never pauses, so it
// is the one service taken from what the session installs.
int (*openDisplay)() = nullptr;

}  // namespace

void Install(const Services& services) { openDisplay = services.openDisplay; }

int OpenDisplay() { return openDisplay ? openDisplay() : 0; }

void Poll() {
  if (display::IsOpen()) display::Pump();
}

void Idle() {
  if (display::IsOpen()) display::WaitBriefly();
}

void PresentNow() {
  if (display::IsOpen()) display::Present();
}

void Sleep(int milliseconds) { host::Sleep(milliseconds); }

void CloseDisplay() {
  if (display::IsOpen()) display::Close();
}

void WarpPointer(int x, int y) {
  if (display::IsOpen()) display::WarpPointer(x, y);
}

void ToneOn(int hertz) {
  if (display::IsOpen()) display::ToneOn(hertz);
}

void ToneOff() {
  if (display::IsOpen()) display::ToneOff();
}

void Click() {
  if (display::IsOpen()) display::Click();
}

int RefreshFiles() { return host::RefreshFiles(); }

int PersistFiles() { return host::PersistFiles(); }

}  // namespace hostlink
