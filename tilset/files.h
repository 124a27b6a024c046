#pragma once
// The files tilset reads and writes, through hostfile/ as the editor's: a
// link another user planted in a shared sticky folder is never followed.
// Inputs must be regular files (or links to one): a pipe or device named as
// a file is refused at once instead of being waited on. Sets are read under
// their shared lock and written under their exclusive one, as the editor
// does, waiting a few seconds at most. Whole files are replaced
// crash-safely; one record is rewritten in place with setformat's rules, so
// a failed write is put back, and with a journal beside the set until it is
// on the disk.
//
// Every function returns false with a reason (the system's words) when it
// fails.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "setformat/tile_record.h"

// A set file's size and up to its first 33,600 bytes.
bool ReadSetFile(const std::string& path, std::int64_t& size, std::vector<std::uint8_t>& bytes, std::string& reason);

// An input picture: a regular file, or standard input for "-".
struct InputFile {
  std::FILE* file = nullptr;
  bool owned = false;
  InputFile() = default;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();
};
bool OpenInput(const std::string& path, InputFile& input, std::string& reason);

// Replaces the file (or makes it): the bytes go to a temporary file of an
// unpredictable name in the same directory, which is flushed to the disk
// and closed, and only then renamed over the old one, whose lock is held
// meanwhile. On any failure, or Ctrl-C, TERM or HUP, the old file is
// untouched and the temporary file removed. A link is kept: the file it
// leads to is replaced. The old file's permissions (and owner, where
// allowed) are kept.
bool ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes, std::string& reason);

bool WriteStandardOutput(std::span<const std::uint8_t> bytes, std::string& reason);

// Writes one record at tile k (1..42) as the editor's Save Tile does, in
// place; a missing set is made. On failure the file is left as it was (a set
// made for it removed), unless putting it back failed too, which the reason
// says. When the tile went in but closing the file complained afterwards,
// it succeeds with a `warning`.
bool PutTileRecord(const std::string& path, int tile, const TileRecord& record, std::string& reason,
                   std::string& warning);
