#include "tilset/picture_kind.h"

#include <cstring>

#include "setformat/tile_record.h"

namespace {

bool StartsWith(std::span<const std::uint8_t> head, std::size_t at, const char* text, std::size_t length) {
  return head.size() >= at + length && std::memcmp(head.data() + at, text, length) == 0;
}

std::uint32_t LittleEndian32(std::span<const std::uint8_t> head, std::size_t at) {
  return static_cast<std::uint32_t>(head[at]) | static_cast<std::uint32_t>(head[at + 1]) << 8 |
         static_cast<std::uint32_t>(head[at + 2]) << 16 | static_cast<std::uint32_t>(head[at + 3]) << 24;
}

// Two letters start a BMP file; its header's file size and reserved zero
// bytes make sure, as an author line could begin with "BM".
bool IsBmp(std::span<const std::uint8_t> head, std::int64_t fileSize) {
  return StartsWith(head, 0, "BM", 2) && head.size() >= 10 && LittleEndian32(head, 2) == fileSize &&
         LittleEndian32(head, 6) == 0;
}

// FF D8 FF starts every JPEG file, followed by a marker of its first
// segment.
bool IsJpeg(std::span<const std::uint8_t> head) {
  if (head.size() < 4 || head[0] != 0xFF || head[1] != 0xD8 || head[2] != 0xFF) return false;
  return (head[3] >= 0xE0 && head[3] <= 0xEF) || head[3] == 0xDB || head[3] == 0xFE || head[3] == 0xC0 ||
         head[3] == 0xC4;
}

}  // namespace

std::string PictureKind(std::span<const std::uint8_t> head, std::int64_t fileSize) {
  if (StartsWith(head, 0, "\x89PNG\r\n\x1a\n", 8)) return "PNG";
  if (IsJpeg(head)) return "JPEG";
  if (StartsWith(head, 0, "GIF87a", 6) || StartsWith(head, 0, "GIF89a", 6)) return "GIF";
  if (IsBmp(head, fileSize)) return "BMP";
  if (StartsWith(head, 0, "II*\0", 4) || StartsWith(head, 0, "MM\0*", 4)) return "TIFF";
  if (StartsWith(head, 0, "RIFF", 4) && StartsWith(head, 8, "WEBP", 4)) return "WebP";
  return {};
}

bool LooksLikeTileSet(std::span<const std::uint8_t> head, std::int64_t fileSize) {
  if (fileSize == 0) return true;
  return fileSize % TileRecordSize == 0 && fileSize <= FullSetSize && PictureKind(head, fileSize).empty();
}
