#include "tileset/set_file.h"

#include <algorithm>

#include "platform/graphics.h"

std::string AppendSetExtension(std::string_view name) {
  std::string result(name);
  if (result.find('.') == std::string::npos) result += ".TIL";
  return result;
}

int TileCountForSize(std::int64_t fileSize) {
  if (fileSize <= 0) return 0;
  return static_cast<int>(std::min<std::int64_t>(MaxTiles, fileSize / TileRecordSize));
}

namespace {

bool IsAuthorCharacter(std::uint8_t byte) { return byte >= 32 && byte <= 126; }

}  // namespace

std::string DecodeAuthorLine(const std::uint8_t* field) {
  std::string text;
  for (int i = 0; i < AuthorFieldSize && IsAuthorCharacter(field[i]); ++i)
    text += static_cast<char>(field[i]);
  return text;
}

void EncodeAuthorLine(std::string_view text, std::uint8_t* field) {
  for (int i = 0; i < AuthorFieldSize; ++i)
    field[i] = i < static_cast<int>(text.size()) ? static_cast<std::uint8_t>(text[i]) : 0;
}

TileRecord PackTile(const std::uint8_t* pixels, std::ptrdiff_t stride) {
  TileRecord record{};
  for (int r = 0; r < 40; ++r) {
    const std::uint8_t* row = pixels + r * stride;
    for (int i = 0; i < TileRowBytes; ++i)
      record[r * TileRowBytes + i] =
          static_cast<std::uint8_t>(((row[2 * i] & 0x0F) << 4) | (row[2 * i + 1] & 0x0F));
  }
  return record;
}

void UnpackTile(const std::uint8_t* record, std::uint8_t* pixels, std::ptrdiff_t stride) {
  for (int r = 0; r < 40; ++r) {
    std::uint8_t* row = pixels + r * stride;
    for (int i = 0; i < TileRowBytes; ++i) {
      const std::uint8_t byte = record[r * TileRowBytes + i];
      row[2 * i] = byte >> 4;
      row[2 * i + 1] = byte & 0x0F;
    }
  }
}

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
  dos::Close(file);
  return 0;
}

int ReadSetBlock(std::string_view name, int tileCount, SetFileImage& image) {
  dos::File file;
  if (int code = dos::Open(name, dos::Access::Read, file)) return code;
  image.block.assign(FullSetSize, 0);
  std::size_t bytesRead = 0;
  if (int code = dos::Read(file, image.block.data(), image.block.size(), bytesRead)) return code;
  dos::Close(file);
  // A file that shrank between the two opens yields what it still holds.
  image.tileCount = std::min(tileCount, static_cast<int>(bytesRead / TileRecordSize));
  image.authorField.fill(0);
  if (image.tileCount >= 1) {
    std::copy_n(image.block.begin(), AuthorFieldSize, image.authorField.begin());
    std::fill_n(image.block.begin(), AuthorFieldSize, 0);
  }
  return 0;
}

int WriteTileRecord(dos::File& file, int tile, const TileRecord& record) {
  if (int code = dos::Seek(file, static_cast<std::int64_t>(tile - 1) * TileRecordSize)) return code;
  return dos::Write(file, record.data(), record.size());
}

int ReadTileRecord(std::string_view name, int tile, TileRecord& record, bool& whole) {
  whole = false;
  dos::File file;
  if (int code = dos::Open(name, dos::Access::Read, file)) return code;
  if (int code = dos::Seek(file, static_cast<std::int64_t>(tile - 1) * TileRecordSize)) return code;
  std::size_t bytesRead = 0;
  if (int code = dos::Read(file, record.data(), record.size(), bytesRead)) return code;
  whole = bytesRead == record.size();
  dos::Close(file);
  return 0;
}

int WriteTwoTileRecords(dos::File& file, int first, const TileRecord& firstRecord, int second,
                        const TileRecord& secondRecord) {
  // One slot twice: the later write, as the swap makes them, is what stays.
  if (first == second) return WriteTileRecord(file, second, secondRecord);
  const bool firstIsHigher = first > second;
  const int higher = firstIsHigher ? first : second;
  const int lower = firstIsHigher ? second : first;
  const TileRecord& higherRecord = firstIsHigher ? firstRecord : secondRecord;
  const TileRecord& lowerRecord = firstIsHigher ? secondRecord : firstRecord;

  // Keep what the higher record holds now, so a failure of the second write
  // can put it back.
  std::int64_t size = 0;
  if (int code = dos::Size(file, size)) return code;
  TileRecord oldHigher{};
  const bool hadHigher = size >= static_cast<std::int64_t>(higher) * TileRecordSize;
  if (hadHigher) {
    if (int code = dos::Seek(file, static_cast<std::int64_t>(higher - 1) * TileRecordSize)) return code;
    std::size_t bytesRead = 0;
    if (int code = dos::Read(file, oldHigher.data(), oldHigher.size(), bytesRead)) return code;
    if (bytesRead != oldHigher.size()) return dos::ErrDiskRead;
  }

  if (int code = WriteTileRecord(file, higher, higherRecord)) return code;
  if (int code = WriteTileRecord(file, lower, lowerRecord)) {
    if (hadHigher) WriteTileRecord(file, higher, oldHigher);
    return code;
  }
  return 0;
}
