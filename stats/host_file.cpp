#include "stats/host_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

#include "stats/host_path.h"

namespace {

// Names tried for the new file before giving up; with 60 random bits each,
// a second one is only needed when someone made the first on purpose.
constexpr int TemporaryNameAttempts = 8;

bool Fail(std::string& reason, int error) {
  reason = std::strerror(error);
  return false;
}

bool WriteAll(int descriptor, const std::uint8_t* bytes, std::size_t count, std::string& reason) {
  while (count > 0) {
    const ssize_t written = write(descriptor, bytes, count);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return Fail(reason, errno);
    // A write that takes nothing and reports nothing would loop for ever.
    if (written == 0) return Fail(reason, EIO);
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

// Copies everything of `from` beyond `offset` to the end of `to`.
bool CopyTail(const HostFile& from, off_t offset, int to, std::string& reason) {
  std::uint8_t buffer[65536];
  for (;;) {
    const ssize_t got = pread(from.descriptor(), buffer, sizeof buffer, offset);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Fail(reason, errno);
    if (got == 0) return true;
    if (!WriteAll(to, buffer, static_cast<std::size_t>(got), reason)) return false;
    offset += got;
  }
}

// --- stop signals held back while the new file is written ----------------------
//
// A handler, not a blocked mask (which holds for one thread only): outside
// a save a signal stops the program at once, as it always did; during one it
// is only noted, and raised again once the new file is in place or gone.

constexpr int StopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
std::atomic<bool> saving{false};
volatile sig_atomic_t heldSignal = 0;

void StopNow(int signal) {
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

void OnStopSignal(int signal) {
  if (saving.load()) {
    heldSignal = signal;
    return;
  }
  StopNow(signal);
}

class StopSignalsWait {
 public:
  StopSignalsWait() {
    static const bool installed = [] {
      for (int signal : StopSignals) {
        struct sigaction old {};
        // Ignored (nohup) or handled by someone else: left as it is.
        if (sigaction(signal, nullptr, &old) != 0 || (old.sa_flags & SA_SIGINFO) || old.sa_handler != SIG_DFL) continue;
        struct sigaction action {};
        action.sa_handler = &OnStopSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(signal, &action, nullptr);
      }
      return true;
    }();
    (void)installed;
    saving.store(true);
  }
  ~StopSignalsWait() {
    saving.store(false);
    if (const int signal = heldSignal; signal != 0) StopNow(signal);
  }
  StopSignalsWait(const StopSignalsWait&) = delete;
  StopSignalsWait& operator=(const StopSignalsWait&) = delete;
};

// The new file while it is being written; removed again unless it has been
// renamed into place.
struct TemporaryFile {
  int folder = -1;
  std::string name;
  HostFile file;
  bool renamed = false;
  ~TemporaryFile() {
    if (!name.empty() && !renamed) unlinkat(folder, name.c_str(), 0);
  }
};

// Creates a new, empty file in the folder under a name nobody can guess, so
// that no one can take it first and make every save fail. It gets the
// permissions a new file would get (umask applied); the caller copies those
// of an existing file.
bool CreateTemporary(int folder, TemporaryFile& temporary, std::string& reason) {
  static constexpr char Alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_-";
  for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
    unsigned char random[10];
    if (getentropy(random, sizeof random) != 0) return Fail(reason, errno);
    std::string name = ".zanstats-";
    for (unsigned char b : random) name += Alphabet[b & 63];
    const int descriptor = openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor >= 0) {
      temporary.folder = folder;
      temporary.name = std::move(name);
      temporary.file = HostFile(descriptor);
      return true;
    }
    if (errno != EEXIST && errno != EINTR) return Fail(reason, errno);
  }
  return Fail(reason, EEXIST);
}

}  // namespace

HostFile::~HostFile() {
  if (descriptor_ >= 0) close(descriptor_);
}

HostFile::HostFile(HostFile&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

HostFile& HostFile::operator=(HostFile&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
  }
  return *this;
}

bool HostFile::Close() {
  // Linux releases the descriptor even when close reports an error, so it
  // is never closed twice.
  return close(std::exchange(descriptor_, -1)) == 0;
}

bool ReadFileStart(const HostFile& file, std::uint8_t* buffer, std::size_t size, std::size_t& bytesRead,
                   std::string& reason) {
  bytesRead = 0;
  while (bytesRead < size) {
    const ssize_t got = pread(file.descriptor(), buffer + bytesRead, size - bytesRead, static_cast<off_t>(bytesRead));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Fail(reason, errno);
    if (got == 0) break;
    bytesRead += static_cast<std::size_t>(got);
  }
  return true;
}

bool ReplaceFileHead(const StatsFile& stats, std::span<const std::uint8_t> head, std::string& reason) {
  struct stat oldStatus {};
  if (stats.exists && fstat(stats.file.descriptor(), &oldStatus) != 0) return Fail(reason, errno);
  const int folder = stats.folder.descriptor();

  const StopSignalsWait stopsWait;
  TemporaryFile temporary;
  if (!CreateTemporary(folder, temporary, reason)) return false;
  const int descriptor = temporary.file.descriptor();
  if (stats.exists) {
    // Only root may give a file away. Anyone else who may write the file
    // gets a file of their own, as a newly created one would be.
    if (fchown(descriptor, oldStatus.st_uid, oldStatus.st_gid) != 0 && errno != EPERM) return Fail(reason, errno);
    // After fchown, which may clear the set-id bits.
    if (fchmod(descriptor, oldStatus.st_mode & 07777) != 0) return Fail(reason, errno);
  }
  if (!WriteAll(descriptor, head.data(), head.size(), reason)) return false;
  if (stats.exists && !CopyTail(stats.file, static_cast<off_t>(head.size()), descriptor, reason)) return false;
  // On the disk before it takes the old file's place: after a crash the name
  // holds either the old bytes or all of the new ones.
  if (fsync(descriptor) != 0) return Fail(reason, errno);
  if (!temporary.file.Close()) return Fail(reason, errno);
  if (renameat(folder, temporary.name.c_str(), folder, stats.entry.c_str()) != 0) return Fail(reason, errno);
  temporary.renamed = true;

  // Make the rename itself last. The new file is in place whatever happens
  // here, so a folder that cannot be synced is not a failed save.
  const HostFile readable(openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (readable) fsync(readable.descriptor());
  return true;
}
