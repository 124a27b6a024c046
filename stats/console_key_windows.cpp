// Where zanstats talks to the console directly on Windows: whether the
// report goes to one, and a key read without echo from the console itself.

#include "stats/console_key.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// windows.h first: the headers below need its definitions.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <initializer_list>

namespace {

// The console's input while a key is awaited, and its mode before, so that
// Ctrl-C or Ctrl-Break (which end the program) still leave the console as
// it was: its mode outlives the program.
HANDLE consoleInput = INVALID_HANDLE_VALUE;
DWORD savedMode = 0;

BOOL WINAPI RestoreConsoleMode(DWORD) {
  if (consoleInput != INVALID_HANDLE_VALUE) SetConsoleMode(consoleInput, savedMode);
  return FALSE;  // on to the default handler, which ends the program
}

}  // namespace

void KeepStandardStreamsBinary() {
  for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
}

bool IsTerminal(std::FILE* stream) {
  // A console answers with its mode; the NUL device, which the run time
  // also calls a character device, does not.
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

bool WaitForConsoleKey() {
  // The console itself, not standard input: the pause works while the board
  // lists come from a file or a pipe.
  consoleInput = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, 0, nullptr);
  if (consoleInput == INVALID_HANDLE_VALUE) return false;
  if (!GetConsoleMode(consoleInput, &savedMode)) {
    CloseHandle(consoleInput);
    consoleInput = INVALID_HANDLE_VALUE;
    return false;
  }
  SetConsoleCtrlHandler(RestoreConsoleMode, TRUE);
  // Keys one at a time and unseen; Ctrl-C still ends the program.
  SetConsoleMode(consoleInput, ENABLE_PROCESSED_INPUT);
  bool got = false;
  INPUT_RECORD record;
  DWORD count = 0;
  // One key press (a key going down that types or moves something); mouse,
  // focus and size events and key releases are passed over.
  while (ReadConsoleInputW(consoleInput, &record, 1, &count) && count == 1) {
    if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown) {
      const WORD key = record.Event.KeyEvent.wVirtualKeyCode;
      if (key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU || key == VK_CAPITAL) continue;
      got = true;
      break;
    }
  }
  SetConsoleMode(consoleInput, savedMode);
  SetConsoleCtrlHandler(RestoreConsoleMode, FALSE);
  CloseHandle(consoleInput);
  consoleInput = INVALID_HANDLE_VALUE;
  return got;
}
