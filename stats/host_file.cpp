#include "stats/host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace {

constexpr const char* NotRegular = "not a regular file";
constexpr const char* ReadOnly = "no write permission";

// The folder's temporary files are tried under this many names before we
// give up (the names only collide with leftovers of an earlier crash).
constexpr int TemporaryNameAttempts = 100;

bool Fail(std::string& reason, int error) {
  reason = std::strerror(error);
  return false;
}

bool Fail(std::string& reason, const char* why) {
  reason = why;
  return false;
}

// A file may be opened for the statistics only when it is a regular file
// that someone may write.
bool CheckUsable(const struct stat& st, std::string& reason) {
  if (S_ISDIR(st.st_mode)) return Fail(reason, EISDIR);
  if (!S_ISREG(st.st_mode)) return Fail(reason, NotRegular);
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return Fail(reason, ReadOnly);
  return true;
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

std::string FolderOf(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The new file while it is being written; removed again unless it has been
// renamed into place.
struct TemporaryFile {
  std::string path;
  HostFile file;
  bool renamed = false;
  ~TemporaryFile() {
    if (!path.empty() && !renamed) unlink(path.c_str());
  }
};

// Creates a new, empty file in `folder` under a name of our own. It gets the
// permissions a new file would get (umask applied); the caller copies those
// of an existing file.
bool CreateTemporary(const std::string& folder, TemporaryFile& temporary, std::string& reason) {
  const std::string stem = folder + "/.zanstats-" + std::to_string(getpid()) + "-";
  for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
    const std::string path = stem + std::to_string(attempt);
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor >= 0) {
      temporary.path = path;
      temporary.file = HostFile(descriptor);
      return true;
    }
    if (errno != EEXIST && errno != EINTR) return Fail(reason, errno);
  }
  return Fail(reason, EEXIST);
}

// Where the bytes named `name` really live: a link is followed, so that the
// link survives and the file it leads to is the one replaced.
bool ResolveTarget(const std::string& name, std::string& target, bool& exists, std::string& reason) {
  struct stat st;
  if (lstat(name.c_str(), &st) != 0) {
    if (errno != ENOENT) return Fail(reason, errno);
    target = name;
    exists = false;
    return true;
  }
  const std::unique_ptr<char, decltype(&std::free)> real(realpath(name.c_str(), nullptr), &std::free);
  if (!real) return Fail(reason, errno);
  target = real.get();
  exists = true;
  return true;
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

HostFile OpenForUpdate(const std::string& name, std::string& reason) {
  // Looked at before opening, since merely opening a device or a pipe can
  // wait or have effects of its own.
  struct stat st;
  if (stat(name.c_str(), &st) != 0) {
    Fail(reason, errno);
    return {};
  }
  if (!CheckUsable(st, reason)) return {};
  // Not blocking, in case a pipe took the name's place meanwhile.
  HostFile file(open(name.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  if (!file) {
    Fail(reason, errno);
    return {};
  }
  if (fstat(file.descriptor(), &st) != 0) {
    Fail(reason, errno);
    return {};
  }
  if (!CheckUsable(st, reason)) return {};
  return file;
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

bool ReplaceFileHead(const std::string& name, std::span<const std::uint8_t> head, std::string& reason) {
  std::string target;
  bool exists = false;
  if (!ResolveTarget(name, target, exists, reason)) return false;
  // The old file is opened as for loading, so a file we would refuse to load
  // is not replaced either.
  HostFile old;
  struct stat oldStatus {};
  if (exists) {
    old = OpenForUpdate(target, reason);
    if (!old) return false;
    if (fstat(old.descriptor(), &oldStatus) != 0) return Fail(reason, errno);
  }

  TemporaryFile temporary;
  if (!CreateTemporary(FolderOf(target), temporary, reason)) return false;
  const int descriptor = temporary.file.descriptor();
  if (exists) {
    // Only root may give a file away. Anyone else who may write the file
    // gets a file of their own, as a newly created one would be.
    if (fchown(descriptor, oldStatus.st_uid, oldStatus.st_gid) != 0 && errno != EPERM) return Fail(reason, errno);
    // After fchown, which may clear the set-id bits.
    if (fchmod(descriptor, oldStatus.st_mode & 07777) != 0) return Fail(reason, errno);
  }
  if (!WriteAll(descriptor, head.data(), head.size(), reason)) return false;
  if (exists && !CopyTail(old, static_cast<off_t>(head.size()), descriptor, reason)) return false;
  // On the disk before it takes the old file's place: after a crash the name
  // holds either the old bytes or all of the new ones.
  if (fsync(descriptor) != 0) return Fail(reason, errno);
  if (!temporary.file.Close()) return Fail(reason, errno);
  if (rename(temporary.path.c_str(), target.c_str()) != 0) return Fail(reason, errno);
  temporary.renamed = true;

  // Make the rename itself last. The new file is in place whatever happens
  // here, so a folder that cannot be synced is not a failed save.
  const HostFile folder(open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder) fsync(folder.descriptor());
  return true;
}
