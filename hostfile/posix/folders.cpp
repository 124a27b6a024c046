// The host's folders on a POSIX system (Linux, and the browser's file
// system under Emscripten): one tree from "/", names that keep their case,
// and drive C: as its root, or the directory ORVALE_DRIVE_ROOT names. A:
// and B: exist as letters (the machine the program came from had its
// floppy drives there) but hold nothing.

#include <dirent.h>
#include <limits.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <linux/magic.h>
#include <sys/vfs.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>

#include "hostfile/folders.h"

namespace hostfile {

namespace {

constexpr int HostDrive = 2;     // C:
constexpr int DriveLetters = 3;  // A:, B: (nothing behind them) and C:
// A directory's size says roughly how many entries it holds; most take
// about this many bytes of it.
constexpr std::size_t DirectoryBytesPerEntry = 24;
constexpr std::size_t MaxEntryCountHint = 1 << 20;

struct DirCloser {
  void operator()(DIR* d) const { closedir(d); }
};

EntryType KindOfMode(mode_t mode) {
  if (S_ISDIR(mode)) return EntryType::Directory;
  if (S_ISREG(mode)) return EntryType::File;
  if (S_ISLNK(mode)) return EntryType::Unknown;
  return EntryType::Other;
}

EntryType KindOfType(unsigned char type) {
  switch (type) {
    case DT_DIR: return EntryType::Directory;
    case DT_REG: return EntryType::File;
    case DT_LNK:
    case DT_UNKNOWN: return EntryType::Unknown;
    default: return EntryType::Other;
  }
}

// Names starting with "." are hidden by convention here.
bool IsHiddenName(std::string_view name) { return name.size() > 1 && name[0] == '.' && name != ".."; }

// How old a directory's times must be for a read of it to stand for later
// ones: more than the coarsest tick of the file systems trusted (whole
// seconds on ext2 and ext3 with small inodes), and of the clock that
// stamps them.
constexpr time_t SettledSeconds = 2;

// Whether the file system holding the directory moves its times with every
// change of its entries: local disks and memory do; network and user space
// file systems may not, or not at once, so their reads never stand.
bool KeepsDirectoryTimes(const std::string& directory) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  struct statfs fs;
  if (statfs(directory.c_str(), &fs) != 0) return false;
  constexpr long Zfs = 0x2FC12FC1;
  switch (static_cast<long>(fs.f_type)) {
    case EXT4_SUPER_MAGIC:  // also ext2 and ext3
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case F2FS_SUPER_MAGIC:
    case OVERLAYFS_SUPER_MAGIC:
    case Zfs: return true;
    default: return false;
  }
#else
  (void)directory;
  return false;
#endif
}

std::int64_t Nanoseconds(const timespec& t) { return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; }

// Both times at least SettledSeconds before now, and not after it.
bool Settled(const DirectoryStamp& stamp) {
  timespec now;
  if (clock_gettime(CLOCK_REALTIME, &now) != 0) return false;
  const std::int64_t latest = Nanoseconds(now) - static_cast<std::int64_t>(SettledSeconds) * 1000000000;
  return stamp.modified <= latest && stamp.changed <= latest;
}

}  // namespace

bool NamesKeepCase() { return true; }

std::vector<std::string> SplitPath(std::string_view path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) parts.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string JoinPath(const std::vector<std::string>& parts) {
  std::string path;
  for (const std::string& p : parts) path += "/" + p;
  return path.empty() ? "/" : path;
}

std::string Join(const std::string& directory, std::string_view name) {
  std::string out = directory;
  if (out.empty() || out.back() != '/') out.push_back('/');
  out.append(name);
  return out;
}

bool IsAbsolute(std::string_view path) { return !path.empty() && path[0] == '/'; }

bool SameName(std::string_view a, std::string_view b) { return a == b; }

std::size_t MaxPathBytes() { return PATH_MAX; }

bool IsValidName(std::string_view name) {
  return name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

std::string CanonicalPath(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : std::string{};
}

std::string Environment(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  return value ? value : "";
}

char PathListSeparator() { return ':'; }

int DriveCount() { return DriveLetters; }

bool DriveRoot(int drive, std::vector<std::string>& root) {
  if (drive != HostDrive) return false;
  const std::string named = Environment("ORVALE_DRIVE_ROOT");
  root = SplitPath(named.empty() ? "/" : named);
  return true;
}

int ReadDirectory(const std::string& directory, std::vector<Entry>& entries, std::string_view) {
  entries.clear();
  std::unique_ptr<DIR, DirCloser> dir(opendir(directory.c_str()));
  if (!dir) return errno;
  // A whole big directory is kept without moving it on the way.
  struct stat st;
  if (fstat(dirfd(dir.get()), &st) == 0 && st.st_size > 0)
    entries.reserve(
        std::min<std::size_t>(static_cast<std::size_t>(st.st_size) / DirectoryBytesPerEntry, MaxEntryCountHint));
  while (const dirent* e = readdir(dir.get())) {
    const std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    const EntryType kind = KindOfType(e->d_type);
    // Devices, pipes and sockets are the system's.
    entries.push_back({std::string(name), kind, IsHiddenName(name), kind == EntryType::Other});
  }
  return 0;
}

std::uint64_t DirectoryBytes(const std::string& directory) {
  struct stat st;
  if (stat(directory.c_str(), &st) != 0 || st.st_size <= 0) return 0;
  return static_cast<std::uint64_t>(st.st_size);
}

int Stat(const std::string& path, Status& status, bool followLinks) {
  status = Status{};
  struct stat st;
  if ((followLinks ? stat(path.c_str(), &st) : lstat(path.c_str(), &st)) != 0) return errno;
  status.kind = KindOfMode(st.st_mode);
  // DOS kept the read-only attribute even for its most powerful user; so do
  // we, since the kernel lets root write anything.
  status.readOnly = (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
  status.hidden = IsHiddenName(name);
  status.system = status.kind == EntryType::Other;
  status.size = static_cast<std::int64_t>(st.st_size);
  status.identity = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
  return 0;
}

int StampDirectory(const std::string& directory, DirectoryStamp& stamp) {
  stamp = DirectoryStamp{};
  struct stat st;
  if (stat(directory.c_str(), &st) != 0) return errno;
  if (!S_ISDIR(st.st_mode)) return ENOTDIR;
  stamp.identity = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
  stamp.size = static_cast<std::uint64_t>(st.st_size);
  stamp.modified = Nanoseconds(st.st_mtim);
  stamp.changed = Nanoseconds(st.st_ctim);
  stamp.settled = Settled(stamp) && KeepsDirectoryTimes(directory);
  return 0;
}

bool CanSearch(const std::string& directory) { return access(directory.c_str(), X_OK) == 0; }

std::string ProgramDirectory() {
  // Linux names the executable in /proc; elsewhere the link is missing and
  // the caller simply has one place fewer to look.
  char buffer[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer) return {};
  const std::string executable(buffer, static_cast<std::size_t>(length));
  const std::size_t cut = executable.rfind('/');
  return cut == std::string::npos ? std::string() : executable.substr(0, cut == 0 ? 1 : cut);
}

std::string WorkingDirectory() {
  char buffer[PATH_MAX];
  if (!getcwd(buffer, sizeof buffer)) return {};
  return buffer;
}

int ChangeWorkingDirectory(const std::string& directory) {
  if (chdir(directory.c_str()) == 0) return 0;
  return errno == EACCES ? EACCES : ENOTDIR;
}

}  // namespace hostfile
