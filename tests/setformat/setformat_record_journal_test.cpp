// The journal of a write in place, over a set file in memory whose writing
// program can be made to die at any byte: the journal beside it puts the old
// records back, and a journal that does not belong to the set is dropped
// without touching it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "setformat/record_journal.h"
#include "setformat/record_write.h"
#include "tests/support/memory_set_file.h"

namespace {

using testsupport::AccessTo;
using testsupport::MemoryFileCrash;
using testsupport::MemorySetFile;

TileRecord Filled(std::uint8_t value) { return testsupport::FilledRecord(value); }
std::string Original(int bytes) { return testsupport::PatternedSetBytes(bytes); }

std::span<const std::uint8_t> BytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A swap of tiles 2 and 5 (or 2 and 9, past the end of a short file).
std::vector<RecordWrite> Swap(int other) { return SwapRecordWrites(2, Filled(0xAA), other, Filled(0xBB)); }

// A set of `size` bytes whose swap of tiles 2 and 5 died once `crashAfter`
// bytes had gone in, with the journal the swap kept beside it.
MemorySetFile CrashedSwap(int size, long crashAfter) {
  MemorySetFile file;
  file.bytes = Original(size);
  file.crashAfter = crashAfter;
  try {
    WriteTileRecords(AccessTo(file, true, true), Swap(5));
  } catch (const MemoryFileCrash&) {}
  file.crashAfter = -1;
  return file;
}

// The program dies after each byte count of the swap in turn, at its flush
// and as it drops the journal; the next opening acts on the journal, and
// the set is the old one again.
TEST(RecordJournal, ACrashAtAnyByteOfASwapIsPutRightAtTheNextOpening) {
  int crashes = 0;
  for (const auto& [size, other] : {std::pair{6000, 5}, std::pair{2000, 9}}) {
    for (long crashAfter = 0; crashAfter <= 1700; crashAfter += 50) {
      for (const int where : {0, 1, 2}) {  // at a byte, at the flush, at the drop
        if (where > 0 && crashAfter > 0) continue;
        SCOPED_TRACE(std::to_string(size) + " bytes, crash after " + std::to_string(crashAfter) + " at " +
                     std::to_string(where));
        MemorySetFile file;
        file.bytes = Original(size);
        file.crashAfter = where == 0 ? crashAfter : -1;
        file.crashAtFlush = where == 1;
        file.crashAtDrop = where == 2;
        bool crashed = false;
        try {
          WriteTileRecords(AccessTo(file, true, true), Swap(other));
        } catch (const MemoryFileCrash&) {
          crashed = true;
        }
        if (!crashed) continue;  // the crash would have come after the last byte
        ++crashes;
        ASSERT_TRUE(file.hasJournal);
        file.crashAfter = -1;
        file.crashAtFlush = file.crashAtDrop = false;
        const JournalReplayOutcome outcome = ReplayJournal(AccessTo(file, true, true), BytesOf(file.journal));
        EXPECT_EQ(outcome.what, JournalReplay::PutBack);
        EXPECT_TRUE(file.bytes == Original(size)) << file.bytes.size() << " bytes";
        EXPECT_FALSE(file.hasJournal);
      }
    }
  }
  EXPECT_GT(crashes, 60);
}

// The journal a write keeps, whole: read back as it was made.
TEST(RecordJournal, AJournalReadsBackAsItWasMade) {
  RecordJournal journal;
  journal.device = 0x0102030405060708ull;
  journal.inode = 42;
  journal.oldSize = 1234;
  journal.records.push_back({42, 0, Filled(0), Filled(9)});
  journal.records.push_back({1, 800, Filled(3), Filled(4)});
  RecordJournal read;
  ASSERT_TRUE(DecodeJournal(EncodeJournal(journal), read));
  EXPECT_EQ(read.device, journal.device);
  EXPECT_EQ(read.inode, 42u);
  EXPECT_EQ(read.oldSize, 1234);
  ASSERT_EQ(read.records.size(), 2u);
  EXPECT_EQ(read.records[0].tile, 42);
  EXPECT_EQ(read.records[0].oldLength, 0u);
  EXPECT_EQ(read.records[0].newBytes, Filled(9));
  EXPECT_EQ(read.records[1].oldBytes, Filled(3));
}

// A journal cut short, one of another file (the set was replaced since),
// one whose set holds bytes that are neither the old nor the new ones (the
// set was written since), one of a set that shrank: each goes, and the set
// is left as it is.
TEST(RecordJournal, AJournalThatDoesNotBelongToTheSetIsDroppedAndTheSetLeftAlone) {
  const MemorySetFile made = CrashedSwap(4000, 400);
  ASSERT_TRUE(made.hasJournal);
  const std::string journal = made.journal;
  const struct {
    const char* what;
    std::string journal;
    std::uint64_t inode;
    std::function<void(std::string&)> change;
  } cases[] = {
      {"cut short by a crash while it was written", journal.substr(0, journal.size() - 9), 7, [](std::string&) {}},
      {"not a journal at all", "garbage", 7, [](std::string&) {}},
      {"empty", "", 7, [](std::string&) {}},
      {"another file's", journal, 8, [](std::string&) {}},
      {"the set written since", journal, 7, [](std::string& bytes) { bytes[3200 + 500] = '\x55'; }},
      {"the set cut since", journal, 7, [](std::string& bytes) { bytes.resize(1000); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MemorySetFile file;
    file.bytes = made.bytes;
    c.change(file.bytes);
    const std::string before = file.bytes;
    file.journal = c.journal;
    file.hasJournal = true;
    file.inode = c.inode;
    const JournalReplayOutcome outcome = ReplayJournal(AccessTo(file, true, true), BytesOf(file.journal));
    EXPECT_EQ(outcome.what, JournalReplay::Dropped);
    EXPECT_FALSE(file.hasJournal);
    EXPECT_TRUE(file.bytes == before);
  }
}

// Where no journal can be kept (a folder that takes no new file), the
// records still go in, without one; a journal that cannot be removed once
// they are in would undo them later, so the old records go back now.
TEST(RecordJournal, WithoutRoomForAJournalTheWriteGoesAheadAndOneThatStaysUndoesIt) {
  MemorySetFile unjournaled;
  unjournaled.bytes = Original(6000);
  unjournaled.journalKeepFails = true;
  const RecordWriteOutcome written = WriteTileRecords(AccessTo(unjournaled, true, true), Swap(5));
  EXPECT_EQ(written.error, 0);
  EXPECT_FALSE(written.journaled);
  EXPECT_EQ(unjournaled.bytes.substr(800, 800), std::string(800, '\xAA'));

  MemorySetFile staying;
  staying.bytes = Original(6000);
  staying.journalDropFails = true;
  const RecordWriteOutcome undone = WriteTileRecords(AccessTo(staying, true, true), Swap(5));
  EXPECT_EQ(undone.error, testsupport::MemoryFileFailed);
  EXPECT_EQ(undone.restoreError, 0);
  EXPECT_TRUE(staying.bytes == Original(6000));
  // The journal that stayed agrees with the file: acting on it changes nothing.
  staying.journalDropFails = false;
  EXPECT_EQ(ReplayJournal(AccessTo(staying, true, true), BytesOf(staying.journal)).what, JournalReplay::PutBack);
  EXPECT_TRUE(staying.bytes == Original(6000));
}

// Putting the old records back fails too (the disk fails for good): the
// journal stays for the next opening to try again.
TEST(RecordJournal, AJournalWhosePuttingBackFailsStaysForTheNextTry) {
  MemorySetFile file = CrashedSwap(6000, 1000);
  file.budget = 10;          // the next write stops after 10 bytes...
  file.restoreFails = true;  // ...and every one after it fails
  const JournalReplayOutcome failed = ReplayJournal(AccessTo(file, true, true), BytesOf(file.journal));
  EXPECT_EQ(failed.what, JournalReplay::Failed);
  EXPECT_TRUE(file.hasJournal);
  file.restoreFails = false;
  file.failedOnce = false;
  EXPECT_EQ(ReplayJournal(AccessTo(file, true, true), BytesOf(file.journal)).what, JournalReplay::PutBack);
  EXPECT_TRUE(file.bytes == Original(6000));
}

// At the opening of a set, a journal is acted on only when it may be
// trusted: one of another user's, who may only have planted it, is left
// alone, and so is the set; no journal changes nothing.
TEST(RecordJournal, AtTheOpeningOnlyATrustedJournalIsActedOn) {
  const MemorySetFile crashed = CrashedSwap(6000, 1000);
  ASSERT_TRUE(crashed.hasJournal);
  ASSERT_FALSE(crashed.bytes == Original(6000));
  const struct {
    const char* what;
    bool hasJournal, trusted, putBack;
  } cases[] = {
      {"a trusted journal", true, true, true},
      {"another user's journal", true, false, false},
      {"no journal", false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MemorySetFile file;
    file.bytes = crashed.bytes;
    file.journal = c.hasJournal ? crashed.journal : std::string();
    file.hasJournal = c.hasJournal;
    file.journalTrusted = c.trusted;
    const RecordFileAccess access = AccessTo(file, true, true);
    EXPECT_EQ(TrustedJournalBeside(access), c.putBack);
    EXPECT_EQ(PutRightAfterCrash(access), 0);
    EXPECT_TRUE(file.bytes == (c.putBack ? Original(6000) : crashed.bytes));
    EXPECT_EQ(file.hasJournal, c.hasJournal && !c.putBack);
  }
}

}  // namespace
