#include "platform/base/host_link.h"

namespace hostlink {

namespace {

Services installed;

}  // namespace

void Install(const Services& services) { installed = services; }

void Poll() {
  if (installed.poll) installed.poll();
}

void Idle() {
  if (installed.idle) installed.idle();
}

void PresentNow() {
  if (installed.presentNow) installed.presentNow();
}

void Sleep(int milliseconds) {
  if (installed.sleep && milliseconds > 0) installed.sleep(milliseconds);
}

int OpenDisplay() { return installed.openDisplay ? installed.openDisplay() : 0; }

void CloseDisplay() {
  if (installed.closeDisplay) installed.closeDisplay();
}

void WarpPointer(int x, int y) {
  if (installed.warpPointer) installed.warpPointer(x, y);
}

void ToneOn(int hertz) {
  if (installed.toneOn) installed.toneOn(hertz);
}

void ToneOff() {
  if (installed.toneOff) installed.toneOff();
}

void Click() {
  if (installed.click) installed.click();
}

int RefreshFiles() { return installed.refreshFiles ? installed.refreshFiles() : 0; }

int PersistFiles() { return installed.persistFiles ? installed.persistFiles() : 0; }

}  // namespace hostlink
