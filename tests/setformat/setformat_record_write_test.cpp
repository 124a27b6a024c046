// The shared record-writing rules over a file in memory whose writes can be
// made to stop after so many bytes, and whose putting back can fail too:
// whatever fails, the file is as it was unless the outcome says otherwise.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "setformat/record_write.h"
#include "tests/support/memory_set_file.h"

namespace {

using testsupport::AccessTo;
using testsupport::MemorySetFile;
constexpr int Failed = testsupport::MemoryFileFailed;

TileRecord Filled(std::uint8_t value) { return testsupport::FilledRecord(value); }
std::string Original(int bytes) { return testsupport::PatternedSetBytes(bytes); }

MemorySetFile FileOf(int bytes, long budget = -1) {
  MemorySetFile file;
  file.bytes = Original(bytes);
  file.budget = budget;
  return file;
}

TEST(RecordWrites, EveryRecordGoesInAtItsTileAndAGapReadsAsZeros) {
  MemorySetFile file = FileOf(1000);
  const std::vector<RecordWrite> writes = {{5, Filled(0xAB)}, {1, Filled(0x11)}};
  const RecordWriteOutcome outcome = WriteTileRecords(AccessTo(file, true), writes);
  EXPECT_EQ(outcome.error, 0);
  ASSERT_EQ(file.bytes.size(), 4000u);
  EXPECT_EQ(file.bytes.substr(0, 800), std::string(800, '\x11'));
  EXPECT_EQ(file.bytes.substr(800, 200), Original(1000).substr(800));  // the part record stays
  EXPECT_EQ(file.bytes.substr(1000, 2200), std::string(2200, '\0'));
  EXPECT_EQ(file.bytes.substr(3200), std::string(800, '\xAB'));
}

TEST(RecordWrites, AFailureAnywhereLeavesTheFileAsItWas) {
  const struct {
    const char* what;
    int size;
    std::vector<int> tiles;
    long budget;
    bool flushFails;
  } cases[] = {
      {"inside a record", 4000, {3}, 300, false},         {"at its first byte", 4000, {3}, 0, false},
      {"past the end, part-way", 1600, {42}, 200, false}, {"across the old end", 2000, {3}, 500, false},
      {"the second of two", 4000, {5, 2}, 1000, false},   {"the second of two, past the end", 1600, {9, 1}, 900, false},
      {"the flush after two", 4000, {5, 2}, -1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MemorySetFile file = FileOf(c.size, c.budget);
    file.flushFails = c.flushFails;
    std::vector<RecordWrite> writes;
    for (int tile : c.tiles) writes.push_back({tile, Filled(0xEE)});
    const RecordWriteOutcome outcome = WriteTileRecords(AccessTo(file, true), writes);
    EXPECT_EQ(outcome.error, Failed);
    EXPECT_EQ(outcome.restoreError, 0);
    EXPECT_TRUE(file.bytes == Original(c.size)) << file.bytes.size() << " bytes";
  }
}

TEST(RecordWrites, WhenPuttingBackFailsTooTheOutcomeSaysSo) {
  MemorySetFile file = FileOf(4000, 300);
  file.restoreFails = true;
  const RecordWrite write{2, Filled(0xEE)};
  const RecordWriteOutcome outcome = WriteTileRecords(AccessTo(file, false), std::span(&write, 1));
  EXPECT_EQ(outcome.error, Failed);
  EXPECT_EQ(outcome.restoreError, Failed);
  // What went in stays: 300 bytes of the new record.
  EXPECT_EQ(file.bytes.substr(800, 300), std::string(300, '\xEE'));
  EXPECT_EQ(file.bytes.substr(1100), Original(4000).substr(1100));
}

TEST(RecordWrites, ASwapWritesTheHigherTileFirstAndOneSlotOnce) {
  const TileRecord a = Filled(1), b = Filled(2);
  const struct {
    int first, second;
    std::vector<int> order;
  } cases[] = {{2, 42, {42, 2}}, {42, 2, {42, 2}}, {7, 7, {7}}};
  for (const auto& c : cases) {
    const std::vector<RecordWrite> writes = SwapRecordWrites(c.first, a, c.second, b);
    std::vector<int> order;
    for (const RecordWrite& w : writes) {
      order.push_back(w.tile);
      // Each slot gets the record the swap puts there: the second choice's
      // when one slot was chosen twice.
      EXPECT_EQ(w.record, w.tile == c.second ? b : a);
    }
    EXPECT_EQ(order, c.order);
  }
}

}  // namespace
