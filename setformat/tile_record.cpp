#include "setformat/tile_record.h"

#include <algorithm>

std::string AppendSetExtension(std::string_view name) {
  std::string result(name);
  if (result.find('.') == std::string::npos) result += ".TIL";
  return result;
}

int TileCountForSize(std::int64_t fileSize) {
  if (fileSize <= 0) return 0;
  return static_cast<int>(std::min<std::int64_t>(MaxTiles, fileSize / TileRecordSize));
}

TileRecord PackTile(const std::uint8_t* pixels, std::ptrdiff_t stride) {
  TileRecord record{};
  for (int r = 0; r < TileSide; ++r) {
    const std::uint8_t* row = pixels + r * stride;
    for (int i = 0; i < TileRowBytes; ++i)
      record[r * TileRowBytes + i] = static_cast<std::uint8_t>(((row[2 * i] & 0x0F) << 4) | (row[2 * i + 1] & 0x0F));
  }
  return record;
}

void UnpackTile(const std::uint8_t* record, std::uint8_t* pixels, std::ptrdiff_t stride) {
  for (int r = 0; r < TileSide; ++r) {
    std::uint8_t* row = pixels + r * stride;
    for (int i = 0; i < TileRowBytes; ++i) {
      const std::uint8_t byte = record[r * TileRowBytes + i];
      row[2 * i] = byte >> 4;
      row[2 * i + 1] = byte & 0x0F;
    }
  }
}

std::uint64_t SetBytesChecksum(std::span<const std::uint8_t> bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (std::uint8_t b : bytes) hash = (hash ^ b) * 0x100000001b3ull;
  return hash;
}
