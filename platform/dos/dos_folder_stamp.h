#pragma once
// Inside the DOS services: what a host directory was when it was read, so
// that what was learnt from it (its entries, the DOS names they got) can
// stand for a later read while the directory stays unchanged.
//
// A change to a directory's entries moves its modification and change
// times, but only to the file system's clock tick; a read of a directory
// whose times are within a couple of seconds of the read could be followed
// by a change within the same tick, so that read stands for nothing later.
// Only file systems known to keep directory times are trusted this way.

#include <sys/stat.h>
#include <time.h>

#include <string>

namespace dos {

struct FolderStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};
  // The directory's times had settled when the stamp was taken, on a file
  // system that keeps them: a read made after it may stand for later ones.
  bool settled = false;

  // The same directory, unchanged (whether settled or not).
  bool SameAs(const FolderStamp& other) const;
};

// Takes the stamp of a host directory (following links, as a read does);
// false when there is no such directory. Take it before the read it is
// for: a change during the read then moves the times past the stamp.
bool StampFolder(const std::string& hostDirectory, FolderStamp& stamp);

// Whether a read stamped `then` may stand for a read now: it had settled,
// and the directory is still the same, unchanged.
bool StillStands(const FolderStamp& then, const std::string& hostDirectory);

}  // namespace dos
