// Reading and writing an open file on a POSIX system.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "hostfile/files.h"

namespace hostfile {

namespace {

// Reads from where the file stands, or at `offset` when it is not negative.
int ReadFrom(int fd, std::int64_t offset, void* buffer, std::size_t count, std::size_t& bytesRead) {
  bytesRead = 0;
  auto* out = static_cast<unsigned char*>(buffer);
  while (bytesRead < count) {
    const ssize_t n = offset < 0 ? ::read(fd, out + bytesRead, count - bytesRead)
                                 : ::pread(fd, out + bytesRead, count - bytesRead,
                                           static_cast<off_t>(offset + static_cast<std::int64_t>(bytesRead)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) break;
    bytesRead += static_cast<std::size_t>(n);
  }
  return 0;
}

int WriteTo(int fd, std::int64_t offset, const void* buffer, std::size_t count, std::size_t& bytesWritten) {
  bytesWritten = 0;
  const auto* in = static_cast<const unsigned char*>(buffer);
  while (bytesWritten < count) {
    const ssize_t n = offset < 0 ? ::write(fd, in + bytesWritten, count - bytesWritten)
                                 : ::pwrite(fd, in + bytesWritten, count - bytesWritten,
                                            static_cast<off_t>(offset + static_cast<std::int64_t>(bytesWritten)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    bytesWritten += static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace

int Read(const File& file, void* buffer, std::size_t count, std::size_t& bytesRead) {
  return ReadFrom(file.descriptor(), -1, buffer, count, bytesRead);
}

int Write(const File& file, const void* buffer, std::size_t count, std::size_t& bytesWritten) {
  return WriteTo(file.descriptor(), -1, buffer, count, bytesWritten);
}

int Seek(const File& file, std::int64_t offset) {
  if (offset < 0) return EINVAL;
  return ::lseek(file.descriptor(), static_cast<off_t>(offset), SEEK_SET) < 0 ? errno : 0;
}

int ReadAt(const File& file, std::int64_t offset, void* buffer, std::size_t count, std::size_t& bytesRead) {
  bytesRead = 0;
  if (offset < 0) return EINVAL;
  return ReadFrom(file.descriptor(), offset, buffer, count, bytesRead);
}

int WriteAt(const File& file, std::int64_t offset, const void* buffer, std::size_t count, std::size_t& bytesWritten) {
  bytesWritten = 0;
  if (offset < 0) return EINVAL;
  return WriteTo(file.descriptor(), offset, buffer, count, bytesWritten);
}

int Truncate(const File& file, std::int64_t size) {
  if (size < 0) return EINVAL;
  int result;
  do result = ::ftruncate(file.descriptor(), static_cast<off_t>(size));
  while (result != 0 && errno == EINTR);
  return result == 0 ? 0 : errno;
}

int Examine(const File& file, FileFacts& facts) {
  facts = FileFacts();
  struct stat st;
  if (::fstat(file.descriptor(), &st) != 0) return errno;
  facts.size = static_cast<std::int64_t>(st.st_size);
  facts.regular = S_ISREG(st.st_mode);
  facts.anyWriteBit = (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
  return 0;
}

}  // namespace hostfile
