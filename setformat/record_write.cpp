#include "setformat/record_write.h"

#include <algorithm>

#include "setformat/record_journal.h"

namespace {

// One record's place and what the file held there before it was written.
struct HeldRecord {
  std::int64_t offset = 0;
  TileRecord oldBytes{};
  std::size_t oldLength = 0;  // bytes the file had there: fewer near its end
  std::size_t written = 0;    // bytes of the new record that went in
};

// Writes back what the failed call changed, newest first, and cuts a file
// that grew back to its old size. Returns the first failure, 0 if none.
int PutBack(const RecordFileAccess& file, std::span<const HeldRecord> held, std::int64_t oldSize) {
  int firstError = 0;
  auto note = [&firstError](int code) {
    if (firstError == 0) firstError = code;
  };
  bool grew = false;
  for (auto it = held.rbegin(); it != held.rend(); ++it) {
    if (it->offset + static_cast<std::int64_t>(it->written) > oldSize) grew = true;
    // Only the bytes that changed: writing old bytes where nothing changed
    // could itself need room that a full disk no longer has.
    const std::size_t count = std::min(it->written, it->oldLength);
    if (count == 0) continue;
    std::size_t ignored = 0;
    note(file.writeAt(file.context, it->offset, it->oldBytes.data(), count, ignored));
  }
  if (grew) note(file.truncate(file.context, oldSize));
  if (firstError == 0 && file.flush) note(file.flush(file.context));
  return firstError;
}

bool CanJournal(const RecordFileAccess& file) { return file.identify && file.keepJournal && file.dropJournal; }

// Keeps the journal of these writes; false when it could not be kept.
bool KeepJournal(const RecordFileAccess& file, std::span<const RecordWrite> writes, std::span<const HeldRecord> held,
                 std::int64_t oldSize) {
  if (!CanJournal(file)) return false;
  RecordJournal journal;
  if (file.identify(file.context, journal.device, journal.inode) != 0) return false;
  journal.oldSize = oldSize;
  for (std::size_t i = 0; i < writes.size(); ++i)
    journal.records.push_back({writes[i].tile, held[i].oldLength, held[i].oldBytes, writes[i].record});
  return file.keepJournal(file.context, EncodeJournal(journal)) == 0;
}

// After a failure: puts back what went in; the journal goes once the file
// is as it was, and stays for the next opening when it is not.
void FailAndPutBack(const RecordFileAccess& file, std::span<const HeldRecord> held, std::int64_t oldSize,
                    RecordWriteOutcome& outcome) {
  outcome.restoreError = PutBack(file, held, oldSize);
  if (outcome.journaled && outcome.restoreError == 0) file.dropJournal(file.context);
}

}  // namespace

RecordWriteOutcome WriteTileRecords(const RecordFileAccess& file, std::span<const RecordWrite> writes) {
  RecordWriteOutcome outcome;
  std::int64_t oldSize = 0;
  if ((outcome.error = file.size(file.context, oldSize)) != 0) return outcome;

  // Everything to be replaced is held before the first byte is written.
  std::vector<HeldRecord> held(writes.size());
  for (std::size_t i = 0; i < writes.size(); ++i) {
    held[i].offset = TileRecordOffset(writes[i].tile);
    if (held[i].offset >= oldSize) continue;
    if ((outcome.error = file.readAt(file.context, held[i].offset, held[i].oldBytes.data(), TileRecordSize,
                                     held[i].oldLength)) != 0)
      return outcome;
  }

  outcome.journaled = KeepJournal(file, writes, held, oldSize);

  for (std::size_t i = 0; i < writes.size(); ++i) {
    std::size_t written = 0;
    const int code = file.writeAt(file.context, held[i].offset, writes[i].record.data(), TileRecordSize, written);
    held[i].written = code == 0 ? TileRecordSize : std::min<std::size_t>(written, TileRecordSize);
    if (code != 0) {
      outcome.error = code;
      FailAndPutBack(file, std::span(held).first(i + 1), oldSize, outcome);
      return outcome;
    }
  }
  if (file.flush) {
    if (const int code = file.flush(file.context)) {
      outcome.error = code;
      FailAndPutBack(file, held, oldSize, outcome);
      return outcome;
    }
  }
  // The new records are on the disk; without the journal they stay.
  if (outcome.journaled) {
    if (const int code = file.dropJournal(file.context)) {
      // A journal left beside the new records would undo them at the next
      // opening: the write counts as failed, and the old records go back
      // now, so the file and the journal agree whatever happens next.
      outcome.error = code;
      outcome.restoreError = PutBack(file, held, oldSize);
    }
  }
  return outcome;
}

std::vector<RecordWrite> SwapRecordWrites(int first, const TileRecord& firstRecord, int second,
                                          const TileRecord& secondRecord) {
  if (first == second) return {RecordWrite{second, secondRecord}};
  if (first > second) return {RecordWrite{first, firstRecord}, RecordWrite{second, secondRecord}};
  return {RecordWrite{second, secondRecord}, RecordWrite{first, firstRecord}};
}
