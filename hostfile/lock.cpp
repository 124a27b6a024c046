// Locks with a time limit, on either host.
//
// The lock is taken without blocking and tried again after short, growing
// sleeps, so a program never hangs on another one: after
// LockWaitMilliseconds it gives up. Each host's side says how one try goes
// (TryLock) and whether the name still leads to the file (StillNamed).

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include "hostfile/descriptor_io.h"
#include "hostfile/files.h"

namespace hostfile {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto FirstRetry = std::chrono::milliseconds(1);
constexpr auto LongestRetry = std::chrono::milliseconds(16);

// A file system that keeps no locks (some network ones) still lets us write.
bool LocksUnsupported(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS; }

}  // namespace

int Lock(File& file, bool exclusive, int* waitedMilliseconds) {
  const Clock::time_point start = Clock::now();
  const Clock::time_point deadline = start + std::chrono::milliseconds(LockWaitMilliseconds);
  auto retry = FirstRetry;
  auto note = [&] {
    if (waitedMilliseconds)
      *waitedMilliseconds =
          static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
  };
  for (;;) {
    if (!file.IsOpen()) return EBADF;
    const int error = TryLock(file, exclusive);
    if (error == 0) {
      bool same = false;
      if (int failed = StillNamed(file, same)) return failed;
      note();
      if (same) return 0;
      // Moved on while we waited: the file the name holds now is the one to
      // lock. A file that is gone is not made again; one replaced over and
      // over counts as in use.
      if (Clock::now() >= deadline) return InUse;
      const OpenMode again = file.mode() == OpenMode::Read ? OpenMode::Read : OpenMode::ReadWrite;
      const std::string path = file.path();
      if (int failed = Open(path, again, file)) return failed;
      continue;
    }
    if (error == EINTR) continue;
    if (LocksUnsupported(error)) {
      note();
      return 0;
    }
    if (error != EWOULDBLOCK) return error;
    const Clock::time_point now = Clock::now();
    if (now >= deadline) {
      note();
      return InUse;
    }
    std::this_thread::sleep_for(std::min<Clock::duration>(retry, deadline - now));
    retry = std::min(retry * 2, LongestRetry);
  }
}

int Flush(const File& file) {
  if (!file.IsOpen()) return EBADF;
  return SyncDescriptor(file.descriptor());
}

}  // namespace hostfile
