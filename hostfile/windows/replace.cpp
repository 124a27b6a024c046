// Replacing a whole file on Windows through a new one of an unpredictable
// name beside it, moved over the old one with MoveFileEx once every byte
// of it is on the disk. The move replaces the old file in one step and,
// asked to write through, returns only once the change of names is on the
// disk too.

#include "hostfile/windows/host_names.h"

// After windows.h, which host_names.h brings and the header below needs.
#include <bcrypt.h>

#include <cerrno>

#include "hostfile/descriptor_io.h"
#include "hostfile/files.h"

namespace hostfile {

using windows::LastErrno;
using windows::WidePath;

int RandomBytes(std::span<unsigned char> bytes) {
  const NTSTATUS status =
      BCryptGenRandom(nullptr, bytes.data(), static_cast<ULONG>(bytes.size()), BCRYPT_USE_SYSTEM_PREFERRED_RNG);
  return status >= 0 ? 0 : EIO;
}

namespace {

int CreateTemporary(const Place& place, std::string_view prefix, std::wstring& path, Descriptor& file) {
  for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
    Place temporary;
    temporary.folderPath = place.folderPath;
    if (int error = TemporaryName(prefix, temporary.name)) return error;
    path = WidePath(windows::PlacePath(temporary));
    const HANDLE handle =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
      const int fd = windows::NumberOf(handle, false);
      if (fd < 0) {
        DeleteFileW(path.c_str());
        return EMFILE;
      }
      file = Descriptor(fd);
      return 0;
    }
    if (const int error = LastErrno(); error != EEXIST) return error;
  }
  return EEXIST;
}

}  // namespace

int ReplaceLocked(File& old, std::string_view path, std::span<const std::uint8_t> bytes,
                  std::string_view temporaryPrefix, bool, std::string* refusedLink) {
  const bool exists = old.IsOpen();
  int error = 0;
  Place place;
  if (exists) {
    place.folderPath = old.place().folderPath;
    place.name = old.place().name;
  } else if ((error = FindPlace(path, true, place, refusedLink)) != 0) {
    return error;
  }
  if (place.folderPath.empty()) return NotRegular;  // a device name
  const std::wstring target = WidePath(windows::PlacePath(place));

  const StopSignalsWait stopsWait;
  std::wstring temporaryPath;
  Descriptor temporary;
  if ((error = CreateTemporary(place, temporaryPrefix, temporaryPath, temporary)) != 0) return error;
  error = WriteAll(temporary.get(), bytes);
  if (error == 0) error = SyncDescriptor(temporary.get());
  if (const int closed = temporary.Close(); error == 0) error = closed;
  // Windows refuses to rename over a file that is open, ours included.
  Place journal;
  journal.folderPath = place.folderPath;
  journal.name = JournalName(place.name);
  if (exists) old.Close();
  // A file marked read-only is refused the move, as DOS refused it a write.
  if (error == 0 &&
      !MoveFileExW(temporaryPath.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    error = LastErrno();
  if (error != 0) {
    DeleteFileW(temporaryPath.c_str());
    return error;
  }
  // A journal kept beside the old file spoke of bytes that are gone.
  if (exists) DeleteFileW(WidePath(windows::PlacePath(journal)).c_str());
  return 0;
}

}  // namespace hostfile
