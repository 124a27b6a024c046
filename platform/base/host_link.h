#pragma once
// What the emulated machine asks of whichever host runs it. The devices
// (keyboard, mouse, speaker, graphics, DOS files) sit below every host, so
// they cannot call a window or a script directly: the session installs the
// host's services here at start, and the devices call through. Until then
// every service does nothing, which is what a unit test of one device wants.

namespace hostlink {

struct Services {
  void (*poll)() = nullptr;        // pump host input into the devices
  void (*idle)() = nullptr;        // the last poll brought nothing: wait a moment
  void (*presentNow)() = nullptr;  // show the screen as it is, before a delay
  void (*sleep)(int milliseconds) = nullptr;
  int (*openDisplay)() = nullptr;  // 0, or a negative graphics result code
  void (*closeDisplay)() = nullptr;
  void (*warpPointer)(int x, int y) = nullptr;  // mouse function 4, 640x350 coordinates
  void (*toneOn)(int hertz) = nullptr;
  void (*toneOff)() = nullptr;
  void (*click)() = nullptr;
  // Before the DOS layer looks at the disk (an open, a listing, a search):
  // take in what other programs sharing the storage changed. Returns 0 or a
  // DOS error code.
  int (*refreshFiles)() = nullptr;
  // A file opened for writing was closed, or a file erased: make it last.
  // Returns 0 or a DOS error code.
  int (*persistFiles)() = nullptr;
};

void Install(const Services& services);

void Poll();
void Idle();
void PresentNow();
void Sleep(int milliseconds);
int OpenDisplay();
void CloseDisplay();
void WarpPointer(int x, int y);
void ToneOn(int hertz);
void ToneOff();
void Click();
int RefreshFiles();
int PersistFiles();

}  // namespace hostlink
