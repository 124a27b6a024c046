// Stop requests held back while a file is being written, on Windows:
// Ctrl-C, Ctrl-Break and the console window closing (the nearest Windows
// has to INT, QUIT and HUP) come to a handler on a thread of their own.
// Outside a write the handler lets them end the program at once, as they
// always did; inside one it waits until the last write is done, and then
// lets them.

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "hostfile/files.h"
#include "hostfile/windows/host_names.h"

namespace hostfile {

namespace {

std::mutex writesMutex;
std::condition_variable writesDone;
int writesUnderWay = 0;
std::atomic<bool> handlerInstalled{false};

BOOL WINAPI OnStopRequest(DWORD) {
  std::unique_lock lock(writesMutex);
  writesDone.wait(lock, [] { return writesUnderWay == 0; });
  return FALSE;  // the next handler, and at the end Windows, ends the program
}

}  // namespace

StopSignalsWait::StopSignalsWait() {
  if (!handlerInstalled.exchange(true)) SetConsoleCtrlHandler(&OnStopRequest, TRUE);
  const std::lock_guard lock(writesMutex);
  ++writesUnderWay;
}

StopSignalsWait::~StopSignalsWait() {
  {
    const std::lock_guard lock(writesMutex);
    --writesUnderWay;
  }
  writesDone.notify_all();
}

}  // namespace hostfile
