// Replacing a whole file, on either host: the old one is opened just to
// hold its lock, and each host's side (ReplaceLocked) puts the new one in
// its place.

#include <cerrno>

#include "hostfile/files.h"

namespace hostfile {

int ReplaceWhole(std::string_view path, std::span<const std::uint8_t> bytes, std::string_view temporaryPrefix,
                 bool flushFolder, std::string* refusedLink) {
  // Opened with whatever access it allows; ENOENT when there is none yet.
  File old;
  int error = Open(path, OpenMode::Read, old, refusedLink);
  if (error == EACCES) error = Open(path, OpenMode::ReadWrite, old, refusedLink);
  if (error != 0 && error != ENOENT) return error;
  if (error == 0 && (error = Lock(old, true)) != 0) return error;
  return ReplaceLocked(old, path, bytes, temporaryPrefix, flushFolder, refusedLink);
}

}  // namespace hostfile
