#include "tilset/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "setformat/record_write.h"

namespace {

std::string ErrnoText(int code) { return std::strerror(code); }

// Opens for reading without waiting on a pipe or device, and keeps the
// descriptor only for a regular file.
int OpenRegularForReading(const std::string& path, std::string& reason) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    reason = ErrnoText(errno);
    return -1;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    reason = S_ISDIR(st.st_mode) ? ErrnoText(EISDIR) : "not a regular file";
    ::close(fd);
    return -1;
  }
  // Regular files never block; later reads need no special mode.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// --- a record rewritten in place ----------------------------------------------

int DescriptorOf(void* context) { return *static_cast<int*>(context); }

int SizeOf(void* context, std::int64_t& size) {
  struct stat st;
  if (fstat(DescriptorOf(context), &st) != 0) return errno;
  size = st.st_size;
  return 0;
}

int ReadAt(void* context, std::int64_t offset, std::uint8_t* buffer, std::size_t count, std::size_t& bytesRead) {
  bytesRead = 0;
  while (bytesRead < count) {
    const ssize_t n = ::pread(DescriptorOf(context), buffer + bytesRead, count - bytesRead,
                              static_cast<off_t>(offset + static_cast<std::int64_t>(bytesRead)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) break;
    bytesRead += static_cast<std::size_t>(n);
  }
  return 0;
}

int WriteAt(void* context, std::int64_t offset, const std::uint8_t* bytes, std::size_t count,
            std::size_t& bytesWritten) {
  bytesWritten = 0;
  while (bytesWritten < count) {
    const ssize_t n = ::pwrite(DescriptorOf(context), bytes + bytesWritten, count - bytesWritten,
                               static_cast<off_t>(offset + static_cast<std::int64_t>(bytesWritten)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    bytesWritten += static_cast<std::size_t>(n);
  }
  return 0;
}

int TruncateTo(void* context, std::int64_t size) {
  return ::ftruncate(DescriptorOf(context), static_cast<off_t>(size)) == 0 ? 0 : errno;
}

int FlushToDisk(void* context) { return ::fsync(DescriptorOf(context)) == 0 ? 0 : errno; }

// --- a whole file replaced ------------------------------------------------------

// The temporary file of a replacement under way, removed if the program is
// interrupted before the rename.
char pendingTemporary[PATH_MAX + 32] = {};

void RemovePendingAndStop(int signal) {
  if (pendingTemporary[0]) ::unlink(pendingTemporary);
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

class PendingTemporary {
 public:
  explicit PendingTemporary(const std::string& path) {
    std::snprintf(pendingTemporary, sizeof pendingTemporary, "%s", path.c_str());
    struct sigaction action {};
    action.sa_handler = &RemovePendingAndStop;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < 3; ++i) sigaction(Signals[i], &action, &saved_[i]);
  }
  ~PendingTemporary() {
    for (int i = 0; i < 3; ++i) sigaction(Signals[i], &saved_[i], nullptr);
    pendingTemporary[0] = '\0';
  }
  PendingTemporary(const PendingTemporary&) = delete;
  PendingTemporary& operator=(const PendingTemporary&) = delete;

 private:
  static constexpr int Signals[3] = {SIGINT, SIGTERM, SIGHUP};
  struct sigaction saved_[3]{};
};

bool WriteAll(int fd, std::span<const std::uint8_t> bytes, int& error) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool ReadSetFile(const std::string& path, std::int64_t& size, std::vector<std::uint8_t>& bytes, std::string& reason) {
  int fd = OpenRegularForReading(path, reason);
  if (fd < 0) return false;
  int error = SizeOf(&fd, size);
  bytes.assign(FullSetSize, 0);
  std::size_t got = 0;
  if (error == 0) error = ReadAt(&fd, 0, bytes.data(), bytes.size(), got);
  ::close(fd);
  if (error != 0) {
    reason = ErrnoText(error);
    return false;
  }
  bytes.resize(got);
  return true;
}

InputFile::~InputFile() {
  if (owned && file) std::fclose(file);
}

bool OpenInput(const std::string& path, InputFile& input, std::string& reason) {
  if (path == "-") {
    input.file = stdin;
    return true;
  }
  const int fd = OpenRegularForReading(path, reason);
  if (fd < 0) return false;
  input.file = ::fdopen(fd, "rb");
  if (!input.file) {
    reason = ErrnoText(errno);
    ::close(fd);
    return false;
  }
  input.owned = true;
  return true;
}

bool ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes, std::string& reason) {
  std::string target = path;
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved) {
      reason = "a link that leads nowhere";
      return false;
    }
    target = resolved;
    std::free(resolved);
  }
  bool exists = ::stat(target.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) {
    reason = ErrnoText(errno);
    return false;
  }
  if (exists && !S_ISREG(st.st_mode)) {
    reason = S_ISDIR(st.st_mode) ? ErrnoText(EISDIR) : "not a regular file";
    return false;
  }

  std::string temporary = DirectoryOf(target) + "/.tilset-XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    reason = ErrnoText(errno);
    return false;
  }
  PendingTemporary pending(temporary);
  int error = 0;
  auto step = [&error](bool done) {
    if (!done && error == 0) error = errno != 0 ? errno : EIO;
    return error == 0;
  };
  if (WriteAll(fd, bytes, error) && exists) {
    // The owner first: changing it may clear set-id bits that chmod sets.
    // Only root may give a file away; the permissions are kept either way.
    if (::fchown(fd, st.st_uid, st.st_gid) != 0) errno = 0;
  }
  if (error == 0) step(::fchmod(fd, exists ? (st.st_mode & 07777) : NewFileMode()) == 0);
  if (error == 0) step(::fsync(fd) == 0);
  step(::close(fd) == 0);
  if (error == 0) step(::rename(temporary.c_str(), target.c_str()) == 0);
  if (error != 0) {
    ::unlink(temporary.c_str());
    reason = ErrnoText(error);
    return false;
  }
  // The directory is not synced: after a crash it shows the old file or
  // the new one, each whole, which is the promise; syncing it too would
  // double the cost of every write for durability of the name alone.
  return true;
}

bool WriteStandardOutput(std::span<const std::uint8_t> bytes, std::string& reason) {
  int error = 0;
  if (WriteAll(STDOUT_FILENO, bytes, error)) return true;
  reason = ErrnoText(error);
  return false;
}

bool PutTileRecord(const std::string& path, int tile, const TileRecord& record, std::string& reason) {
  bool created = false;
  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0 && errno == ENOENT) {
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    created = fd >= 0;
  }
  if (fd < 0) {
    reason = ErrnoText(errno);
    return false;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    reason = "not a regular file";
    ::close(fd);
    return false;
  }
  RecordFileAccess access;
  access.context = &fd;
  access.size = &SizeOf;
  access.readAt = &ReadAt;
  access.writeAt = &WriteAt;
  access.truncate = &TruncateTo;
  access.flush = &FlushToDisk;
  const RecordWrite write{tile, record};
  RecordWriteOutcome outcome = WriteTileRecords(access, std::span(&write, 1));
  if (::close(fd) != 0 && outcome.error == 0) outcome.error = errno;
  if (outcome.error == 0) return true;
  reason = "cannot write tile " + std::to_string(tile) + ": " + ErrnoText(outcome.error);
  if (outcome.restoreError != 0) {
    reason += "; putting the old bytes back failed too (" + ErrnoText(outcome.restoreError) +
              "), so the file may hold part of the new tile";
  } else if (created) {
    ::unlink(path.c_str());
    reason += "; no set was made";
  } else {
    reason += "; the file is as it was";
  }
  return false;
}
