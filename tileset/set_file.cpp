#include "tileset/set_file.h"

#include <algorithm>

#include "platform/graphics/graphics.h"

TileRecord PackTileFromScreen(int x, int y) {
  // The thumbnails and the working tile live on page 0; reading the page
  // directly keeps packing exact whatever viewport happens to be set.
  const std::uint8_t* page = gfx::PagePixels(0);
  return PackTile(page + static_cast<std::ptrdiff_t>(y) * gfx::ScreenWidth + x, gfx::ScreenWidth);
}

void DrawTileThumbnail(int x, int y, int index, const std::uint8_t* block) {
  gfx::DrawPackedTile(0, x, y, block + static_cast<std::ptrdiff_t>(index) * TileRecordSize);
}

int MeasureSetFile(std::string_view name, int& tileCount) {
  dos::File file;
  if (int code = dos::Open(name, dos::Access::Read, file)) return code;
  std::int64_t size = 0;
  if (int code = dos::Size(file, size)) return code;
  tileCount = TileCountForSize(size);
  dos::CloseAfterReading(file);
  return 0;
}

int ReadSetBlock(std::string_view name, int tileCount, SetFileImage& image) {
  dos::File file;
  if (int code = dos::Open(name, dos::Access::Read, file)) return code;
  image.block.assign(FullSetSize, 0);
  std::size_t bytesRead = 0;
  if (int code = dos::Read(file, image.block.data(), image.block.size(), bytesRead)) return code;
  dos::CloseAfterReading(file);
  // A file that shrank between the two opens yields what it still holds.
  image.tileCount = std::min(tileCount, static_cast<int>(bytesRead / TileRecordSize));
  image.authorField = TakeAuthorField(image.block.data(), image.tileCount);
  return 0;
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

// An open set file as the shared record-writing rules reach it.
RecordFileAccess SetFileAccess(dos::File& file) {
  RecordFileAccess access;
  access.context = &file;
  access.size = &SizeOf;
  access.readAt = &ReadAt;
  access.writeAt = &WriteAt;
  access.truncate = &TruncateTo;
  return access;
}

int Written(const RecordWriteOutcome& outcome, bool* restoreFailed) {
  if (restoreFailed) *restoreFailed = outcome.restoreError != 0;
  return outcome.error;
}

}  // namespace

int WriteTileRecord(dos::File& file, int tile, const TileRecord& record, bool* restoreFailed) {
  const RecordWrite write{tile, record};
  return Written(WriteTileRecords(SetFileAccess(file), std::span(&write, 1)), restoreFailed);
}

int ReadTileRecord(std::string_view name, int tile, TileRecord& record, bool& whole) {
  whole = false;
  dos::File file;
  if (int code = dos::Open(name, dos::Access::Read, file)) return code;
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
  return Written(WriteTileRecords(SetFileAccess(file), writes), restoreFailed);
}
