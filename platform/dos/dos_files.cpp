// Files: open, create, read, write, seek, size, close, erase, and text
// files line by line, with DOS error codes.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "platform/base/host_link.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_names.h"
#include "platform/dos/text_lines.h"

namespace dos {

namespace {

// DOS kept the read-only attribute even for its most powerful user; so do
// we, since the kernel lets root write anything: a file without write
// permission is refused for writing and erasing.
bool ReadOnlyMode(mode_t mode) { return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0; }

int OpenDescriptor(const std::string& path, int flags, File& file) {
  int fd;
  do fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, 0666);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return ErrorFromErrno(errno);
  file.Adopt(fd);
  return 0;
}

// An existing entry may be opened as a file only when it is a plain file:
// a directory is refused as DOS refused it, and a device or pipe could hang.
int CheckOpenable(const std::string& path, bool forWriting) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return errno == ENOENT ? ErrFileNotFound : ErrorFromErrno(errno);
  if (!S_ISREG(st.st_mode)) return ErrAccessDenied;
  if (forWriting && ReadOnlyMode(st.st_mode)) return ErrAccessDenied;
  return 0;
}

bool OpenForWriting(int descriptor) {
  const int flags = ::fcntl(descriptor, F_GETFL);
  return flags >= 0 && (flags & O_ACCMODE) != O_RDONLY;
}

// Closes a descriptor; a file that was open for writing is finished now, so
// this is when the host makes it last (a browser keeps its files in storage
// that a plain close does not reach).
int CloseDescriptor(int descriptor) {
  const bool written = OpenForWriting(descriptor);
  // The descriptor is gone whatever close says; a failure here means data
  // that was written did not reach the disk.
  if (::close(descriptor) != 0 && errno != EINTR) return ErrDiskWrite;
  return written ? hostlink::PersistFiles() : 0;
}

}  // namespace

File::~File() {
  if (descriptor_ >= 0) CloseDescriptor(descriptor_);
}

File::File(File&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) CloseDescriptor(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
  }
  return *this;
}

void File::Adopt(int descriptor) {
  if (descriptor_ >= 0) CloseDescriptor(descriptor_);
  descriptor_ = descriptor;
}

int File::Release() { return std::exchange(descriptor_, -1); }

int Open(std::string_view name, Access access, File& file) {
  file.Adopt(-1);  // whatever was open in it is given up
  if (int error = hostlink::RefreshFiles()) return error;
  ResolvedName r;
  if (int error = ResolveName(name, r)) return error;
  if (r.lastComponent.empty() && r.exists) return ErrAccessDenied;  // a directory
  if (!r.exists) return ErrFileNotFound;
  if (int error = CheckOpenable(r.hostPath, access != Access::Read)) return error;
  const int flags = access == Access::Read ? O_RDONLY : access == Access::Write ? O_WRONLY : O_RDWR;
  return OpenDescriptor(r.hostPath, flags, file);
}

int Create(std::string_view name, File& file) {
  file.Adopt(-1);
  if (int error = hostlink::RefreshFiles()) return error;
  ResolvedName r;
  if (int error = ResolveName(name, r)) return error;
  if (r.lastComponent.empty() || r.lastComponent == "." || r.lastComponent == "..") return ErrAccessDenied;
  std::string path = r.hostPath;
  if (r.exists) {
    struct stat st;
    if (stat(path.c_str(), &st) == 0) {
      if (!S_ISREG(st.st_mode)) return ErrAccessDenied;
      if (ReadOnlyMode(st.st_mode)) return ErrAccessDenied;
    }
  } else {
    // A new file gets the name DOS would have given it.
    std::string shortName = CanonicalShortName(r.lastComponent);
    if (shortName.empty()) return ErrPathNotFound;
    path = JoinHost(r.hostDirectory, shortName);
  }
  return OpenDescriptor(path, O_RDWR | O_CREAT | O_TRUNC, file);
}

int Read(File& file, void* buffer, std::size_t count, std::size_t& bytesRead) {
  bytesRead = 0;
  if (!file.IsOpen()) return ErrInvalidHandle;
  auto* out = static_cast<unsigned char*>(buffer);
  while (bytesRead < count) {
    ssize_t n = ::read(file.Descriptor(), out + bytesRead, count - bytesRead);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno == EBADF ? ErrAccessDenied : ErrDiskRead;
    if (n == 0) break;
    bytesRead += static_cast<std::size_t>(n);
  }
  return 0;
}

int Write(File& file, const void* buffer, std::size_t count) {
  std::size_t ignored = 0;
  return Write(file, buffer, count, ignored);
}

int Write(File& file, const void* buffer, std::size_t count, std::size_t& bytesWritten) {
  bytesWritten = 0;
  if (!file.IsOpen()) return ErrInvalidHandle;
  const auto* in = static_cast<const unsigned char*>(buffer);
  while (bytesWritten < count) {
    ssize_t n = ::write(file.Descriptor(), in + bytesWritten, count - bytesWritten);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno == EBADF ? ErrAccessDenied : ErrDiskWrite;
    if (n == 0) return ErrDiskWrite;
    bytesWritten += static_cast<std::size_t>(n);
  }
  return 0;
}

int Truncate(File& file, std::int64_t size) {
  if (!file.IsOpen()) return ErrInvalidHandle;
  if (size < 0) return ErrInvalidFunction;
  int result;
  do result = ::ftruncate(file.Descriptor(), static_cast<off_t>(size));
  while (result != 0 && errno == EINTR);
  if (result == 0) return 0;
  return errno == EBADF || errno == EINVAL ? ErrAccessDenied : ErrDiskWrite;
}

int Seek(File& file, std::int64_t offset) {
  if (!file.IsOpen()) return ErrInvalidHandle;
  if (offset < 0) return ErrInvalidFunction;
  if (::lseek(file.Descriptor(), static_cast<off_t>(offset), SEEK_SET) < 0) return ErrInvalidFunction;
  return 0;
}

int Size(File& file, std::int64_t& size) {
  size = 0;
  if (!file.IsOpen()) return ErrInvalidHandle;
  struct stat st;
  if (fstat(file.Descriptor(), &st) != 0) return ErrDiskRead;
  size = static_cast<std::int64_t>(st.st_size);
  return 0;
}

int Close(File& file) {
  if (!file.IsOpen()) return 0;
  return CloseDescriptor(file.Release());
}

void CloseAfterReading(File& file) { file.Adopt(-1); }

int Erase(std::string_view name) {
  if (int error = hostlink::RefreshFiles()) return error;
  ResolvedName r;
  if (int error = ResolveName(name, r)) return error;
  if (!r.exists) return ErrFileNotFound;
  if (r.lastComponent.empty()) return ErrAccessDenied;
  struct stat st;
  if (lstat(r.hostPath.c_str(), &st) != 0) return ErrorFromErrno(errno);
  if (S_ISDIR(st.st_mode) || (S_ISREG(st.st_mode) && ReadOnlyMode(st.st_mode))) return ErrAccessDenied;
  if (::unlink(r.hostPath.c_str()) != 0) return ErrorFromErrno(errno);
  return hostlink::PersistFiles();
}

namespace {

int ReadFileAt(void* context, std::int64_t offset, void* buffer, std::size_t count, std::size_t& bytesRead) {
  File& file = *static_cast<File*>(context);
  bytesRead = 0;
  if (int error = Seek(file, offset)) return error;
  return Read(file, buffer, count, bytesRead);
}

}  // namespace

TextReader ReadTextOf(File& file) {
  TextReader reader;
  reader.context = &file;
  reader.read = &ReadFileAt;
  return reader;
}

}  // namespace dos
