#pragma once
// Within hostfile/: writing to a descriptor and making it durable.

#include <cstdint>
#include <span>

namespace hostfile {

// Writes all of `bytes` at the descriptor's position; 0 or the error (EIO
// for a write that takes nothing and says nothing).
int WriteAll(int fd, std::span<const std::uint8_t> bytes);

// Makes what was written to a descriptor (a file or a folder) durable; 0 or
// the error. In the browser the files live in memory, and they are made to
// last when the program closes one (the page stores them then, a pause the
// program is built to take at that call only): there, this does nothing.
int SyncDescriptor(int fd);

}  // namespace hostfile
