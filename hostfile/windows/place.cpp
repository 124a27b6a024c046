// Names on Windows, and opening the entry they lead to.
//
// Windows has no sticky folders, and no other user's link can wait in a
// folder of ours for us: making a symbolic link takes a right that only
// administrators (and developer mode) grant, and a user's folders are that
// user's alone. So the link rule refuses nothing here, and Windows follows
// links and junctions itself. The place of an opened file is the very file
// the name led to, so a journal goes beside it and a whole-file replace
// replaces it, as on Linux; a link stays a link.

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "hostfile/descriptor_io.h"
#include "hostfile/files.h"
#include "hostfile/windows/host_names.h"
#include "hostfile/windows/windows_text.h"

namespace hostfile {

using windows::HandleOf;
using windows::HostPath;
using windows::IsDeviceName;
using windows::LastErrno;
using windows::PlacePath;
using windows::ShareAll;
using windows::WidePath;

namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// The place of an absolute path in the wide calls' form: its folder and
// its last component.
int PlaceOfFullPath(const std::wstring& full, Place& place) {
  const std::size_t cut = full.find_last_of(L"\\/");
  if (cut == std::wstring::npos || cut + 1 >= full.size()) return EISDIR;  // a drive's root
  std::wstring folder = full.substr(0, cut);
  // The root of a drive keeps its separator: "C:" alone would mean the
  // drive's working folder.
  if (folder.size() == 2 && folder[1] == L':') folder += L'\\';
  if (folder.size() == 6 && folder.rfind(L"\\\\?\\", 0) == 0) folder += L'\\';
  place.folderPath = HostPath(folder);
  place.name = windows_text::Narrow(std::wstring_view(full).substr(cut + 1));
  return 0;
}

// A place for a file that was opened: the very file its handle reaches,
// whatever links led there (the name's own place when Windows cannot say).
void PlaceOfHandle(HANDLE handle, Place& place) {
  std::wstring final(32768, L'\0');
  const DWORD length =
      GetFinalPathNameByHandleW(handle, final.data(), static_cast<DWORD>(final.size()), VOLUME_NAME_DOS);
  if (length == 0 || length >= final.size()) return;
  final.resize(length);
  Place found;
  if (PlaceOfFullPath(final, found) == 0) place = std::move(found);
}

DWORD Rights(OpenMode mode) {
  switch (mode) {
    case OpenMode::Read: return GENERIC_READ;
    case OpenMode::ReadWrite:
    case OpenMode::CreateNew: return GENERIC_READ | GENERIC_WRITE;
    case OpenMode::Output: return GENERIC_WRITE;
  }
  return GENERIC_READ;
}

DWORD Disposition(OpenMode mode) {
  switch (mode) {
    case OpenMode::Read:
    case OpenMode::ReadWrite: return OPEN_EXISTING;
    case OpenMode::CreateNew: return CREATE_NEW;
    case OpenMode::Output: return OPEN_ALWAYS;
  }
  return OPEN_EXISTING;
}

// Opens the entry at `place` as a regular file, or (only to write a stream
// into) a device or pipe. A folder is refused before it is opened, a DOS
// device name without opening the device, since merely opening one (a
// serial port) can have effects of its own.
int OpenEntry(const Place& place, OpenMode mode, Descriptor& file) {
  std::wstring wide;
  if (place.folderPath.empty()) {
    if (mode != OpenMode::Output) return NotRegular;
    wide = L"\\\\.\\" + windows_text::Widen(place.name);
  } else {
    wide = WidePath(PlacePath(place));
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return EISDIR;
  }
  const HANDLE handle =
      CreateFileW(wide.c_str(), Rights(mode), ShareAll, nullptr, Disposition(mode), FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return LastErrno();
  const DWORD type = GetFileType(handle);
  BY_HANDLE_FILE_INFORMATION info;
  int error = 0;
  if (type == FILE_TYPE_DISK) {
    if (GetFileInformationByHandle(handle, &info) && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) error = EISDIR;
    // Emptied only now that it is known to be a file: a device is never cut.
    else if (mode == OpenMode::Output && !SetEndOfFile(handle))
      error = LastErrno();
  } else if (mode != OpenMode::Output) {
    error = NotRegular;
  }
  if (error != 0) {
    CloseHandle(handle);
    return error;
  }
  const int fd = windows::NumberOf(handle, mode == OpenMode::Read);
  if (fd < 0) return EMFILE;
  file = Descriptor(fd);
  return 0;
}

}  // namespace

int FindPlace(std::string_view path, bool, Place& place, std::string*) {
  place = Place();
  while (!path.empty() && IsSeparator(static_cast<wchar_t>(path.back())) && path.size() > 3) path.remove_suffix(1);
  if (path.empty()) return ENOENT;
  const std::string_view last = path.substr(path.find_last_of("/\\") + 1);
  if (last == "." || last == "..") return EISDIR;
  // Windows opens the device for a DOS device name in any folder.
  if (IsDeviceName(last)) {
    place.name = std::string(last);
    return 0;
  }
  const std::wstring wide = WidePath(path);
  std::wstring full(32768, L'\0');
  const DWORD length = GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  if (length == 0 || length >= full.size()) return ENAMETOOLONG;
  full.resize(length);
  if (int error = PlaceOfFullPath(full, place)) return error;
  // The folder must be there; the entry need not (it is where it would be
  // made).
  const DWORD attributes = GetFileAttributesW(WidePath(place.folderPath).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const int error = LastErrno();
    place = Place();
    return error == ENOTDIR ? ENOENT : error;
  }
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    place = Place();
    return ENOTDIR;
  }
  return 0;
}

int Open(std::string_view path, OpenMode mode, File& file, std::string* refusedLink) {
  file.Close();
  Place place;
  if (int error = FindPlace(path, true, place, refusedLink)) return error;
  Descriptor opened;
  if (int error = OpenEntry(place, mode, opened)) return error;
  if (!place.folderPath.empty()) PlaceOfHandle(HandleOf(opened.get()), place);
  file.Take(std::move(opened), std::move(place), path, mode);
  return 0;
}

int Inspect(const Place& place, EntryKind& kind) {
  kind = EntryKind();
  if (place.folderPath.empty()) return 0;  // a device: neither folder nor file
  const DWORD attributes = GetFileAttributesW(WidePath(PlacePath(place)).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return LastErrno();
  // A link or junction is the link itself, neither a folder nor a file.
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return 0;
  kind.directory = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  kind.regular = !kind.directory && !(attributes & FILE_ATTRIBUTE_DEVICE);
  kind.anyWriteBit = !(attributes & FILE_ATTRIBUTE_READONLY);
  return 0;
}

int Remove(const Place& place) {
  if (place.folderPath.empty()) return EACCES;
  const std::wstring wide = WidePath(PlacePath(place));
  if (DeleteFileW(wide.c_str())) return 0;
  const int error = LastErrno();
  // A link to a folder is a folder entry of its own.
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
      (attributes & FILE_ATTRIBUTE_DIRECTORY) && RemoveDirectoryW(wide.c_str()))
    return 0;
  return error;
}

int MayWrite(const Place& place) {
  if (place.folderPath.empty()) return EACCES;
  // Windows' permissions are asked the only sure way: by opening the file
  // for writing (which changes nothing in it).
  const HANDLE handle = CreateFileW(WidePath(PlacePath(place)).c_str(), GENERIC_WRITE, ShareAll, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return LastErrno();
  CloseHandle(handle);
  return 0;
}

}  // namespace hostfile
