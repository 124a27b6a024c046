// Files: open, create, read, write, seek, size, close, erase, and text
// files line by line, with DOS error codes.

#include <string>
#include <utility>

#include "platform/base/host_link.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_names.h"
#include "platform/dos/host_fs.h"
#include "platform/dos/text_lines.h"

namespace dos {

namespace {

// An existing entry may be opened as a file only when it is a plain file:
// a directory is refused as DOS refused it, and a device or pipe could
// hang. DOS kept the read-only attribute even for its most powerful user;
// so do we: a file nobody may write is refused for writing.
int CheckOpenable(const std::string& path, bool forWriting) {
  hostfs::Status status;
  if (int error = hostfs::Stat(path, status)) return error;
  if (status.kind != HostKind::File) return ErrAccessDenied;
  if (forWriting && status.readOnly) return ErrAccessDenied;
  return 0;
}

// Closes a file; one that was open for writing is finished now, so this is
// when the host makes it last (a browser keeps its files in storage that a
// plain close does not reach).
int CloseDescriptor(int descriptor) {
  const bool written = hostfs::OpenedForWriting(descriptor);
  if (int error = hostfs::Close(descriptor)) return error;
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
  ResolvedName r;
  if (int error = ResolveName(name, r)) return error;
  if (r.lastComponent.empty() && r.exists) return ErrAccessDenied;  // a directory
  if (!r.exists) return ErrFileNotFound;
  if (int error = CheckOpenable(r.hostPath, access != Access::Read)) return error;
  const hostfs::Access how = access == Access::Read    ? hostfs::Access::Read
                             : access == Access::Write ? hostfs::Access::Write
                                                       : hostfs::Access::ReadWrite;
  int descriptor = -1;
  if (int error = hostfs::Open(r.hostPath, how, descriptor)) return error;
  file.Adopt(descriptor);
  return 0;
}

int Create(std::string_view name, File& file) {
  file.Adopt(-1);
  ResolvedName r;
  if (int error = ResolveName(name, r)) return error;
  if (r.lastComponent.empty() || r.lastComponent == "." || r.lastComponent == "..") return ErrAccessDenied;
  std::string path = r.hostPath;
  if (r.exists) {
    hostfs::Status status;
    if (hostfs::Stat(path, status) == 0) {
      if (status.kind != HostKind::File) return ErrAccessDenied;
      if (status.readOnly) return ErrAccessDenied;
    }
  } else {
    // A new file gets the name DOS would have given it.
    std::string shortName = CanonicalShortName(r.lastComponent);
    if (shortName.empty()) return ErrPathNotFound;
    path = hostfs::Join(r.hostDirectory, shortName);
  }
  int descriptor = -1;
  if (int error = hostfs::Create(path, descriptor)) return error;
  file.Adopt(descriptor);
  return 0;
}

int Read(File& file, void* buffer, std::size_t count, std::size_t& bytesRead) {
  bytesRead = 0;
  if (!file.IsOpen()) return ErrInvalidHandle;
  return hostfs::Read(file.Descriptor(), buffer, count, bytesRead);
}

int Write(File& file, const void* buffer, std::size_t count) {
  std::size_t ignored = 0;
  return Write(file, buffer, count, ignored);
}

int Write(File& file, const void* buffer, std::size_t count, std::size_t& bytesWritten) {
  bytesWritten = 0;
  if (!file.IsOpen()) return ErrInvalidHandle;
  return hostfs::Write(file.Descriptor(), buffer, count, bytesWritten);
}

int Truncate(File& file, std::int64_t size) {
  if (!file.IsOpen()) return ErrInvalidHandle;
  if (size < 0) return ErrInvalidFunction;
  return hostfs::Truncate(file.Descriptor(), size);
}

int Seek(File& file, std::int64_t offset) {
  if (!file.IsOpen()) return ErrInvalidHandle;
  if (offset < 0) return ErrInvalidFunction;
  return hostfs::Seek(file.Descriptor(), offset);
}

int Size(File& file, std::int64_t& size) {
  size = 0;
  if (!file.IsOpen()) return ErrInvalidHandle;
  return hostfs::Size(file.Descriptor(), size);
}

int Close(File& file) {
  if (!file.IsOpen()) return 0;
  return CloseDescriptor(file.Release());
}

void CloseAfterReading(File& file) { file.Adopt(-1); }

int Erase(std::string_view name) {
  ResolvedName r;
  if (int error = ResolveName(name, r)) return error;
  if (!r.exists) return ErrFileNotFound;
  if (r.lastComponent.empty()) return ErrAccessDenied;
  hostfs::Status status;
  if (int error = hostfs::Stat(r.hostPath, status, false)) return error;
  if (status.kind == HostKind::Directory || (status.kind == HostKind::File && status.readOnly)) return ErrAccessDenied;
  if (int error = hostfs::Remove(r.hostPath)) return error;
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
