// The host's file system on Windows, through the wide-character calls: the
// machine's drive letters as the DOS drives, names that ignore case, the
// hidden and system marks and the read-only attribute as Windows keeps
// them, and files opened in binary through handles (kept as C run-time
// numbers, as the DOS services count files). With ORVALE_DRIVE_ROOT set,
// drive C: is that folder and the only drive, as on Linux, so a scripted
// run lists and writes what it would there.

#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
// windows.h first: the headers below need its definitions.
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/dos/host_fs.h"
#include "platform/host/windows/windows_text.h"

namespace hostfs {

namespace {

using windows_text::Narrow;
using windows_text::Widen;

constexpr int DriveLetters = 26;
constexpr int FewestDriveLetters = 3;  // A:, B: and C:, as on Linux
constexpr int RootedDrive = 2;         // C: when ORVALE_DRIVE_ROOT names its folder
// The longest path the wide calls take.
constexpr std::size_t MaxWidePath = 32767;
// Paths from this length on go to the wide calls in their long form
// ("\\?\C:\..."), which knows no length limit of its own.
constexpr std::size_t LongPathFrom = MAX_PATH - 12;

// The DOS error for a Windows error: the first ones are DOS's own numbers.
int ErrorFromWindows(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND: return dos::ErrFileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_CANT_RESOLVE_FILENAME: return dos::ErrPathNotFound;
    case ERROR_TOO_MANY_OPEN_FILES: return dos::ErrTooManyOpenFiles;
    case ERROR_INVALID_HANDLE: return dos::ErrInvalidHandle;
    case ERROR_INVALID_DRIVE:
    case ERROR_NOT_READY: return dos::ErrInvalidDrive;
    case ERROR_READ_FAULT:
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND: return dos::ErrDiskRead;
    case ERROR_WRITE_FAULT:
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return dos::ErrDiskWrite;
    default: return dos::ErrAccessDenied;  // access denied, sharing and lock violations, ...
  }
}

int LastError() { return ErrorFromWindows(GetLastError()); }

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A host path for the wide calls: "\" between components, and the long
// form for a long absolute path. A path that already is in a long form
// stays as it is.
std::wstring WidePath(const std::string& path) {
  std::wstring wide = Widen(path);
  std::replace(wide.begin(), wide.end(), L'/', L'\\');
  if (wide.size() >= LongPathFrom && IsAbsolute(path) && wide.rfind(L"\\\\?\\", 0) != 0) wide.insert(0, L"\\\\?\\");
  return wide;
}

// A path from a wide call as a host path: "/" between components, no long
// form prefix.
std::string HostPath(std::wstring_view wide) {
  if (wide.rfind(L"\\\\?\\", 0) == 0) wide.remove_prefix(4);
  std::string path = Narrow(wide);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

// What the attributes of an entry say it is. Symbolic links and junctions
// are looked at again (what they lead to); every other reparse point
// (a file kept in the cloud, a deduplicated one) is what its attributes say.
Kind KindOfAttributes(DWORD attributes, DWORD reparseTag) {
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
      (reparseTag == IO_REPARSE_TAG_SYMLINK || reparseTag == IO_REPARSE_TAG_MOUNT_POINT))
    return Kind::Unknown;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return Kind::Directory;
  if (attributes & FILE_ATTRIBUTE_DEVICE) return Kind::Other;
  return Kind::File;
}

// The names DOS kept for its devices ("CON", "NUL.TXT", ...): Windows still
// opens the device for them in any folder.
bool IsDeviceName(std::string_view name) {
  std::string base(name.substr(0, name.find('.')));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  for (char& c : base) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL" || base == "CONIN$" || base == "CONOUT$")
    return true;
  return base.size() == 4 && (base.rfind("COM", 0) == 0 || base.rfind("LPT", 0) == 0) && base[3] >= '1' &&
         base[3] <= '9';
}

// The files opened here that may be written, by their run-time number.
std::vector<bool> writable;

void NoteWritable(int number, bool canWrite) {
  if (number < 0) return;
  if (writable.size() <= static_cast<std::size_t>(number)) writable.resize(static_cast<std::size_t>(number) + 1);
  writable[static_cast<std::size_t>(number)] = canWrite;
}

HANDLE HandleOf(int number) { return reinterpret_cast<HANDLE>(_get_osfhandle(number)); }

// Opens a handle as a file of the program: only a file on a disk (never a
// console, a pipe or a printer), kept as a run-time number in binary.
int AdoptHandle(HANDLE handle, bool canWrite, int& number) {
  if (handle == INVALID_HANDLE_VALUE) return LastError();
  if (GetFileType(handle) != FILE_TYPE_DISK) {
    CloseHandle(handle);
    return dos::ErrAccessDenied;
  }
  BY_HANDLE_FILE_INFORMATION info;
  if (GetFileInformationByHandle(handle, &info) && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    CloseHandle(handle);
    return dos::ErrAccessDenied;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY | (canWrite ? 0 : _O_RDONLY));
  if (fd < 0) {
    CloseHandle(handle);
    return dos::ErrTooManyOpenFiles;
  }
  number = fd;
  NoteWritable(fd, canWrite);
  return 0;
}

// Other programs may read, write, rename and remove a file while we have it
// open, as on Linux.
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

}  // namespace

bool NamesKeepCase() { return false; }

std::vector<std::string> SplitPath(std::string_view path) {
  std::vector<std::string> parts;
  if (path.rfind("\\\\?\\", 0) == 0 || path.rfind("//?/", 0) == 0) path.remove_prefix(4);
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = start;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    if (end > start) parts.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  // The drive in upper case, as Windows shows it.
  if (!parts.empty() && parts[0].size() == 2 && parts[0][1] == ':' && parts[0][0] >= 'a' && parts[0][0] <= 'z')
    parts[0][0] = static_cast<char>(parts[0][0] - 32);
  return parts;
}

std::string JoinPath(const std::vector<std::string>& parts) {
  if (parts.empty()) return {};
  std::string path = parts[0] + "/";
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (i > 1) path += '/';
    path += parts[i];
  }
  return path;
}

std::string Join(const std::string& directory, std::string_view name) {
  std::string out = directory;
  if (out.empty() || !IsSeparator(out.back())) out.push_back('/');
  out.append(name);
  return out;
}

bool IsAbsolute(std::string_view path) {
  return path.size() >= 3 && IsDriveLetter(path[0]) && path[1] == ':' && IsSeparator(path[2]);
}

bool SameName(std::string_view a, std::string_view b) {
  if (a == b) return true;
  const std::wstring wa = Widen(a), wb = Widen(b);
  return CompareStringOrdinal(wa.data(), static_cast<int>(wa.size()), wb.data(), static_cast<int>(wb.size()), TRUE) ==
         CSTR_EQUAL;
}

std::size_t MaxPathBytes() { return MaxWidePath; }

bool IsValidName(std::string_view name) {
  for (unsigned char c : name)
    if (c < 32 || std::string_view("/\\:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos) return false;
  return !IsDeviceName(name);
}

std::string CanonicalPath(const std::string& path) {
  const std::wstring wide = WidePath(path);
  std::wstring full(MaxWidePath, L'\0');
  const DWORD length = GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  if (length == 0 || length >= full.size()) return {};
  full.resize(length);
  if (GetFileAttributesW(full.c_str()) == INVALID_FILE_ATTRIBUTES) return {};
  std::string host = HostPath(full);
  while (host.size() > 3 && host.back() == '/') host.pop_back();
  return host;
}

std::string Environment(std::string_view name) {
  const std::wstring wide = Widen(name);
  const DWORD needed = GetEnvironmentVariableW(wide.c_str(), nullptr, 0);
  if (needed == 0) return {};
  std::wstring value(needed, L'\0');
  const DWORD length = GetEnvironmentVariableW(wide.c_str(), value.data(), needed);
  if (length == 0 || length >= needed) return {};
  value.resize(length);
  return Narrow(value);
}

char PathListSeparator() { return ';'; }

int DriveCount() {
  if (!Environment("ORVALE_DRIVE_ROOT").empty()) return FewestDriveLetters;
  const DWORD drives = GetLogicalDrives();
  int count = 0;
  for (int d = 0; d < DriveLetters; ++d)
    if (drives & (1u << d)) count = d + 1;
  return std::max(count, FewestDriveLetters);
}

bool DriveRoot(int drive, std::vector<std::string>& root) {
  if (drive < 0 || drive >= DriveLetters) return false;
  const std::string named = Environment("ORVALE_DRIVE_ROOT");
  if (!named.empty()) {
    if (drive != RootedDrive) return false;
    root = SplitPath(named);
    return !root.empty();
  }
  if (!(GetLogicalDrives() & (1u << drive))) return false;
  root = {std::string(1, static_cast<char>('A' + drive)) + ":"};
  return true;
}

int ReadDirectory(const std::string& directory, std::vector<Entry>& entries, std::string_view spellingsOf) {
  entries.clear();
  // Without wildcards Windows gives exactly the entries of that name, in
  // any case of its letters.
  const std::wstring pattern =
      WidePath(Join(directory, spellingsOf.empty() || !IsValidName(spellingsOf) ? std::string_view("*") : spellingsOf));
  WIN32_FIND_DATAW data;
  HANDLE find = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr,
                                 FIND_FIRST_EX_LARGE_FETCH);
  if (find == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    // A folder with nothing of that name in it.
    if (error == ERROR_FILE_NOT_FOUND || (error == ERROR_NO_MORE_FILES)) return 0;
    return ErrorFromWindows(error);
  }
  do {
    const std::wstring_view name = data.cFileName;
    if (name == L"." || name == L"..") continue;
    Entry entry;
    entry.name = Narrow(name);
    entry.kind = KindOfAttributes(data.dwFileAttributes, data.dwReserved0);
    entry.hidden = (data.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) != 0;
    entry.system = (data.dwFileAttributes & FILE_ATTRIBUTE_SYSTEM) != 0;
    entries.push_back(std::move(entry));
  } while (FindNextFileW(find, &data));
  FindClose(find);
  return 0;
}

std::uint64_t DirectoryBytes(const std::string&) { return 0; }

int Stat(const std::string& path, Status& status, bool followLinks) {
  status = Status{};
  const std::wstring wide = WidePath(path);
  // The marks as a folder listing gives them (Wine, for one, marks a name
  // starting with "." as hidden there and nowhere else).
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &data)) return LastError();
  DWORD attributes = data.dwFileAttributes;
  std::uint64_t size = (std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
  // The entry itself, opened for nothing but its attributes (which no other
  // program's sharing can refuse), tells what it is and which it is; what a
  // link leads to comes from the link followed. An entry that refuses even
  // that (the page file) is what its attributes say.
  HANDLE handle = ::CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS | (followLinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT), nullptr);
  DWORD reparseTag = 0;
  bool disk = true;
  if (handle != INVALID_HANDLE_VALUE) {
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileInformationByHandle(handle, &info)) {
      status.identity = {info.dwVolumeSerialNumber, (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
      if (followLinks && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        attributes = info.dwFileAttributes & ~FILE_ATTRIBUTE_REPARSE_POINT;
        size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
      }
    }
    FILE_ATTRIBUTE_TAG_INFO tag;
    if (!followLinks && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
        GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag))
      reparseTag = tag.ReparseTag;
    disk = GetFileType(handle) == FILE_TYPE_DISK;
    CloseHandle(handle);
  } else if (followLinks && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    return LastError();  // a link that leads nowhere
  }
  status.kind = KindOfAttributes(followLinks ? attributes & ~FILE_ATTRIBUTE_REPARSE_POINT : attributes, reparseTag);
  if (status.kind == Kind::File && !disk) status.kind = Kind::Other;
  status.readOnly = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
  status.hidden = (attributes & FILE_ATTRIBUTE_HIDDEN) != 0;
  status.system = (attributes & FILE_ATTRIBUTE_SYSTEM) != 0;
  status.size = static_cast<std::int64_t>(size);
  return 0;
}

int StampDirectory(const std::string& directory, DirectoryStamp& stamp) {
  stamp = DirectoryStamp{};
  const HANDLE handle = ::CreateFileW(WidePath(directory).c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return LastError();
  BY_HANDLE_FILE_INFORMATION info;
  FILE_BASIC_INFO times;
  const bool got = GetFileInformationByHandle(handle, &info) &&
                   GetFileInformationByHandleEx(handle, FileBasicInfo, &times, sizeof times);
  CloseHandle(handle);
  if (!got) return LastError();
  if (!(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return dos::ErrPathNotFound;
  stamp.identity = {info.dwVolumeSerialNumber, (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
  // In nanoseconds, from Windows' 100-nanosecond ticks.
  stamp.modified = times.LastWriteTime.QuadPart * 100;
  stamp.changed = times.ChangeTime.QuadPart * 100;
  // Windows moves a folder's times when its entries change, but not every
  // file system it mounts does so at once, and Wine's view of a Linux one
  // need not: a read here never stands for a later one.
  stamp.settled = false;
  return 0;
}

bool CanSearch(const std::string& directory) {
  WIN32_FIND_DATAW data;
  HANDLE find = FindFirstFileExW(WidePath(Join(directory, "*")).c_str(), FindExInfoBasic, &data, FindExSearchNameMatch,
                                 nullptr, 0);
  if (find == INVALID_HANDLE_VALUE) return GetLastError() != ERROR_ACCESS_DENIED;
  FindClose(find);
  return true;
}

std::string WorkingDirectory() {
  std::wstring buffer(MaxWidePath, L'\0');
  const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
  if (length == 0 || length >= buffer.size()) return {};
  buffer.resize(length);
  std::string host = HostPath(buffer);
  // "C:/" is the root; deeper directories end without a separator.
  while (host.size() > 3 && host.back() == '/') host.pop_back();
  return host;
}

int ChangeWorkingDirectory(const std::string& directory) {
  std::wstring wide = WidePath(directory);
  // The root of a drive needs its separator: "C:" alone would mean the
  // drive's current directory.
  if (wide.size() == 2 && wide[1] == L':') wide += L'\\';
  if (SetCurrentDirectoryW(wide.c_str())) return 0;
  const DWORD error = GetLastError();
  if (error == ERROR_ACCESS_DENIED) return dos::ErrAccessDenied;
  return error == ERROR_NOT_READY ? dos::ErrInvalidDrive : dos::ErrPathNotFound;
}

int Open(const std::string& path, Access access, int& number) {
  const DWORD rights = access == Access::Read    ? GENERIC_READ
                       : access == Access::Write ? GENERIC_WRITE
                                                 : GENERIC_READ | GENERIC_WRITE;
  HANDLE handle =
      ::CreateFileW(WidePath(path).c_str(), rights, ShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  return AdoptHandle(handle, access != Access::Read, number);
}

int Create(const std::string& path, int& number) {
  const std::string_view name = std::string_view(path).substr(path.find_last_of("/\\") + 1);
  // Windows would open the device of a DOS device name instead.
  if (IsDeviceName(name)) return dos::ErrAccessDenied;
  HANDLE handle = ::CreateFileW(WidePath(path).c_str(), GENERIC_READ | GENERIC_WRITE, ShareAll, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
  return AdoptHandle(handle, true, number);
}

int Read(int number, void* buffer, std::size_t count, std::size_t& bytesRead) {
  bytesRead = 0;
  HANDLE handle = HandleOf(number);
  if (handle == INVALID_HANDLE_VALUE) return dos::ErrInvalidHandle;
  auto* out = static_cast<unsigned char*>(buffer);
  while (bytesRead < count) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - bytesRead, 1u << 30));
    DWORD got = 0;
    if (!::ReadFile(handle, out + bytesRead, chunk, &got, nullptr)) {
      const DWORD error = GetLastError();
      if (error == ERROR_HANDLE_EOF) break;
      return error == ERROR_ACCESS_DENIED ? dos::ErrAccessDenied : dos::ErrDiskRead;
    }
    if (got == 0) break;
    bytesRead += got;
  }
  return 0;
}

int Write(int number, const void* buffer, std::size_t count, std::size_t& bytesWritten) {
  bytesWritten = 0;
  HANDLE handle = HandleOf(number);
  if (handle == INVALID_HANDLE_VALUE) return dos::ErrInvalidHandle;
  const auto* in = static_cast<const unsigned char*>(buffer);
  while (bytesWritten < count) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - bytesWritten, 1u << 30));
    DWORD put = 0;
    if (!::WriteFile(handle, in + bytesWritten, chunk, &put, nullptr))
      return GetLastError() == ERROR_ACCESS_DENIED ? dos::ErrAccessDenied : dos::ErrDiskWrite;
    if (put == 0) return dos::ErrDiskWrite;
    bytesWritten += put;
  }
  return 0;
}

int Seek(int number, std::int64_t offset) {
  LARGE_INTEGER to;
  to.QuadPart = offset;
  return SetFilePointerEx(HandleOf(number), to, nullptr, FILE_BEGIN) ? 0 : dos::ErrInvalidFunction;
}

int Size(int number, std::int64_t& size) {
  LARGE_INTEGER bytes;
  if (!GetFileSizeEx(HandleOf(number), &bytes)) return dos::ErrDiskRead;
  size = bytes.QuadPart;
  return 0;
}

int Truncate(int number, std::int64_t size) {
  // The end of a file is set where the file stands; the position is kept,
  // as a POSIX truncate keeps it.
  const HANDLE handle = HandleOf(number);
  LARGE_INTEGER none, here, end;
  none.QuadPart = 0;
  end.QuadPart = size;
  if (!SetFilePointerEx(handle, none, &here, FILE_CURRENT) || !SetFilePointerEx(handle, end, nullptr, FILE_BEGIN))
    return dos::ErrInvalidFunction;
  const bool cut = SetEndOfFile(handle);
  const DWORD error = GetLastError();
  SetFilePointerEx(handle, here, nullptr, FILE_BEGIN);
  if (cut) return 0;
  return error == ERROR_ACCESS_DENIED ? dos::ErrAccessDenied : dos::ErrDiskWrite;
}

bool OpenedForWriting(int number) {
  return number >= 0 && static_cast<std::size_t>(number) < writable.size() &&
         writable[static_cast<std::size_t>(number)];
}

int Close(int number) {
  NoteWritable(number, false);
  return _close(number) == 0 ? 0 : dos::ErrDiskWrite;
}

int Remove(const std::string& path) {
  const std::wstring wide = WidePath(path);
  if (DeleteFileW(wide.c_str())) return 0;
  const DWORD error = GetLastError();
  // A link to a folder is a folder entry of its own.
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
      (attributes & FILE_ATTRIBUTE_DIRECTORY) && RemoveDirectoryW(wide.c_str()))
    return 0;
  return ErrorFromWindows(error);
}

std::FILE* OpenReadStream(const std::string& path) {
  // "N": not handed on to programs started from here.
  return _wfopen(WidePath(path).c_str(), L"rbN");
}

}  // namespace hostfs
