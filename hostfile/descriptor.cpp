// Descriptors and the words for our own refusals, on either host (the C
// run time of Windows has close and write too).

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "hostfile/descriptor_io.h"
#include "hostfile/files.h"

namespace hostfile {

std::string Describe(int code) {
  switch (code) {
    case 0: return "done";
    case ForeignLink: return "a link in a shared folder that belongs to another user; it is not followed";
    case NotRegular: return "not a regular file";
    case InUse:
      return "in use by another program (waited " + std::to_string(LockWaitMilliseconds / 1000) + " seconds for it)";
    default: return std::strerror(code);
  }
}

std::string Describe(int code, const std::string& path, const std::string& refusedLink) {
  if (code == ForeignLink && !refusedLink.empty() && refusedLink != path) return refusedLink + " is " + Describe(code);
  return Describe(code);
}

Descriptor::~Descriptor() {
  if (fd_ >= 0) ::close(fd_);
}

Descriptor::Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

int Descriptor::release() { return std::exchange(fd_, -1); }

int Descriptor::Close() {
  if (fd_ < 0) return 0;
  // Linux releases the descriptor even when close reports an error, so it
  // is never closed twice; EINTR there means the close went ahead.
  if (::close(std::exchange(fd_, -1)) != 0 && errno != EINTR) return errno;
  return 0;
}

std::FILE* ToStream(File& file, const char* mode) {
  std::FILE* stream = ::fdopen(file.descriptor(), mode);
  if (!stream) return nullptr;
  file.descriptor_.release();  // the stream has it now
  file.Close();
  return stream;
}

std::FILE* OpenOutputStream(std::string_view path, std::string& reason) {
  File file;
  std::string refused;
  if (int error = Open(path, OpenMode::Output, file, &refused)) {
    reason = error == ForeignLink ? refused + ": " + Describe(error) : Describe(error);
    return nullptr;
  }
  std::FILE* stream = ToStream(file, "wb");
  if (!stream) reason = Describe(errno);
  return stream;
}

void File::Take(Descriptor descriptor, Place place, std::string_view path, OpenMode mode) {
  descriptor_ = std::move(descriptor);
  place_ = std::move(place);
  path_ = std::string(path);
  mode_ = mode;
}

int File::Close() {
  place_ = Place();
  return descriptor_.Close();
}

int WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace hostfile
