// The host's folders on Windows, through the wide-character calls: the
// machine's drive letters as the DOS drives, names that ignore case, and
// the hidden and system marks and the read-only attribute as Windows keeps
// them. With ORVALE_DRIVE_ROOT set, drive C: is that folder and the only
// drive, as on Linux, so a scripted run lists and writes what it would
// there.

#include <algorithm>
#include <cerrno>
#include <vector>

#include "hostfile/folders.h"
#include "hostfile/windows/host_names.h"
#include "hostfile/windows/windows_text.h"

namespace hostfile {

namespace {

using windows::ErrnoFromWindows;
using windows::HostPath;
using windows::IsDeviceName;
using windows::ShareAll;
using windows::WidePath;
using windows_text::Narrow;
using windows_text::Widen;

constexpr int DriveLetters = 26;
constexpr int FewestDriveLetters = 3;  // A:, B: and C:, as on Linux
constexpr int RootedDrive = 2;         // C: when ORVALE_DRIVE_ROOT names its folder
// The longest path the wide calls take.
constexpr std::size_t MaxWidePath = 32767;

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// What the attributes of an entry say it is. Symbolic links and junctions
// are looked at again (what they lead to); every other reparse point
// (a file kept in the cloud, a deduplicated one) is what its attributes say.
EntryType KindOfAttributes(DWORD attributes, DWORD reparseTag) {
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
      (reparseTag == IO_REPARSE_TAG_SYMLINK || reparseTag == IO_REPARSE_TAG_MOUNT_POINT))
    return EntryType::Unknown;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return EntryType::Directory;
  if (attributes & FILE_ATTRIBUTE_DEVICE) return EntryType::Other;
  return EntryType::File;
}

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
    return ErrnoFromWindows(error);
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
  if (!GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &data)) return windows::LastErrno();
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
    return windows::LastErrno();  // a link that leads nowhere
  }
  status.kind = KindOfAttributes(followLinks ? attributes & ~FILE_ATTRIBUTE_REPARSE_POINT : attributes, reparseTag);
  if (status.kind == EntryType::File && !disk) status.kind = EntryType::Other;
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
  if (handle == INVALID_HANDLE_VALUE) return windows::LastErrno();
  BY_HANDLE_FILE_INFORMATION info;
  FILE_BASIC_INFO times;
  const bool got = GetFileInformationByHandle(handle, &info) &&
                   GetFileInformationByHandleEx(handle, FileBasicInfo, &times, sizeof times);
  CloseHandle(handle);
  if (!got) return windows::LastErrno();
  if (!(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return ENOTDIR;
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

std::string ProgramDirectory() {
  // The module's own file name, however long (a name longer than the buffer
  // comes back cut, and the buffer grows).
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return HostPath(std::wstring_view(path).substr(0, path.find_last_of(L"\\/")));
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
  if (error == ERROR_ACCESS_DENIED) return EACCES;
  return error == ERROR_NOT_READY ? ENODEV : ENOTDIR;
}

}  // namespace hostfile
