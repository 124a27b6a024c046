// Fuzzing the journal beside a set: whatever a file under the journal's name
// holds, acting on it never touches the set unless it is a whole journal of
// this very set whose records the set holds old or new, byte for byte; and
// then it puts back exactly the old records and the old size.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "setformat/record_journal.h"
#include "setformat/record_write.h"
#include "tests/support/memory_set_file.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// The set the journals are tried on: the one the seeds' journals were made
// for (a swap of tiles 2 and 5 in it, cut off by a crash).
std::string SetBytes() {
  std::string bytes(4000, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 800);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  testsupport::MemorySetFile file;
  file.bytes = SetBytes();
  // The first byte says how far the swap the journal may speak of got
  // before the crash, so the set is now and then the one the journal fits.
  if (size > 0) {
    const TileRecord a = [] {
      TileRecord r;
      r.fill(0xAA);
      return r;
    }();
    const TileRecord b = [] {
      TileRecord r;
      r.fill(0xBB);
      return r;
    }();
    file.crashAfter = data[0] * 8;
    try {
      WriteTileRecords(testsupport::AccessTo(file, true, true), SwapRecordWrites(2, a, 5, b));
    } catch (const testsupport::MemoryFileCrash&) {}
    file.crashAfter = -1;
  }
  const std::string before = file.bytes;
  const std::span<const std::uint8_t> journal(data, size);
  file.journal.assign(journal.begin(), journal.end());
  file.hasJournal = true;
  const JournalReplayOutcome outcome = ReplayJournal(testsupport::AccessTo(file, true, true), journal);
  Check(outcome.what != JournalReplay::Failed && !file.hasJournal);
  RecordJournal read;
  const bool whole = DecodeJournal(journal, read);
  if (outcome.what == JournalReplay::Dropped) {
    Check(file.bytes == before);
    return 0;
  }
  Check(whole && outcome.what == JournalReplay::PutBack);
  Check(static_cast<std::int64_t>(file.bytes.size()) == read.oldSize);
  for (const JournalRecord& r : read.records)
    for (std::size_t i = 0; i < r.oldLength; ++i)
      Check(static_cast<std::uint8_t>(file.bytes[static_cast<std::size_t>(TileRecordOffset(r.tile)) + i]) ==
            r.oldBytes[i]);
  return 0;
}
