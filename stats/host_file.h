#pragma once
// The statistics file on the host. A file is written back whole through a
// new file beside it, so a write that fails half-way, or a crash, never
// leaves the player's statistics torn.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "hostfile/files.h"

// Reads up to `size` bytes from the start of `file` into `buffer`; `bytesRead`
// is how many there were. False, with `reason`, on a read error.
bool ReadFileStart(const hostfile::File& file, std::uint8_t* buffer, std::size_t size, std::size_t& bytesRead,
                   std::string& reason);

struct StatsFile;  // stats/host_path.h

// Replaces the file `stats` holds, opened and locked alone, by one that
// holds `head` and then whatever the old file held beyond head.size()
// bytes (or makes it, when there was none). The new file is written in the
// same folder under a name nobody can guess, flushed to the disk and
// closed, and only then renamed over the old one, so the old file stays
// byte for byte until the new one is whole; a stop signal (Ctrl-C, TERM,
// HUP) meanwhile waits until it is in place. It keeps the old file's
// permission bits and, where we may give it, its owner; a link stays a
// link and the file it leads to is replaced. On failure nothing is left
// behind and `reason` says why. (On Windows `stats.file` is closed by it.)
bool ReplaceFileHead(StatsFile& stats, std::span<const std::uint8_t> head, std::string& reason);
