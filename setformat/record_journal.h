#pragma once
// The journal of a write in place: what a set file held where records are
// about to go, kept in a file beside it until the new records are on the
// disk. If the program dies between two writes (a swap writes two records),
// the next program that opens the set finds the journal and puts the old
// records back, so the set is the old one or the new one, never half of
// each.
//
// The journal holds the set's identity (device and inode), its size before
// the write and, for each record, its tile, the bytes it replaced (and how
// many the file had there) and the new bytes, closed by a checksum. One is
// acted on only when it is whole and when the set holds, in every byte of
// those records, the old byte or the new one: a journal left from some
// other file of that name, or from a set that was replaced or written over
// since, is dropped without touching the set.

#include <cstdint>
#include <span>
#include <vector>

#include "setformat/record_write.h"
#include "setformat/tile_record.h"

struct JournalRecord {
  int tile = 0;
  std::size_t oldLength = 0;  // bytes the file had at the record's place
  TileRecord oldBytes{};
  TileRecord newBytes{};
};

struct RecordJournal {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t oldSize = 0;
  std::vector<JournalRecord> records;
};

std::vector<std::uint8_t> EncodeJournal(const RecordJournal& journal);
// False when the bytes are not a whole journal (cut short by a crash while
// it was written, or something else under its name).
bool DecodeJournal(std::span<const std::uint8_t> bytes, RecordJournal& journal);

enum class JournalReplay {
  NoneFound,  // no journal: nothing to do
  Dropped,    // a journal that did not belong to the set, or was never finished: removed, the set untouched
  PutBack,    // the old records are back and the journal removed
  Failed,     // putting them back failed; the journal stays for the next try
};

struct JournalReplayOutcome {
  JournalReplay what = JournalReplay::NoneFound;
  int error = 0;  // with Failed, or when removing the journal failed
};

// Acts on a journal found beside the set `file` (opened for writing and
// locked): puts back what it holds if it belongs there, and removes it
// through `file.dropJournal`; an empty one was cut short before it held
// anything, and only goes. Needs the journal callbacks of `file`.
JournalReplayOutcome ReplayJournal(const RecordFileAccess& file, std::span<const std::uint8_t> journal);

// Whether a journal that may be acted on lies beside `file`: a reader then
// has the set put right before it reads.
bool TrustedJournalBeside(const RecordFileAccess& file);
// With `file` open for writing and locked alone: acts on a journal a crash
// left beside it (one another user may only have planted is left alone, and
// so is the set). 0, or the failure of putting the old records back.
int PutRightAfterCrash(const RecordFileAccess& file);
