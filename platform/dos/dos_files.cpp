// Files: open, create, read, write, seek, size, close, erase, and text
// files line by line, with DOS error codes.

#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>

#include "hostfile/files.h"
#include "hostfile/terminal_text.h"
#include "platform/base/host_link.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_names.h"
#include "platform/dos/text_lines.h"

namespace dos {

namespace {

// The DOS code for a result of the host's file layer. A link refused by the
// link rule is also said on standard error, with its name, since the box
// on the screen has room for neither.
int FromHost(int code, const std::string& refusedLink = {}) {
  switch (code) {
    case 0: return 0;
    case hostfile::ForeignLink:
      std::fprintf(stderr, "orvale: %s: %s\n", hostfile::ForTerminal(refusedLink).c_str(),
                   hostfile::Describe(code).c_str());
      return ErrForeignLink;
    case hostfile::NotRegular: return ErrAccessDenied;  // a device or pipe, as DOS refused a directory
    case hostfile::InUse: return ErrInUse;
    case EEXIST: return ErrFileExists;
    default: return ErrorFromErrno(code);
  }
}

int OpenHost(const std::string& path, hostfile::OpenMode mode, File& file) {
  std::string refused;
  return FromHost(hostfile::Open(path, mode, file.host(), &refused), refused);
}

// For writing, the file must allow it to someone: DOS kept the read-only
// attribute even for its most powerful user; so do we, since the kernel
// lets root write anything.
int RefuseReadOnly(File& file) {
  hostfile::FileFacts facts;
  if (int error = hostfile::Examine(file.host(), facts)) return ErrorFromErrno(error);
  if (facts.anyWriteBit) return 0;
  file.host().Close();
  return ErrAccessDenied;
}

// The DOS code for a failed read or write: a file not open that way is
// access denied, as DOS said.
int TransferError(int error, int otherwise) {
  if (error == 0) return 0;
  return error == EBADF || error == EACCES ? ErrAccessDenied : otherwise;
}

}  // namespace

namespace {

// Whatever was open in `file` is given up: a caller that wanted to hear of
// a failed close closed it itself.
void GiveUp(File& file) { static_cast<void>(Close(file)); }

}  // namespace

File::~File() { GiveUp(*this); }

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    GiveUp(*this);
    host_ = std::move(other.host_);
  }
  return *this;
}

int Open(std::string_view name, Access access, File& file) {
  GiveUp(file);
  if (int error = hostlink::RefreshFiles()) return error;
  ResolvedName r;
  if (int error = ResolveName(name, r)) return error;
  if (r.lastComponent.empty() && r.exists) return ErrAccessDenied;  // a directory
  if (!r.exists) return ErrFileNotFound;
  const bool writing = access != Access::Read;
  if (int error = OpenHost(r.hostPath, writing ? hostfile::OpenMode::ReadWrite : hostfile::OpenMode::Read, file))
    return error;
  return writing ? RefuseReadOnly(file) : 0;
}

namespace {

// The host name a new file gets: the one DOS would have given it.
int NewFilePath(const ResolvedName& r, std::string& path) {
  if (r.lastComponent.empty() || r.lastComponent == "." || r.lastComponent == "..") return ErrAccessDenied;
  if (r.exists) {
    path = r.hostPath;
    return 0;
  }
  const std::string shortName = CanonicalShortName(r.lastComponent);
  if (shortName.empty()) return ErrPathNotFound;
  path = hostfile::Join(r.hostDirectory, shortName);
  return 0;
}

}  // namespace

int Create(std::string_view name, File& file) {
  GiveUp(file);
  if (int error = hostlink::RefreshFiles()) return error;
  ResolvedName r;
  if (int error = ResolveName(name, r)) return error;
  std::string path;
  if (int error = NewFilePath(r, path)) return error;
  // Made new when it is missing; an existing file (or one made meanwhile)
  // is emptied only once it is known to be a file that may be written.
  int error = r.exists ? ErrFileExists : OpenHost(path, hostfile::OpenMode::CreateNew, file);
  if (error != ErrFileExists) return error;
  if ((error = OpenHost(path, hostfile::OpenMode::ReadWrite, file)) != 0) return error;
  if ((error = RefuseReadOnly(file)) != 0) return error;
  return Truncate(file, 0);
}

int CreateNew(std::string_view name, File& file) {
  GiveUp(file);
  if (int error = hostlink::RefreshFiles()) return error;
  ResolvedName r;
  if (int error = ResolveName(name, r)) return error;
  if (r.exists) return ErrFileExists;
  std::string path;
  if (int error = NewFilePath(r, path)) return error;
  return OpenHost(path, hostfile::OpenMode::CreateNew, file);
}

int Read(File& file, void* buffer, std::size_t count, std::size_t& bytesRead) {
  bytesRead = 0;
  if (!file.IsOpen()) return ErrInvalidHandle;
  return TransferError(hostfile::Read(file.host(), buffer, count, bytesRead), ErrDiskRead);
}

int Write(File& file, const void* buffer, std::size_t count) {
  std::size_t ignored = 0;
  return Write(file, buffer, count, ignored);
}

int Write(File& file, const void* buffer, std::size_t count, std::size_t& bytesWritten) {
  bytesWritten = 0;
  if (!file.IsOpen()) return ErrInvalidHandle;
  return TransferError(hostfile::Write(file.host(), buffer, count, bytesWritten), ErrDiskWrite);
}

int Truncate(File& file, std::int64_t size) {
  if (!file.IsOpen()) return ErrInvalidHandle;
  if (size < 0) return ErrInvalidFunction;
  const int error = hostfile::Truncate(file.host(), size);
  return TransferError(error == EINVAL ? EACCES : error, ErrDiskWrite);
}

int Seek(File& file, std::int64_t offset) {
  if (!file.IsOpen()) return ErrInvalidHandle;
  if (offset < 0) return ErrInvalidFunction;
  return hostfile::Seek(file.host(), offset) == 0 ? 0 : ErrInvalidFunction;
}

int Size(File& file, std::int64_t& size) {
  size = 0;
  if (!file.IsOpen()) return ErrInvalidHandle;
  hostfile::FileFacts facts;
  if (hostfile::Examine(file.host(), facts) != 0) return ErrDiskRead;
  size = facts.size;
  return 0;
}

int Close(File& file) {
  if (!file.IsOpen()) return 0;
  const bool written = file.host().mode() != hostfile::OpenMode::Read;
  // The descriptor is gone whatever close says; a failure here means data
  // that was written did not reach the disk. A file that was open for
  // writing is finished now, so this is when the host makes it last (a
  // browser keeps its files in storage that a plain close does not reach).
  if (file.host().Close() != 0) return ErrDiskWrite;
  return written ? hostlink::PersistFiles() : 0;
}

void CloseAfterReading(File& file) { GiveUp(file); }

int Erase(std::string_view name) {
  if (int error = hostlink::RefreshFiles()) return error;
  ResolvedName r;
  if (int error = ResolveName(name, r)) return error;
  if (!r.exists) return ErrFileNotFound;
  if (r.lastComponent.empty()) return ErrAccessDenied;
  // The entry itself goes, a link as much as a file; the folders on the
  // way are walked by the link rule.
  hostfile::Place place;
  std::string refused;
  if (int error = hostfile::FindPlace(r.hostPath, false, place, &refused)) return FromHost(error, refused);
  hostfile::EntryKind kind;
  if (int error = hostfile::Inspect(place, kind)) return FromHost(error);
  if (kind.directory || (kind.regular && !kind.anyWriteBit)) return ErrAccessDenied;
  if (int error = hostfile::Remove(place)) return FromHost(error);
  return hostlink::PersistFiles();
}

int Lock(File& file, bool exclusive) {
  if (!file.IsOpen()) return ErrInvalidHandle;
  return FromHost(hostfile::Lock(file.host(), exclusive), file.host().path());
}

int Flush(File& file) {
  if (!file.IsOpen()) return ErrInvalidHandle;
  return hostfile::Flush(file.host()) == 0 ? 0 : ErrDiskWrite;
}

int KeepJournal(File& file, std::span<const std::uint8_t> bytes) {
  if (!file.IsOpen()) return ErrInvalidHandle;
  return FromHost(hostfile::KeepJournal(file.host(), bytes));
}

int ReadJournal(File& file, std::vector<std::uint8_t>& bytes, bool& trusted) {
  if (!file.IsOpen()) return ErrInvalidHandle;
  return hostfile::ReadJournal(file.host(), bytes, trusted) == 0 ? 0 : ErrDiskRead;
}

int DropJournal(File& file) {
  if (!file.IsOpen()) return ErrInvalidHandle;
  return FromHost(hostfile::DropJournal(file.host()));
}

int Identify(File& file, std::uint64_t& device, std::uint64_t& inode) {
  if (!file.IsOpen()) return ErrInvalidHandle;
  return hostfile::Identify(file.host(), device, inode) == 0 ? 0 : ErrDiskRead;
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
