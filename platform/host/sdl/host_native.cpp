// The desktop: a closed file is on the disk as far as this program can
// tell, and a sleep is a sleep.

#include <chrono>
#include <thread>

#include "platform/host/shared/host.h"

namespace host {

// Every program sees the one disk.
int RefreshFiles() { return 0; }

int PersistFiles() { return 0; }

void Sleep(int milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace host
