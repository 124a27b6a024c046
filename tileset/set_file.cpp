#include "tileset/set_file.h"

#include <algorithm>

#include "platform/graphics/graphics.h"
#include "setformat/record_journal.h"

TileRecord PackTileFromScreen(int x, int y) {
  // The thumbnails and the working tile live on page 0; reading the page
  // directly keeps packing exact whatever viewport happens to be set.
  const std::uint8_t* page = gfx::PagePixels(0);
  return PackTile(page + static_cast<std::ptrdiff_t>(y) * gfx::ScreenWidth + x, gfx::ScreenWidth);
}

void DrawTileThumbnail(int x, int y, int index, const std::uint8_t* block) {
  gfx::DrawPackedTile(0, x, y, block + static_cast<std::ptrdiff_t>(index) * TileRecordSize);
}

namespace {

dos::File& FileOf(void* context) { return *static_cast<dos::File*>(context); }

int SizeOf(void* context, std::int64_t& size) { return dos::Size(FileOf(context), size); }

int ReadAt(void* context, std::int64_t offset, std::uint8_t* buffer, std::size_t count, std::size_t& bytesRead) {
  bytesRead = 0;
  if (int code = dos::Seek(FileOf(context), offset)) return code;
  return dos::Read(FileOf(context), buffer, count, bytesRead);
}

int WriteAt(void* context, std::int64_t offset, const std::uint8_t* bytes, std::size_t count,
            std::size_t& bytesWritten) {
  bytesWritten = 0;
  if (int code = dos::Seek(FileOf(context), offset)) return code;
  return dos::Write(FileOf(context), bytes, count, bytesWritten);
}

int TruncateTo(void* context, std::int64_t size) { return dos::Truncate(FileOf(context), size); }
int FlushFile(void* context) { return dos::Flush(FileOf(context)); }
int IdentifyFile(void* context, std::uint64_t& device, std::uint64_t& inode) {
  return dos::Identify(FileOf(context), device, inode);
}
int KeepJournalOf(void* context, std::span<const std::uint8_t> bytes) {
  return dos::KeepJournal(FileOf(context), bytes);
}
int ReadJournalOf(void* context, std::vector<std::uint8_t>& bytes, bool& trusted) {
  return dos::ReadJournal(FileOf(context), bytes, trusted);
}
int DropJournalOf(void* context) { return dos::DropJournal(FileOf(context)); }

// An open set file as the shared record-writing rules reach it: every write
// flushed, and journaled where a journal can be kept.
RecordFileAccess SetFileAccess(dos::File& file) {
  RecordFileAccess access;
  access.context = &file;
  access.size = &SizeOf;
  access.readAt = &ReadAt;
  access.writeAt = &WriteAt;
  access.truncate = &TruncateTo;
  access.flush = &FlushFile;
  access.identify = &IdentifyFile;
  access.keepJournal = &KeepJournalOf;
  access.readJournal = &ReadJournalOf;
  access.dropJournal = &DropJournalOf;
  return access;
}

// Opens a set to read it, under its shared lock. A set with a crash's
// journal beside it is put right first, when it can be written; otherwise
// it is read as it is.
int OpenSetForReading(std::string_view name, dos::File& file) {
  if (int code = dos::Open(name, dos::Access::Read, file)) return code;
  if (int code = dos::Lock(file, false)) return code;
  if (!TrustedJournalBeside(SetFileAccess(file))) return 0;
  dos::CloseAfterReading(file);
  {
    // A set that cannot be put right (read-only, locked) is read as it is.
    dos::File writable;
    static_cast<void>(OpenSetForUpdate(name, writable));
  }
  if (int code = dos::Open(name, dos::Access::Read, file)) return code;
  return dos::Lock(file, false);
}

SetVersion VersionOf(std::span<const std::uint8_t> bytes, std::int64_t size) {
  return SetVersion{true, size, SetBytesChecksum(bytes)};
}

int Written(const RecordWriteOutcome& outcome, bool* restoreFailed) {
  if (restoreFailed) *restoreFailed = outcome.restoreError != 0;
  return outcome.error;
}

}  // namespace

int MeasureSetFile(std::string_view name, int& tileCount) {
  dos::File file;
  if (int code = OpenSetForReading(name, file)) return code;
  std::int64_t size = 0;
  if (int code = dos::Size(file, size)) return code;
  tileCount = TileCountForSize(size);
  dos::CloseAfterReading(file);
  return 0;
}

int ReadSetBlock(std::string_view name, int tileCount, SetFileImage& image) {
  dos::File file;
  if (int code = OpenSetForReading(name, file)) return code;
  if (int code = ReadSetImage(file, image)) return code;
  dos::CloseAfterReading(file);
  // A file that shrank between the two opens yields what it still holds.
  image.tileCount = std::min(tileCount, image.tileCount);
  if (image.tileCount == 0) image.authorField = AuthorField{};
  return 0;
}

int ReadSetImage(dos::File& file, SetFileImage& image) {
  std::int64_t size = 0;
  if (int code = dos::Size(file, size)) return code;
  if (int code = dos::Seek(file, 0)) return code;
  image.block.assign(FullSetSize, 0);
  std::size_t bytesRead = 0;
  if (int code = dos::Read(file, image.block.data(), image.block.size(), bytesRead)) return code;
  image.version = VersionOf(std::span(image.block).first(bytesRead), size);
  image.tileCount = static_cast<int>(bytesRead / TileRecordSize);
  image.authorField = TakeAuthorField(image.block.data(), image.tileCount);
  return 0;
}

int OpenSetForUpdate(std::string_view name, dos::File& file) {
  if (int code = dos::Open(name, dos::Access::ReadWrite, file)) return code;
  return LockSetForUpdate(file);
}

int LockSetForUpdate(dos::File& file) {
  if (int code = dos::Lock(file, true)) return code;
  const dos::StopSignalsWait stopsWait;
  return PutRightAfterCrash(SetFileAccess(file));
}

int WriteTileRecord(dos::File& file, int tile, const TileRecord& record, bool* restoreFailed) {
  const RecordWrite write{tile, record};
  const dos::StopSignalsWait stopsWait;
  return Written(WriteTileRecords(SetFileAccess(file), std::span(&write, 1)), restoreFailed);
}

int ReadTileRecord(std::string_view name, int tile, TileRecord& record, bool& whole) {
  whole = false;
  dos::File file;
  if (int code = OpenSetForReading(name, file)) return code;
  if (int code = dos::Seek(file, TileRecordOffset(tile))) return code;
  std::size_t bytesRead = 0;
  if (int code = dos::Read(file, record.data(), record.size(), bytesRead)) return code;
  whole = bytesRead == record.size();
  dos::CloseAfterReading(file);
  return 0;
}

int WriteTwoTileRecords(dos::File& file, int first, const TileRecord& firstRecord, int second,
                        const TileRecord& secondRecord, bool* restoreFailed) {
  const std::vector<RecordWrite> writes = SwapRecordWrites(first, firstRecord, second, secondRecord);
  const dos::StopSignalsWait stopsWait;
  return Written(WriteTileRecords(SetFileAccess(file), writes), restoreFailed);
}
