#include "hostfile/windows/host_names.h"

// windows.h first: the headers below need its definitions.
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cerrno>

#include "hostfile/folders.h"
#include "hostfile/windows/windows_text.h"

namespace hostfile::windows {

namespace {

// Paths from this length on go to the wide calls in their long form, which
// knows no length limit of its own.
constexpr std::size_t LongPathFrom = MAX_PATH - 12;

}  // namespace

std::wstring WidePath(std::string_view path) {
  std::wstring wide = windows_text::Widen(path);
  std::replace(wide.begin(), wide.end(), L'/', L'\\');
  if (wide.size() >= LongPathFrom && IsAbsolute(path) && wide.rfind(L"\\\\?\\", 0) != 0) wide.insert(0, L"\\\\?\\");
  return wide;
}

std::string HostPath(std::wstring_view wide) {
  if (wide.rfind(L"\\\\?\\", 0) == 0) wide.remove_prefix(4);
  std::string path = windows_text::Narrow(wide);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::string PlacePath(const Place& place) {
  if (place.folderPath.empty() || place.folderPath.back() == '/') return place.folderPath + place.name;
  return place.folderPath + "/" + place.name;
}

int ErrnoFromWindows(DWORD error) {
  switch (error) {
    case ERROR_SUCCESS: return 0;
    case ERROR_FILE_NOT_FOUND: return ENOENT;
    // Said of a folder on the way that is missing, or a name that cannot be
    // one: the path is not there.
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_CANT_RESOLVE_FILENAME: return ENOTDIR;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_TOO_MANY_OPEN_FILES: return EMFILE;
    case ERROR_INVALID_HANDLE: return EBADF;
    case ERROR_INVALID_DRIVE:
    case ERROR_NOT_READY: return ENODEV;
    case ERROR_READ_FAULT:
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE: return EIO;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_LOCK_VIOLATION: return EWOULDBLOCK;
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION: return ENOSYS;
    case ERROR_NEGATIVE_SEEK:
    case ERROR_INVALID_PARAMETER: return EINVAL;
    default: return EACCES;  // access denied, sharing violations, ...
  }
}

bool IsDeviceName(std::string_view name) {
  std::string base(name.substr(0, name.find('.')));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  for (char& c : base) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL" || base == "CONIN$" || base == "CONOUT$")
    return true;
  return base.size() == 4 && (base.rfind("COM", 0) == 0 || base.rfind("LPT", 0) == 0) && base[3] >= '1' &&
         base[3] <= '9';
}

HANDLE HandleOf(int fd) { return fd < 0 ? INVALID_HANDLE_VALUE : reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

int NumberOf(HANDLE handle, bool readOnly) {
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY | (readOnly ? _O_RDONLY : 0));
  if (fd < 0) CloseHandle(handle);
  return fd;
}

}  // namespace hostfile::windows
