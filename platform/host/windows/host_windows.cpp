// Windows: a closed file is on the disk as far as this program can tell, a
// sleep is a sleep, the command line comes in UTF-16, and a program with a
// window borrows the console it was started from for its messages.

#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
// windows.h first: the header below needs its definitions.
#include <shellapi.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "hostfile/windows/windows_text.h"
#include "platform/host/shared/host.h"

namespace host {

namespace {

// Whether the standard handle leads somewhere: a file, a pipe or a console
// the program was given.
bool Connected(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

// Windows' files are the disk's: another program's change is there at
// once, and a closed file is on the disk as far as this program can tell.
int RefreshFiles() { return 0; }
int PersistFiles() { return 0; }

void Sleep(int milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void ConnectConsole() {
  // Output sent to a file or a pipe stays there; output with nowhere to go
  // goes to the console of whoever started the program, if there is one (a
  // double click from Explorer has none, and then nothing is shown).
  const bool output = Connected(STD_OUTPUT_HANDLE);
  const bool errors = Connected(STD_ERROR_HANDLE);
  if (output && errors) return;
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
  if (!output && std::freopen("CONOUT$", "w", stdout)) std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
  if (!errors && std::freopen("CONOUT$", "w", stderr)) std::setvbuf(stderr, nullptr, _IONBF, 0);
}

std::vector<std::string> CommandLineWords(int argc, char** argv) {
  // The C run time gives argv in the machine's code page, which cannot hold
  // every name; the wide command line holds them all. It is split as the
  // run time splits it, so the two agree on the words.
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> words;
  if (wide && count == argc) {
    for (int i = 1; i < count; ++i) words.push_back(windows_text::Narrow(wide[i]));
  } else {
    words.assign(argv + (argc > 0 ? 1 : 0), argv + argc);
  }
  if (wide) LocalFree(wide);
  return words;
}

// Windows always has a sound system and a graphics driver of some kind;
// SDL falls back on its own when they cannot do what it asks.
bool SoundDeviceMayExist() { return true; }
bool GraphicsDeviceMayExist() { return true; }

}  // namespace host
