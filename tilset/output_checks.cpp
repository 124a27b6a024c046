#include "tilset/output_checks.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "hostfile/files.h"
#include "setformat/set_file_check.h"
#include "setformat/tile_record.h"
#include "tilset/files.h"

namespace {

// Enough of a file to tell its kind.
constexpr std::size_t HeadBytes = 16;

// The editor and zanstats take a file without any write permission as
// read-only even for root, to whom the system would allow the write; an
// ordinary user may not replace a file they may not write, although the
// folder would let them rename another over it.
bool CheckWritable(const hostfile::Place& place, const hostfile::EntryKind& entry, std::string& reason) {
  int error = 0;
  if (!entry.anyWriteBit)
    error = EACCES;
  else if (const int refused = hostfile::MayWrite(place); refused == EACCES || refused == EROFS)
    error = refused;
  if (error == 0) return true;
  reason = error == EACCES ? "cannot write: the file is read-only (no write permission)"
                           : std::string("cannot write: ") + std::strerror(error);
  return false;
}

// The existing regular file `path` leads to by the link rule. False when
// there is none to check (missing, a folder, a device: left for the write
// to report), or with the reason when the rule refuses a link on the way.
bool FindExistingFile(const std::string& path, hostfile::Place& place, hostfile::EntryKind& entry, bool& refused,
                      std::string& reason) {
  std::string refusedLink;
  const int error = hostfile::FindPlace(path, true, place, &refusedLink);
  refused = error == hostfile::ForeignLink;
  if (refused) reason = hostfile::Describe(error, path, refusedLink);
  return error == 0 && hostfile::Inspect(place, entry) == 0 && entry.regular;
}

// The file's size and first bytes, or false with the system's reason.
bool ReadHead(const std::string& path, std::int64_t& size, std::vector<std::uint8_t>& head, std::string& reason) {
  hostfile::File file;
  hostfile::FileFacts facts;
  head.assign(HeadBytes, 0);
  std::size_t got = 0;
  int error = hostfile::Open(path, hostfile::OpenMode::Read, file);
  if (error == 0) error = hostfile::Examine(file, facts);
  if (error == 0) error = hostfile::ReadAt(file, 0, head.data(), head.size(), got);
  if (error != 0) {
    reason = hostfile::Describe(error);
    return false;
  }
  size = facts.size;
  head.resize(got);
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
  hostfile::File a, b;
  std::uint64_t deviceA = 0, inodeA = 0, deviceB = 0, inodeB = 0;
  return hostfile::Open(input, hostfile::OpenMode::Read, a) == 0 &&
         hostfile::Open(output, hostfile::OpenMode::Read, b) == 0 && hostfile::Identify(a, deviceA, inodeA) == 0 &&
         hostfile::Identify(b, deviceB, inodeB) == 0 && deviceA == deviceB && inodeA == inodeB;
}

bool MayReplace(const std::string& path, OutputKind kind, bool force, std::string& reason) {
  hostfile::Place place;
  hostfile::EntryKind entry;
  bool refused = false;
  if (!FindExistingFile(path, place, entry, refused, reason)) return !refused;
  if (!CheckWritable(place, entry, reason)) return false;
  if (force) return true;
  std::int64_t size = 0;
  std::vector<std::uint8_t> head;
  std::string why;
  if (!ReadHead(path, size, head, why)) {
    reason = "cannot tell what the file holds (" + why + "); --force replaces it";
    return false;
  }
  if (size == 0) return true;
  const std::string picture = PictureKind(head, size);
  if (kind == OutputKind::Png && picture != "PNG") {
    reason = (picture.empty() ? std::string("not a PNG file") : "a " + picture + " picture, not a PNG file") +
             "; --force replaces it";
    return false;
  }
  if (kind == OutputKind::TileSet && !LooksLikeTileSet(head, size)) {
    reason = picture.empty() ? "not a tile set (" + std::to_string(size) +
                                   " bytes, not whole 800-byte records up to 42); --force replaces it"
                             : "a " + picture + " picture, not a tile set; --force replaces it";
    return false;
  }
  return true;
}

bool MayRewrite(const std::string& path, std::string& reason) {
  hostfile::Place place;
  hostfile::EntryKind entry;
  bool refused = false;
  if (!FindExistingFile(path, place, entry, refused, reason)) return !refused;
  return CheckWritable(place, entry, reason);
}

bool StandardOutputIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }
