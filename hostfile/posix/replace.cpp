// Replacing a whole file on a POSIX system through a new one of an
// unpredictable name beside it, renamed over the old one once every byte of
// it is on the disk.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "hostfile/descriptor_io.h"
#include "hostfile/files.h"

namespace hostfile {

namespace {

int CreateTemporary(const Place& place, std::string_view prefix, std::string& name, Descriptor& file) {
  for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
    if (int error = TemporaryName(prefix, name)) return error;
    const int fd = ::openat(place.folder.get(), name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      file = Descriptor(fd);
      return 0;
    }
    if (errno != EEXIST && errno != EINTR) return errno;
  }
  return EEXIST;
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

int RandomBytes(std::span<unsigned char> bytes) { return ::getentropy(bytes.data(), bytes.size()) == 0 ? 0 : errno; }

int ReplaceLocked(File& old, std::string_view path, std::span<const std::uint8_t> bytes,
                  std::string_view temporaryPrefix, bool flushFolder, std::string* refusedLink) {
  const bool exists = old.IsOpen();
  int error = 0;
  Place place;
  if (exists) {
    place.folder = Descriptor(::dup(old.place().folder.get()));
    place.name = old.place().name;
    if (!place.folder) return errno;
  } else if ((error = FindPlace(path, true, place, refusedLink)) != 0) {
    return error;
  }
  struct stat st {};
  if (exists && ::fstat(old.descriptor(), &st) != 0) return errno;

  const StopSignalsWait stopsWait;
  std::string temporaryName;
  Descriptor temporary;
  if ((error = CreateTemporary(place, temporaryPrefix, temporaryName, temporary)) != 0) return error;
  error = WriteAll(temporary.get(), bytes);
  // The owner first: changing it may clear set-id bits that chmod sets.
  // Only the superuser may give a file away; anyone else who may write the
  // file gets one of their own, as a new file would be.
  if (error == 0 && exists && ::fchown(temporary.get(), st.st_uid, st.st_gid) != 0 && errno != EPERM) error = errno;
  if (error == 0 && ::fchmod(temporary.get(), exists ? (st.st_mode & 07777) : NewFileMode()) != 0) error = errno;
  if (error == 0) error = SyncDescriptor(temporary.get());
  if (const int closed = temporary.Close(); error == 0) error = closed;
  if (error == 0 && ::renameat(place.folder.get(), temporaryName.c_str(), place.folder.get(), place.name.c_str()) != 0)
    error = errno;
  if (error != 0) {
    ::unlinkat(place.folder.get(), temporaryName.c_str(), 0);
    return error;
  }
  // A journal kept beside the old file spoke of bytes that are gone.
  if (exists) ::unlinkat(place.folder.get(), JournalName(place.name).c_str(), 0);
  if (flushFolder) {
    const Descriptor readable(::openat(place.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (readable) SyncDescriptor(readable.get());
  }
  return 0;
}

}  // namespace hostfile
