// Preloaded (LD_PRELOAD) into a program under test to make its writes to one
// file fail with EIO, the way a failing disk fails them. Set in the
// program's environment:
//
//   FAIL_WRITES_FILE   the file; compared by device and inode, so any name
//                      or link that reaches it counts
//   FAIL_WRITES_AFTER  bytes let through before the failures start (0)
//   FAIL_WRITES_TIMES  how many write calls fail then; later ones succeed
//                      again (unset or 0: every one fails)
//
// A write that would cross the byte budget writes up to it and returns the
// short count, as a disk that fails part-way does; the next call fails.
// Built without sanitizers, as it also lands in the shell and prlimit that
// start the program.

#include <dlfcn.h>
#include <errno.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>

namespace {

long budget = -1;  // bytes still allowed through; -1 until the environment is read
long failuresLeft = 0;
bool failForever = false;

void ReadSettings() {
  if (budget >= 0) return;
  const char* after = std::getenv("FAIL_WRITES_AFTER");
  const char* times = std::getenv("FAIL_WRITES_TIMES");
  budget = after ? std::atol(after) : 0;
  failuresLeft = times ? std::atol(times) : 0;
  failForever = failuresLeft <= 0;
}

bool IsTarget(int fd) {
  const char* path = std::getenv("FAIL_WRITES_FILE");
  if (!path || !*path) return false;
  struct stat target, open;
  return stat(path, &target) == 0 && fstat(fd, &open) == 0 && target.st_dev == open.st_dev &&
         target.st_ino == open.st_ino;
}

// How many of `count` bytes may go through now; -1: this call fails.
long Allowed(int fd, size_t count) {
  if (!IsTarget(fd)) return static_cast<long>(count);
  ReadSettings();
  if (budget > 0) {
    const long n = static_cast<long>(count) < budget ? static_cast<long>(count) : budget;
    budget -= n;
    return n;
  }
  if (failForever) return -1;
  if (failuresLeft > 0) {
    --failuresLeft;
    return -1;
  }
  return static_cast<long>(count);
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" ssize_t write(int fd, const void* buffer, size_t count) {
  static auto real = Next<ssize_t (*)(int, const void*, size_t)>("write");
  const long allowed = Allowed(fd, count);
  if (allowed < 0) {
    errno = EIO;
    return -1;
  }
  return real(fd, buffer, static_cast<size_t>(allowed));
}

extern "C" ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) {
  static auto real = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  const long allowed = Allowed(fd, count);
  if (allowed < 0) {
    errno = EIO;
    return -1;
  }
  return real(fd, buffer, static_cast<size_t>(allowed), offset);
}

extern "C" ssize_t pwrite64(int fd, const void* buffer, size_t count, off_t offset) {
  return pwrite(fd, buffer, count, offset);
}
