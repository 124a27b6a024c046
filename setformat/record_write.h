#pragma once
// Writing records into a set file so that a failure, or a crash, loses
// nothing.
//
// Before a record is written, the bytes it replaces are read and held. When
// a write fails or stops part-way (a full disk, a file size limit, an I/O
// error), the bytes that went in are written back over with what they
// replaced, records written before it in the same call are put back too,
// and a file that grew is cut back to its old size. So a failed save or
// swap leaves the file as it was, byte for byte, unless putting it back
// fails as well, which the outcome says.
//
// When the caller can keep a journal beside the file, the records it is
// about to replace go there first (setformat/record_journal.h), and the
// journal is removed once the new records are on the disk: a crash at any
// instant leaves what the next opening puts right.
//
// The caller supplies its file through a few plain functions, so the editor
// (DOS services) and tilset (POSIX) share these rules. The codes they return
// are the caller's own; 0 means success.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "setformat/tile_record.h"

struct RecordFileAccess {
  void* context = nullptr;
  int (*size)(void* context, std::int64_t& size) = nullptr;
  // Reads up to `count` bytes at `offset`; fewer only at the end of the file.
  int (*readAt)(void* context, std::int64_t offset, std::uint8_t* buffer, std::size_t count,
                std::size_t& bytesRead) = nullptr;
  // Writes `count` bytes at `offset` and fails unless all of them went in;
  // `bytesWritten` says how many did, also when it fails.
  int (*writeAt)(void* context, std::int64_t offset, const std::uint8_t* bytes, std::size_t count,
                 std::size_t& bytesWritten) = nullptr;
  // Cuts the file to `size` bytes.
  int (*truncate)(void* context, std::int64_t size) = nullptr;
  // Optional: makes what was written durable. Its failure counts as a failed
  // write, and the old bytes go back.
  int (*flush)(void* context) = nullptr;
  // Optional, all four or none: the file's identity, and a journal kept
  // durably beside it, read back and removed. A journal that cannot be kept
  // (a folder that takes no new file, a full disk) leaves the write
  // unjournaled: the records still go in, with the putting back above.
  // Reading says whether the journal there may be acted on (`trusted`: no
  // other user could have planted it); none there reads as untrusted.
  int (*identify)(void* context, std::uint64_t& device, std::uint64_t& inode) = nullptr;
  int (*keepJournal)(void* context, std::span<const std::uint8_t> journal) = nullptr;
  int (*readJournal)(void* context, std::vector<std::uint8_t>& journal, bool& trusted) = nullptr;
  int (*dropJournal)(void* context) = nullptr;
};

struct RecordWrite {
  int tile = 0;  // 1..42
  TileRecord record{};
};

struct RecordWriteOutcome {
  int error = 0;           // the first failure; 0 when every record went in
  int restoreError = 0;    // after a failure: 0 when the file is as it was before
  bool journaled = false;  // a journal was kept while the records went in
};

// Writes each record at its tile's place, in the order given. A tile past
// the end of the file extends it (the gap reads as zero bytes). Tile 1's
// record covers the author line.
RecordWriteOutcome WriteTileRecords(const RecordFileAccess& file, std::span<const RecordWrite> writes);

// The two records of a swap in the order they are written: the higher tile
// first, as that write may extend the file and so is the one likely to run
// out of room. One slot chosen twice is written once, with the record the
// swap puts there last.
std::vector<RecordWrite> SwapRecordWrites(int first, const TileRecord& firstRecord, int second,
                                          const TileRecord& secondRecord);
