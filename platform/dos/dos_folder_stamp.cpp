// Directory stamps: identity, size and times, and whether they had settled.

#include "platform/dos/dos_folder_stamp.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <linux/magic.h>
#include <sys/vfs.h>
#endif

namespace dos {

namespace {

// How old a directory's times must be for a read of it to stand for later
// ones: more than the coarsest tick of the file systems trusted (whole
// seconds on ext2 and ext3 with small inodes), and of the clock that
// stamps them.
constexpr time_t SettledSeconds = 2;

// Whether the file system holding the directory moves its times with every
// change of its entries: local disks and memory do; network and user space
// file systems may not, or not at once, so their reads never stand.
bool KeepsDirectoryTimes(const std::string& hostDirectory) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  struct statfs fs;
  if (statfs(hostDirectory.c_str(), &fs) != 0) return false;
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
  (void)hostDirectory;
  return false;
#endif
}

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// Both times at least SettledSeconds before now, and not after it.
bool Settled(const FolderStamp& stamp) {
  timespec now;
  if (clock_gettime(CLOCK_REALTIME, &now) != 0) return false;
  auto settled = [&](const timespec& t) {
    return t.tv_sec < now.tv_sec - SettledSeconds ||
           (t.tv_sec == now.tv_sec - SettledSeconds && t.tv_nsec <= now.tv_nsec);
  };
  return settled(stamp.modified) && settled(stamp.changed);
}

}  // namespace

bool FolderStamp::SameAs(const FolderStamp& other) const {
  return device == other.device && inode == other.inode && size == other.size && SameTime(modified, other.modified) &&
         SameTime(changed, other.changed);
}

namespace {

bool StatFolder(const std::string& hostDirectory, FolderStamp& stamp) {
  struct stat st;
  if (stat(hostDirectory.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  stamp.device = st.st_dev;
  stamp.inode = st.st_ino;
  stamp.size = st.st_size;
  stamp.modified = st.st_mtim;
  stamp.changed = st.st_ctim;
  return true;
}

}  // namespace

bool StampFolder(const std::string& hostDirectory, FolderStamp& stamp) {
  if (!StatFolder(hostDirectory, stamp)) return false;
  stamp.settled = Settled(stamp) && KeepsDirectoryTimes(hostDirectory);
  return true;
}

bool StillStands(const FolderStamp& then, const std::string& hostDirectory) {
  FolderStamp now;
  return then.settled && StatFolder(hostDirectory, now) && now.SameAs(then);
}

}  // namespace dos
