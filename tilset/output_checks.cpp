#include "tilset/output_checks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "setformat/set_file_check.h"
#include "setformat/tile_record.h"

namespace {

// Enough of a file to tell its kind.
constexpr std::size_t HeadBytes = 16;

// The editor and zanstats take a file without any write permission as
// read-only even for root, to whom the system would allow the write; an
// ordinary user may not replace a file they may not write, although the
// folder would let them rename another over it.
bool CheckWritable(const std::string& path, const struct stat& st, std::string& reason) {
  int error = 0;
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
    error = EACCES;
  else if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EROFS))
    error = errno;
  if (error == 0) return true;
  reason = error == EACCES ? "cannot write: the file is read-only (no write permission)"
                           : std::string("cannot write: ") + std::strerror(error);
  return false;
}

// The file's first bytes, or false with the system's reason.
bool ReadHead(const std::string& path, std::vector<std::uint8_t>& head, std::string& reason) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    reason = std::strerror(errno);
    return false;
  }
  head.assign(HeadBytes, 0);
  ssize_t got;
  do got = ::pread(fd, head.data(), head.size(), 0);
  while (got < 0 && errno == EINTR);
  const int error = errno;
  ::close(fd);
  if (got < 0) {
    reason = std::strerror(error);
    return false;
  }
  head.resize(static_cast<std::size_t>(got));
  return true;
}

// Whether a file of that size starting with `head` is a tile set as the
// editor writes them: whole records, at least one, at most 42, and no
// picture. An empty file counts as one (it holds nothing to lose).
bool LooksLikeTileSet(std::span<const std::uint8_t> head, std::int64_t fileSize) {
  if (fileSize == 0) return true;
  return fileSize % TileRecordSize == 0 && fileSize <= FullSetSize && PictureKind(head, fileSize).empty();
}

}  // namespace

bool SameFile(const std::string& input, const std::string& output) {
  struct stat a {
  }, b{};
  return ::stat(input.c_str(), &a) == 0 && ::stat(output.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

bool MayReplace(const std::string& path, OutputKind kind, bool force, std::string& reason) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return true;
  if (!CheckWritable(path, st, reason)) return false;
  if (force || st.st_size == 0) return true;
  std::vector<std::uint8_t> head;
  std::string why;
  if (!ReadHead(path, head, why)) {
    reason = "cannot tell what the file holds (" + why + "); --force replaces it";
    return false;
  }
  const std::string picture = PictureKind(head, st.st_size);
  if (kind == OutputKind::Png && picture != "PNG") {
    reason = (picture.empty() ? std::string("not a PNG file") : "a " + picture + " picture, not a PNG file") +
             "; --force replaces it";
    return false;
  }
  if (kind == OutputKind::TileSet && !LooksLikeTileSet(head, st.st_size)) {
    reason = picture.empty() ? "not a tile set (" + std::to_string(st.st_size) +
                                   " bytes, not whole 800-byte records up to 42); --force replaces it"
                             : "a " + picture + " picture, not a tile set; --force replaces it";
    return false;
  }
  return true;
}

bool MayRewrite(const std::string& path, std::string& reason) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return true;
  return CheckWritable(path, st, reason);
}

bool StandardOutputIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }
