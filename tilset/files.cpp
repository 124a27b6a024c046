#include "tilset/files.h"

#include <unistd.h>

#include <cerrno>

#include "hostfile/files.h"
#include "setformat/record_journal.h"
#include "setformat/record_write.h"

namespace {

// --- a set file through the record-writing rules -------------------------------

hostfile::File& FileOf(void* context) { return *static_cast<hostfile::File*>(context); }
int SizeOf(void* context, std::int64_t& size) {
  hostfile::FileFacts facts;
  if (int error = hostfile::Examine(FileOf(context), facts)) return error;
  size = facts.size;
  return 0;
}

int ReadAt(void* context, std::int64_t offset, std::uint8_t* buffer, std::size_t count, std::size_t& bytesRead) {
  return hostfile::ReadAt(FileOf(context), offset, buffer, count, bytesRead);
}

int WriteAt(void* context, std::int64_t offset, const std::uint8_t* bytes, std::size_t count,
            std::size_t& bytesWritten) {
  return hostfile::WriteAt(FileOf(context), offset, bytes, count, bytesWritten);
}

int TruncateTo(void* context, std::int64_t size) { return hostfile::Truncate(FileOf(context), size); }

int FlushToDisk(void* context) { return hostfile::Flush(FileOf(context)); }
int IdentifyFile(void* context, std::uint64_t& device, std::uint64_t& inode) {
  return hostfile::Identify(FileOf(context), device, inode);
}
int KeepJournalOf(void* context, std::span<const std::uint8_t> bytes) {
  return hostfile::KeepJournal(FileOf(context), bytes);
}
int ReadJournalOf(void* context, std::vector<std::uint8_t>& bytes, bool& trusted) {
  return hostfile::ReadJournal(FileOf(context), bytes, trusted);
}
int DropJournalOf(void* context) { return hostfile::DropJournal(FileOf(context)); }

RecordFileAccess SetFileAccess(hostfile::File& file) {
  RecordFileAccess access;
  access.context = &file;
  access.size = &SizeOf;
  access.readAt = &ReadAt;
  access.writeAt = &WriteAt;
  access.truncate = &TruncateTo;
  access.flush = &FlushToDisk;
  access.identify = &IdentifyFile;
  access.keepJournal = &KeepJournalOf;
  access.readJournal = &ReadJournalOf;
  access.dropJournal = &DropJournalOf;
  return access;
}

// With the set open for writing and locked alone: a journal a crash left
// beside it is acted on.
int PutRightUnderLock(hostfile::File& file) {
  const hostfile::StopSignalsWait stopsWait;
  return PutRightAfterCrash(SetFileAccess(file));
}

// Opens a set to read it, under its shared lock. A set with a crash's
// journal beside it is put right first when it can be written; otherwise it
// is read as it is.
int OpenSetForReading(const std::string& path, hostfile::File& file, std::string& refused) {
  if (int error = hostfile::Open(path, hostfile::OpenMode::Read, file, &refused)) return error;
  if (int error = hostfile::Lock(file, false)) return error;
  if (!TrustedJournalBeside(SetFileAccess(file))) return 0;
  file.Close();
  hostfile::File writable;
  if (hostfile::Open(path, hostfile::OpenMode::ReadWrite, writable) == 0 && hostfile::Lock(writable, true) == 0)
    static_cast<void>(PutRightUnderLock(writable));  // unless it cannot be: then read as it is
  writable.Close();
  if (int error = hostfile::Open(path, hostfile::OpenMode::Read, file, &refused)) return error;
  return hostfile::Lock(file, false);
}

}  // namespace

bool ReadSetFile(const std::string& path, std::int64_t& size, std::vector<std::uint8_t>& bytes, std::string& reason) {
  hostfile::File file;
  std::string refused;
  int error = OpenSetForReading(path, file, refused);
  if (error == 0) error = SizeOf(&file, size);
  bytes.assign(FullSetSize, 0);
  std::size_t got = 0;
  if (error == 0) error = ReadAt(&file, 0, bytes.data(), bytes.size(), got);
  if (error != 0) {
    reason = hostfile::Describe(error, path, refused);
    return false;
  }
  bytes.resize(got);
  return true;
}

InputFile::~InputFile() {
  if (owned && file) std::fclose(file);
}

bool OpenInput(const std::string& path, InputFile& input, std::string& reason) {
  if (path == "-") {
    input.file = stdin;
    return true;
  }
  hostfile::File opened;
  std::string refused;
  if (int error = hostfile::Open(path, hostfile::OpenMode::Read, opened, &refused)) {
    reason = hostfile::Describe(error, path, refused);
    return false;
  }
  input.file = hostfile::ToStream(opened, "rb");
  if (!input.file) {
    reason = hostfile::Describe(errno);
    return false;
  }
  input.owned = true;
  return true;
}

bool ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes, std::string& reason) {
  std::string refused;
  // The folder is not flushed: after a crash it shows the old file or the
  // new one, each whole, which is the promise; flushing it too would double
  // the cost of every write for durability of the name alone.
  const int error = hostfile::ReplaceWhole(path, bytes, ".tilset-", false, &refused);
  if (error == 0) return true;
  reason = hostfile::Describe(error, path, refused);
  return false;
}

bool WriteStandardOutput(std::span<const std::uint8_t> bytes, std::string& reason) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      reason = hostfile::Describe(n < 0 ? errno : EIO);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool PutTileRecord(const std::string& path, int tile, const TileRecord& record, std::string& reason,
                   std::string& warning) {
  hostfile::File file;
  std::string refused;
  bool created = false;
  int error = hostfile::Open(path, hostfile::OpenMode::ReadWrite, file, &refused);
  if (error == ENOENT) {
    error = hostfile::Open(path, hostfile::OpenMode::CreateNew, file, &refused);
    created = error == 0;
    // Made by another program meanwhile: written as any existing set.
    if (error == EEXIST) error = hostfile::Open(path, hostfile::OpenMode::ReadWrite, file, &refused);
  }
  if (error == 0) error = hostfile::Lock(file, true);
  if (error == 0) error = PutRightUnderLock(file);
  if (error != 0) {
    reason = hostfile::Describe(error, path, refused);
    if (error == hostfile::InUse) reason += "; the file is as it was";
    return false;
  }
  const RecordWrite write{tile, record};
  RecordWriteOutcome outcome;
  {
    const hostfile::StopSignalsWait stopsWait;
    outcome = WriteTileRecords(SetFileAccess(file), std::span(&write, 1));
    if (outcome.error != 0 && outcome.restoreError == 0 && created) {
      static_cast<void>(hostfile::Remove(file.place()));  // the set made for nothing; its removal can only be tried
    }
  }
  const int closed = file.Close();
  if (outcome.error == 0) {
    // The tile is in the file and on the disk (the flush said so) whatever
    // the close says; a late complaint is passed on, not taken for a failure.
    if (closed != 0)
      warning =
          "tile " + std::to_string(tile) + " is written, but closing the file said: " + hostfile::Describe(closed);
    return true;
  }
  reason = "cannot write tile " + std::to_string(tile) + ": " + hostfile::Describe(outcome.error);
  if (outcome.restoreError != 0) {
    reason += "; putting the old bytes back failed too (" + hostfile::Describe(outcome.restoreError) +
              "), so the file may hold part of the new tile";
  } else if (created) {
    reason += "; no set was made";
  } else {
    reason += "; the file is as it was";
  }
  return false;
}
