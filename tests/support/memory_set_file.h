#pragma once
// A set file in memory for setformat's record writes, whose writes can be
// made to fail part-way, once, as a full disk or a file size limit makes
// them fail; and whose putting back, or flush, can be made to fail too. It
// can keep a journal beside it, and the program writing it can be made to
// die part-way (an exception stands for the crash). Shared by the
// record-writing tests and the tile set fuzzer.

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "setformat/record_write.h"

namespace testsupport {

inline constexpr int MemoryFileFailed = 1;  // the one error code of this file

// A record of one byte value, and set bytes where every byte differs from
// its neighbours and every record from the others.
inline TileRecord FilledRecord(std::uint8_t value) {
  TileRecord record;
  record.fill(value);
  return record;
}

inline std::string PatternedSetBytes(int bytes) {
  std::string pattern(static_cast<std::size_t>(bytes), '\0');
  for (int i = 0; i < bytes; ++i) pattern[static_cast<std::size_t>(i)] = static_cast<char>(i * 7 + i / 800);
  return pattern;
}

// Thrown when the writing program dies: nothing after it happens.
struct MemoryFileCrash {};

struct MemorySetFile {
  std::string bytes;
  long budget = -1;           // bytes the writes take before one fails; -1: no limit
  bool restoreFails = false;  // once a write has failed, every later one fails
  bool flushFails = false;    // the first flush fails
  bool failedOnce = false;
  // The program dies once this many bytes have gone in (-1: it does not),
  // or at its flush, or as it drops the journal.
  long crashAfter = -1;
  bool crashAtFlush = false;
  bool crashAtDrop = false;
  // The journal beside the file, and which file this is.
  std::string journal;
  bool hasJournal = false;
  bool journalKeepFails = false;
  bool journalDropFails = false;
  bool journalTrusted = true;  // false: someone else's, who may only have planted it
  std::uint64_t device = 1, inode = 7;
};

namespace memoryfile {

inline MemorySetFile& Of(void* context) { return *static_cast<MemorySetFile*>(context); }

inline int Size(void* context, std::int64_t& size) {
  size = static_cast<std::int64_t>(Of(context).bytes.size());
  return 0;
}

inline int ReadAt(void* context, std::int64_t offset, std::uint8_t* buffer, std::size_t count, std::size_t& bytesRead) {
  const std::string& bytes = Of(context).bytes;
  const auto start = static_cast<std::size_t>(offset);
  bytesRead = start < bytes.size() ? std::min(count, bytes.size() - start) : 0;
  std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(std::min(start, bytes.size())), bytesRead, buffer);
  return 0;
}

inline int WriteAt(void* context, std::int64_t offset, const std::uint8_t* data, std::size_t count,
                   std::size_t& bytesWritten) {
  MemorySetFile& file = Of(context);
  bytesWritten = 0;
  if (file.failedOnce && file.restoreFails) return MemoryFileFailed;
  if (file.crashAfter >= 0 && static_cast<long>(count) > file.crashAfter) {
    const auto start = static_cast<std::size_t>(offset);
    const auto part = static_cast<std::size_t>(file.crashAfter);
    if (file.bytes.size() < start + part) file.bytes.resize(start + part, '\0');
    std::copy_n(data, part, file.bytes.begin() + static_cast<std::ptrdiff_t>(start));
    throw MemoryFileCrash{};
  }
  if (file.crashAfter >= 0) file.crashAfter -= static_cast<long>(count);
  std::size_t allowed = count;
  if (file.budget >= 0) allowed = std::min<std::size_t>(count, static_cast<std::size_t>(file.budget));
  const auto start = static_cast<std::size_t>(offset);
  if (file.bytes.size() < start + allowed) file.bytes.resize(start + allowed, '\0');
  std::copy_n(data, allowed, file.bytes.begin() + static_cast<std::ptrdiff_t>(start));
  if (file.budget >= 0) file.budget -= static_cast<long>(allowed);
  bytesWritten = allowed;
  if (allowed == count) return 0;
  file.failedOnce = true;
  file.budget = -1;  // the disk fails once; putting back may fail on its own
  return MemoryFileFailed;
}

inline int Truncate(void* context, std::int64_t size) {
  MemorySetFile& file = Of(context);
  if (file.failedOnce && file.restoreFails) return MemoryFileFailed;
  file.bytes.resize(static_cast<std::size_t>(size));
  return 0;
}

inline int Flush(void* context) {
  MemorySetFile& file = Of(context);
  if (file.crashAtFlush) throw MemoryFileCrash{};
  if (!file.flushFails) return 0;
  file.flushFails = false;  // the second flush, after putting back, works
  file.failedOnce = true;
  return MemoryFileFailed;
}

inline int Identify(void* context, std::uint64_t& device, std::uint64_t& inode) {
  device = Of(context).device;
  inode = Of(context).inode;
  return 0;
}

inline int KeepJournal(void* context, std::span<const std::uint8_t> journal) {
  MemorySetFile& file = Of(context);
  if (file.journalKeepFails || file.hasJournal) return MemoryFileFailed;
  file.journal.assign(journal.begin(), journal.end());
  file.hasJournal = true;
  return 0;
}

inline int ReadJournal(void* context, std::vector<std::uint8_t>& journal, bool& trusted) {
  MemorySetFile& file = Of(context);
  journal.assign(file.journal.begin(), file.journal.end());
  trusted = file.hasJournal && file.journalTrusted;
  return 0;
}

inline int DropJournal(void* context) {
  MemorySetFile& file = Of(context);
  if (file.crashAtDrop) throw MemoryFileCrash{};
  if (file.journalDropFails) return MemoryFileFailed;
  file.journal.clear();
  file.hasJournal = false;
  return 0;
}

}  // namespace memoryfile

inline RecordFileAccess AccessTo(MemorySetFile& file, bool withFlush, bool withJournal = false) {
  RecordFileAccess access;
  access.context = &file;
  access.size = &memoryfile::Size;
  access.readAt = &memoryfile::ReadAt;
  access.writeAt = &memoryfile::WriteAt;
  access.truncate = &memoryfile::Truncate;
  if (withFlush) access.flush = &memoryfile::Flush;
  if (withJournal) {
    access.identify = &memoryfile::Identify;
    access.keepJournal = &memoryfile::KeepJournal;
    access.readJournal = &memoryfile::ReadJournal;
    access.dropJournal = &memoryfile::DropJournal;
  }
  return access;
}

}  // namespace testsupport
