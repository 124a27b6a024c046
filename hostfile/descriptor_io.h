#pragma once
// Within hostfile/: what each host's side (posix/, windows/) gives the
// code both sides share, and what they share.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "hostfile/files.h"

namespace hostfile {

// Writes all of `bytes` at the descriptor's position; 0 or the error (EIO
// for a write that takes nothing and says nothing).
int WriteAll(int fd, std::span<const std::uint8_t> bytes);

// Makes what was written to a descriptor (a file or a folder) durable; 0 or
// the error. In the browser the files live in memory, and they are made to
// last when the program closes one (the page stores them then, a pause the
// program is built to take at that call only): there, this does nothing.
int SyncDescriptor(int fd);

// Tries the file's lock once, without waiting: 0, EWOULDBLOCK while another
// program holds it, or the error.
int TryLock(const File& file, bool exclusive);
// Whether the name the file was opened by still leads to it (a writer that
// replaces files whole renames a new one over it); a name that leads
// nowhere now is no error.
int StillNamed(const File& file, bool& same);

// Bytes nobody can foresee, from the host's source of them.
int RandomBytes(std::span<unsigned char> bytes);
// Names tried for a temporary file before giving up; with 48 random bits
// each, a second one is only ever needed when someone made the first on
// purpose.
inline constexpr int TemporaryNameAttempts = 8;
// `prefix` and random letters and digits: a name every file system takes.
int TemporaryName(std::string_view prefix, std::string& name);

// Far more than any journal of ours; a bigger entry under the name is not
// one of them, and is not read whole.
inline constexpr std::size_t MaxJournalBytes = 1 << 20;

}  // namespace hostfile
