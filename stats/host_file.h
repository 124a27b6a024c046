#pragma once
// The statistics file on the host. Only a regular file, or a link that leads
// to one, is taken: a pipe or a device named as the file would make the
// program wait for ever or read whatever the device gives. A file is written
// back whole through a new file beside it, so a write that fails half-way,
// or a crash, never leaves the player's statistics torn.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// An open descriptor, closed when it goes away.
class HostFile {
 public:
  HostFile() = default;
  explicit HostFile(int descriptor) : descriptor_(descriptor) {}
  ~HostFile();
  HostFile(HostFile&& other) noexcept;
  HostFile& operator=(HostFile&& other) noexcept;
  HostFile(const HostFile&) = delete;
  HostFile& operator=(const HostFile&) = delete;
  int descriptor() const { return descriptor_; }
  explicit operator bool() const { return descriptor_ >= 0; }
  // Closes now and says whether the close went well (it can report a write
  // that failed late).
  bool Close();

 private:
  int descriptor_ = -1;
};

// Reads up to `size` bytes from the start of `file` into `buffer`; `bytesRead`
// is how many there were. False, with `reason`, on a read error.
bool ReadFileStart(const HostFile& file, std::uint8_t* buffer, std::size_t size, std::size_t& bytesRead,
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
// behind and `reason` says why.
bool ReplaceFileHead(const StatsFile& stats, std::span<const std::uint8_t> head, std::string& reason);
