// Preloaded (LD_PRELOAD) into a program under test to make things happen
// at chosen points of its file work: another program's write just before it
// opens a file, a crash or a stop signal after its Nth change to a folder,
// a flush or a close that fails. Set in the program's environment:
//
//   EVENTS_OPEN_NAME     a file name (its last component)
//   EVENTS_OPEN_COUNT    before the Nth open of a file of that name...
//   EVENTS_OPEN_COMMAND  ...this shell command runs (without this library)
//
//   EVENTS_FOLDER        a folder; each change to a file in it is a step: a
//                        write, a flush, a cut, a file made, renamed or
//                        removed
//   EVENTS_STEP          after the Nth step is done...
//   EVENTS_SIGNAL        ...the program gets this signal (9: as a crash)
//   EVENTS_TORN          1: a write that is that step writes half its bytes
//                        and the signal comes in its middle
//
//   EVENTS_WRITES_FILE   a file...
//   EVENTS_WRITES        ...after whose Nth write the program gets
//                        EVENTS_SIGNAL (between the two writes of a swap)
//
//   EVENTS_LOCK_LOG      a file that gets one line for each lock taken:
//                        how many milliseconds the program waited for it
//                        (for the benchmarks of two writers)
//
//   EVENTS_FAIL_FSYNC    a file whose flushes fail with EIO
//   EVENTS_FAIL_CLOSE    a file whose closes fail with EIO (after closing)
//
// Files are compared by device and inode where they exist, folders by the
// path the kernel gives the descriptor. Built without sanitizers, as it also
// lands in the shell that starts the program.

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

#include <string>

namespace {

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

const char* Setting(const char* name) {
  const char* value = getenv(name);
  return value && *value ? value : nullptr;
}

std::string PathOfDescriptor(int fd) {
  char link[64], path[PATH_MAX];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = readlink(link, path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

// The path a name given relative to `at` stands for (not following links).
std::string PathAt(int at, const char* name) {
  if (!name) return {};
  if (name[0] == '/') return name;
  std::string base;
  if (at == AT_FDCWD) {
    char here[PATH_MAX];
    if (getcwd(here, sizeof here)) base = here;
  } else {
    base = PathOfDescriptor(at);
  }
  return base + "/" + name;
}

bool InFolder(const std::string& path) {
  const char* folder = Setting("EVENTS_FOLDER");
  if (!folder || path.empty()) return false;
  const std::string prefix = std::string(folder) + "/";
  return path.compare(0, prefix.size(), prefix) == 0;
}

bool IsFile(int fd, const char* setting) {
  const char* path = Setting(setting);
  struct stat target, open;
  return path && stat(path, &target) == 0 && fstat(fd, &open) == 0 && target.st_dev == open.st_dev &&
         target.st_ino == open.st_ino;
}

long stepsTaken = 0;

// Whether the change about to be made is the chosen step; `Done` acts once
// it has been made.
bool IsChosenStep() {
  const char* step = Setting("EVENTS_STEP");
  return step && ++stepsTaken == atol(step);
}

void Act() {
  const char* signal = Setting("EVENTS_SIGNAL");
  if (signal) raise(atoi(signal));
}

bool Torn() {
  const char* torn = Setting("EVENTS_TORN");
  return torn && strcmp(torn, "1") == 0;
}

int opensSeen = 0;

void BeforeOpen(const std::string& path) {
  const char* name = Setting("EVENTS_OPEN_NAME");
  const char* count = Setting("EVENTS_OPEN_COUNT");
  const char* command = Setting("EVENTS_OPEN_COMMAND");
  if (!name || !count || !command) return;
  const std::size_t slash = path.rfind('/');
  if (path.substr(slash == std::string::npos ? 0 : slash + 1) != name) return;
  if (++opensSeen != atoi(count)) return;
  const std::string run = command;
  unsetenv("LD_PRELOAD");
  if (system(run.c_str()) != 0) fprintf(stderr, "file_events: the command before the open failed\n");
}

// A change to a file in the folder: made, then acted on if it is the step.
template <typename Call>
auto Change(bool inFolder, Call call) {
  const bool chosen = inFolder && IsChosenStep();
  auto result = call();
  if (chosen) Act();
  return result;
}

long writesToFile = 0;

// Whether this write is the one after which EVENTS_WRITES_FILE's signal comes.
bool IsChosenWrite(int fd) {
  const char* writes = Setting("EVENTS_WRITES");
  return writes && IsFile(fd, "EVENTS_WRITES_FILE") && ++writesToFile == atol(writes);
}

// A write of `count` bytes to `fd`, made by `write` (which takes how many
// of them to write).
template <typename Write>
ssize_t WriteStep(int fd, size_t count, Write write) {
  if (IsChosenWrite(fd)) {
    const ssize_t result = write(count);
    Act();
    return result;
  }
  if (!InFolder(PathOfDescriptor(fd))) return write(count);
  const bool chosen = IsChosenStep();
  if (chosen && Torn() && count > 1) {
    const ssize_t half = write(count / 2);
    Act();
    return half;
  }
  const ssize_t result = write(count);
  if (chosen) Act();
  return result;
}

mode_t ModeOf(int flags, va_list args) { return (flags & (O_CREAT | O_TMPFILE)) ? va_arg(args, mode_t) : 0; }

}  // namespace

extern "C" int openat(int at, const char* name, int flags, ...) {
  static auto real = Next<int (*)(int, const char*, int, ...)>("openat");
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  const std::string path = PathAt(at, name);
  BeforeOpen(path);
  struct stat st;
  const bool makes = (flags & O_CREAT) && fstatat(at, name, &st, AT_SYMLINK_NOFOLLOW) != 0;
  return Change(makes && InFolder(path), [&] { return real(at, name, flags, mode); });
}

extern "C" int openat64(int at, const char* name, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  return openat(at, name, flags, mode);
}

extern "C" int open(const char* name, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  return openat(AT_FDCWD, name, flags, mode);
}

extern "C" int open64(const char* name, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  return openat(AT_FDCWD, name, flags, mode);
}

extern "C" ssize_t write(int fd, const void* buffer, size_t count) {
  static auto real = Next<ssize_t (*)(int, const void*, size_t)>("write");
  return WriteStep(fd, count, [&](size_t n) { return real(fd, buffer, n); });
}

extern "C" ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) {
  static auto real = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  return WriteStep(fd, count, [&](size_t n) { return real(fd, buffer, n, offset); });
}

extern "C" ssize_t pwrite64(int fd, const void* buffer, size_t count, off_t offset) {
  return pwrite(fd, buffer, count, offset);
}

extern "C" int ftruncate(int fd, off_t size) {
  static auto real = Next<int (*)(int, off_t)>("ftruncate");
  return Change(InFolder(PathOfDescriptor(fd)), [&] { return real(fd, size); });
}

extern "C" int ftruncate64(int fd, off_t size) { return ftruncate(fd, size); }

namespace {

int FlushStep(int fd, int (*flush)(int)) {
  if (IsFile(fd, "EVENTS_FAIL_FSYNC")) {
    errno = EIO;
    return -1;
  }
  return Change(InFolder(PathOfDescriptor(fd)), [&] { return flush(fd); });
}

}  // namespace

extern "C" int fsync(int fd) {
  static auto real = Next<int (*)(int)>("fsync");
  return FlushStep(fd, real);
}

extern "C" int fdatasync(int fd) {
  static auto real = Next<int (*)(int)>("fdatasync");
  return FlushStep(fd, real);
}

extern "C" int close(int fd) {
  static auto real = Next<int (*)(int)>("close");
  const bool fails = IsFile(fd, "EVENTS_FAIL_CLOSE");
  const int result = real(fd);
  if (!fails || result != 0) return result;
  errno = EIO;
  return -1;
}

extern "C" int renameat(int fromAt, const char* from, int toAt, const char* to) {
  static auto real = Next<int (*)(int, const char*, int, const char*)>("renameat");
  return Change(InFolder(PathAt(toAt, to)), [&] { return real(fromAt, from, toAt, to); });
}

extern "C" int rename(const char* from, const char* to) { return renameat(AT_FDCWD, from, AT_FDCWD, to); }

extern "C" int unlinkat(int at, const char* name, int flags) {
  static auto real = Next<int (*)(int, const char*, int)>("unlinkat");
  return Change(InFolder(PathAt(at, name)), [&] { return real(at, name, flags); });
}

extern "C" int unlink(const char* name) { return unlinkat(AT_FDCWD, name, 0); }

// Temporary files made by the C library: a file made, like any other.
extern "C" int mkostemp(char* pattern, int flags) {
  static auto real = Next<int (*)(char*, int)>("mkostemp");
  const std::string folder = std::string(pattern).substr(0, std::string(pattern).rfind('/') + 1) + "x";
  return Change(InFolder(PathAt(AT_FDCWD, folder.c_str())), [&] { return real(pattern, flags); });
}

extern "C" int mkstemp(char* pattern) { return mkostemp(pattern, 0); }

namespace {

double Milliseconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

double waitStarted = -1;  // the first try of the lock being waited for

}  // namespace

// Locks taken without waiting are tried again until they are had: the time
// from the first refused try to the one that works is the wait.
extern "C" int flock(int fd, int operation) {
  static auto real = Next<int (*)(int, int)>("flock");
  const int result = real(fd, operation);
  const char* log = Setting("EVENTS_LOCK_LOG");
  if (!log || (operation & LOCK_UN)) return result;
  if (result != 0 && errno == EWOULDBLOCK) {
    if (waitStarted < 0) waitStarted = Milliseconds();
    errno = EWOULDBLOCK;
    return result;
  }
  if (result == 0) {
    const double waited = waitStarted < 0 ? 0 : Milliseconds() - waitStarted;
    waitStarted = -1;
    if (FILE* out = fopen(log, "a")) {
      fprintf(out, "%.2f\n", waited);
      fclose(out);
    }
  }
  return result;
}
