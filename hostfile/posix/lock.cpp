// Locks, flushes and identity on a POSIX system.
//
// The lock is flock's: one per open file, whole-file, shared or exclusive,
// the same for every program that takes it (the editor, tilset), and
// carried over NFS by the kernel as a byte-range lock.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "hostfile/descriptor_io.h"
#include "hostfile/files.h"

namespace hostfile {

int TryLock(const File& file, bool exclusive) {
  if (::flock(file.descriptor(), (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0) return 0;
  return errno == EWOULDBLOCK ? EWOULDBLOCK : errno;
}

int StillNamed(const File& file, bool& same) {
  same = false;
  struct stat open, named;
  if (::fstat(file.descriptor(), &open) != 0) return errno;
  if (::fstatat(file.place().folder.get(), file.place().name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT ? 0 : errno;
  same = open.st_dev == named.st_dev && open.st_ino == named.st_ino;
  return 0;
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
