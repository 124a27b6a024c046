#include "setformat/record_journal.h"

#include <algorithm>
#include <array>

namespace {

// The layout, all numbers little-endian:
//   0  magic (8 bytes)
//   8  device, inode (8 bytes each), the old size (8 bytes)
//  32  the number of records (4 bytes)
//  36  each record: tile (4), old length (4), old bytes (800), new bytes (800)
//  end the FNV-1a checksum of everything before it (8 bytes)
constexpr std::array<std::uint8_t, 8> Magic = {'T', 'I', 'L', 'J', 'R', 'N', 'L', '1'};
constexpr std::size_t HeaderSize = 36;
constexpr std::size_t JournalRecordSize = 8 + 2 * TileRecordSize;
constexpr std::size_t ChecksumSize = 8;

void Put(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint64_t Get(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
  std::uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

// Whether the set holds, in every byte of the journal's records, the old
// byte or the new one (past the old end: the new byte, or the zero of a gap
// or of a write cut short), and a size a write of these records can leave.
bool MatchesSet(const RecordFileAccess& file, const RecordJournal& journal, std::int64_t size, int& error) {
  std::int64_t largest = journal.oldSize;
  for (const JournalRecord& r : journal.records)
    largest = std::max(largest, TileRecordOffset(r.tile) + std::int64_t{TileRecordSize});
  if (size < journal.oldSize || size > largest) return false;
  for (const JournalRecord& r : journal.records) {
    TileRecord now{};
    std::size_t got = 0;
    if ((error = file.readAt(file.context, TileRecordOffset(r.tile), now.data(), TileRecordSize, got)) != 0)
      return false;
    for (std::size_t i = 0; i < got; ++i) {
      const std::uint8_t before = i < r.oldLength ? r.oldBytes[i] : 0;
      if (now[i] != before && now[i] != r.newBytes[i]) return false;
    }
  }
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodeJournal(const RecordJournal& journal) {
  std::vector<std::uint8_t> out(Magic.begin(), Magic.end());
  Put(out, journal.device, 8);
  Put(out, journal.inode, 8);
  Put(out, static_cast<std::uint64_t>(journal.oldSize), 8);
  Put(out, journal.records.size(), 4);
  for (const JournalRecord& r : journal.records) {
    Put(out, static_cast<std::uint32_t>(r.tile), 4);
    Put(out, r.oldLength, 4);
    out.insert(out.end(), r.oldBytes.begin(), r.oldBytes.end());
    out.insert(out.end(), r.newBytes.begin(), r.newBytes.end());
  }
  Put(out, SetBytesChecksum(out), 8);
  return out;
}

bool DecodeJournal(std::span<const std::uint8_t> bytes, RecordJournal& journal) {
  if (bytes.size() < HeaderSize + ChecksumSize || !std::equal(Magic.begin(), Magic.end(), bytes.begin())) return false;
  const std::size_t count = Get(bytes, 32, 4);
  if (count == 0 || count > MaxTiles || bytes.size() != HeaderSize + count * JournalRecordSize + ChecksumSize)
    return false;
  const std::size_t body = bytes.size() - ChecksumSize;
  if (SetBytesChecksum(bytes.first(body)) != Get(bytes, body, 8)) return false;
  RecordJournal read;
  read.device = Get(bytes, 8, 8);
  read.inode = Get(bytes, 16, 8);
  read.oldSize = static_cast<std::int64_t>(Get(bytes, 24, 8));
  if (read.oldSize < 0) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = HeaderSize + i * JournalRecordSize;
    JournalRecord r;
    const std::uint64_t tile = Get(bytes, at, 4);
    r.tile = tile <= MaxTiles ? static_cast<int>(tile) : 0;
    r.oldLength = Get(bytes, at + 4, 4);
    if (r.tile < 1 || r.tile > MaxTiles) return false;
    // The old bytes are what the file had at the record's place: all of it,
    // what there was before the old end, or nothing past it.
    const std::int64_t had = std::clamp<std::int64_t>(read.oldSize - TileRecordOffset(r.tile), 0, TileRecordSize);
    if (static_cast<std::int64_t>(r.oldLength) != had) return false;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at + 8), TileRecordSize, r.oldBytes.begin());
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at + 8 + TileRecordSize), TileRecordSize,
                r.newBytes.begin());
    read.records.push_back(r);
  }
  journal = std::move(read);
  return true;
}

JournalReplayOutcome ReplayJournal(const RecordFileAccess& file, std::span<const std::uint8_t> bytes) {
  JournalReplayOutcome outcome;
  if (!file.identify || !file.dropJournal) return outcome;
  auto drop = [&](JournalReplay what) {
    outcome.what = what;
    outcome.error = file.dropJournal(file.context);
    return outcome;
  };
  RecordJournal journal;
  std::uint64_t device = 0, inode = 0;
  std::int64_t size = 0;
  int error = 0;
  if (!DecodeJournal(bytes, journal)) return drop(JournalReplay::Dropped);
  if ((error = file.identify(file.context, device, inode)) != 0 || (error = file.size(file.context, size)) != 0) {
    outcome.what = JournalReplay::Failed;
    outcome.error = error;
    return outcome;
  }
  if (device != journal.device || inode != journal.inode) return drop(JournalReplay::Dropped);
  if (!MatchesSet(file, journal, size, error)) {
    if (error == 0) return drop(JournalReplay::Dropped);
    outcome.what = JournalReplay::Failed;
    outcome.error = error;
    return outcome;
  }
  // The old bytes back, the last record written first; then the old size.
  for (auto r = journal.records.rbegin(); r != journal.records.rend() && error == 0; ++r) {
    if (r->oldLength == 0) continue;
    std::size_t written = 0;
    error = file.writeAt(file.context, TileRecordOffset(r->tile), r->oldBytes.data(), r->oldLength, written);
  }
  if (error == 0 && (error = file.size(file.context, size)) == 0 && size > journal.oldSize)
    error = file.truncate(file.context, journal.oldSize);
  if (error == 0 && file.flush) error = file.flush(file.context);
  if (error != 0) {
    outcome.what = JournalReplay::Failed;
    outcome.error = error;
    return outcome;
  }
  return drop(JournalReplay::PutBack);
}

bool TrustedJournalBeside(const RecordFileAccess& file) {
  std::vector<std::uint8_t> journal;
  bool trusted = false;
  return file.readJournal && file.readJournal(file.context, journal, trusted) == 0 && trusted;
}

int PutRightAfterCrash(const RecordFileAccess& file) {
  std::vector<std::uint8_t> journal;
  bool trusted = false;
  if (!file.readJournal || file.readJournal(file.context, journal, trusted) != 0 || !trusted) return 0;
  const JournalReplayOutcome outcome = ReplayJournal(file, journal);
  return outcome.what == JournalReplay::Failed ? outcome.error : 0;
}
