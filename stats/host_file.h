#pragma once
// The statistics file on the host. Only a regular file, or a link that leads
// to one, is taken: a pipe or a device named as the file would make the
// program wait for ever or read whatever the device gives. A file is written
// back whole through a new file beside it, so a write that fails half-way
// never leaves the player's statistics torn.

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

// Opens `name` for reading and writing when it is a regular file with write
// permission. Whoever runs the program, root too, a file without any write
// permission counts as read-only and is refused. On failure the result is
// closed and `reason` says why.
HostFile OpenForUpdate(const std::string& name, std::string& reason);

// Reads up to `size` bytes from the start of `file` into `buffer`; `bytesRead`
// is how many there were. False, with `reason`, on a read error.
bool ReadFileStart(const HostFile& file, std::uint8_t* buffer, std::size_t size, std::size_t& bytesRead,
                   std::string& reason);

// Replaces the file `name` by one that holds `head` and then whatever the
// old file held beyond head.size() bytes. The new file is written in the
// same folder, flushed to the disk and closed, and only then renamed over
// the old one, so the old file stays byte for byte until the new one is
// whole. It keeps the old file's permission bits and, where we may give it,
// its owner; a link stays a link and the file it leads to is replaced. A
// missing file is created. On failure nothing is left behind and `reason`
// says why.
bool ReplaceFileHead(const std::string& name, std::span<const std::uint8_t> head, std::string& reason);
