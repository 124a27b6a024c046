#pragma once
// Reaching the statistics file safely when other users and other programs
// are about, through hostfile/ as the editor and tilset do: the name is
// walked by the link rule (a link in a sticky folder that everyone may
// write, such as /tmp, is followed only when it belongs to the user running
// the program or to the folder's owner), only a regular file is taken, and
// it is locked while it is read or rewritten.

#include <string>

#include "hostfile/files.h"

// How long zanstats waits for another program's lock on the file before it
// says so and changes nothing.
inline constexpr int StatsLockWaitMilliseconds = hostfile::LockWaitMilliseconds;

// The statistics file, opened and locked.
struct StatsFile {
  hostfile::File file;  // open for reading and writing; closed when missing
  std::string path;     // the name it was opened by
  bool exists = false;  // false: there is nothing under the name yet
};

// Opens `name` for reading and writing, by the link rule, when it is a
// regular file that someone may write (root too is refused a file without
// any write permission), and takes its lock: shared to read it, `exclusive`
// to rewrite it. A writer that replaced the file while we waited leaves us
// the new one. With `mayBeMissing`, a name that leads nowhere yet is no
// error: `exists` is false and the folder is known. On failure `reason`
// says why.
bool OpenStatsFile(const std::string& name, bool exclusive, bool mayBeMissing, StatsFile& stats, std::string& reason);
