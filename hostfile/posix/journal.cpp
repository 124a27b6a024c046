// The journal beside a file: made, read and removed in the file's own
// folder, never through a link and never over an entry that is there.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "hostfile/descriptor_io.h"
#include "hostfile/files.h"

namespace hostfile {

int KeepJournal(const File& file, std::span<const std::uint8_t> bytes) {
  struct stat st;
  if (::fstat(file.descriptor(), &st) != 0) return errno;
  const std::string name = JournalName(file.place().name);
  const int folder = file.place().folder.get();
  // Readable by whoever may write the file, so any of them can undo a crash.
  Descriptor journal(
      ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, st.st_mode & 0666));
  if (!journal) return errno;
  int error = WriteAll(journal.get(), bytes);
  if (error == 0) error = SyncDescriptor(journal.get());
  if (const int closed = journal.Close(); error == 0) error = closed;
  if (error == 0) error = FlushFolder(file);
  if (error != 0) ::unlinkat(folder, name.c_str(), 0);
  return error;
}

int ReadJournal(const File& file, std::vector<std::uint8_t>& bytes, bool& trusted) {
  bytes.clear();
  trusted = false;
  const Descriptor journal(::openat(file.place().folder.get(), JournalName(file.place().name).c_str(),
                                    O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!journal) return errno == ENOENT ? 0 : errno;
  struct stat own, of;
  if (::fstat(journal.get(), &own) != 0 || ::fstat(file.descriptor(), &of) != 0) return errno;
  if (!S_ISREG(own.st_mode)) return 0;
  trusted = own.st_uid == ::geteuid() || own.st_uid == of.st_uid || own.st_uid == 0;
  bytes.resize(static_cast<std::size_t>(std::min<off_t>(own.st_size, MaxJournalBytes)));
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::pread(journal.get(), bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return 0;
}

int DropJournal(const File& file) {
  if (::unlinkat(file.place().folder.get(), JournalName(file.place().name).c_str(), 0) != 0)
    return errno == ENOENT ? 0 : errno;
  return FlushFolder(file);
}

}  // namespace hostfile
