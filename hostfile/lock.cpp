// Advisory locks with a time limit, and flushing files and folders.
//
// The lock is flock's: one per open file, whole-file, shared or exclusive,
// the same for every program that takes it (the editor, tilset), and
// carried over NFS by the kernel as a byte-range lock. It is taken without
// blocking and tried again after short, growing sleeps, so a program never
// hangs on another one: after LockWaitMilliseconds it gives up.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the name the file was opened by still leads to it: a writer that
// replaces files whole renames a new one over it.
int StillNamed(const File& file, const Place& place, bool& same) {
  struct stat open, named;
  if (::fstat(file.descriptor(), &open) != 0) return errno;
  if (::fstatat(place.folder.get(), place.name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT) return errno;
    same = false;
    return 0;
  }
  same = SameFile(open, named);
  return 0;
}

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
    if (::flock(file.descriptor(), (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0) {
      bool same = false;
      if (int error = StillNamed(file, file.place(), same)) return error;
      note();
      if (same) return 0;
      // Moved on while we waited: the file the name holds now is the one to
      // lock. A file that is gone is not made again; one replaced over and
      // over counts as in use.
      if (Clock::now() >= deadline) return InUse;
      const OpenMode again = file.mode() == OpenMode::Read ? OpenMode::Read : OpenMode::ReadWrite;
      const std::string path = file.path();
      if (int error = Open(path, again, file)) return error;
      continue;
    }
    const int error = errno;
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

int SyncDescriptor(int fd) {
#ifdef __EMSCRIPTEN__
  (void)fd;
  return 0;
#else
  int result;
  do result = ::fsync(fd);
  while (result != 0 && errno == EINTR);
  return result == 0 ? 0 : errno;
#endif
}

int Flush(const File& file) {
  if (!file.IsOpen()) return EBADF;
  return SyncDescriptor(file.descriptor());
}

int FlushFolder(const File& file) {
  // A folder walked through may be open for its path only; flushing takes a
  // descriptor that reads it.
  const Descriptor folder(::openat(file.place().folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder) return 0;
  if (const int error = SyncDescriptor(folder.get()); error != 0 && error != EINVAL && error != EROFS) return error;
  return 0;
}

int Identify(const File& file, std::uint64_t& device, std::uint64_t& inode) {
  struct stat st;
  if (::fstat(file.descriptor(), &st) != 0) return errno;
  device = static_cast<std::uint64_t>(st.st_dev);
  inode = static_cast<std::uint64_t>(st.st_ino);
  return 0;
}

}  // namespace hostfile
