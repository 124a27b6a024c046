#include "setformat/set_file_check.h"

#include <algorithm>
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

// Text: printable characters, tabs and line breaks only, with at least one
// line break and one space. A set is pixels, two to a byte; for every byte
// to look like that, the left pixel of every pair would have to be one of
// colours 2 to 7 (or black beside bright green, the line break).
bool IsText(std::span<const std::uint8_t> head) {
  bool lineBreak = false, space = false;
  for (std::uint8_t b : head) {
    if (b == '\n')
      lineBreak = true;
    else if (b == ' ')
      space = true;
    else if ((b < 0x20 || b > 0x7E) && b != '\r' && b != '\t')
      return false;
  }
  return lineBreak && space;
}

}  // namespace

// The editor's own pictures: a PCX header's mark (10), a version (0 to 5)
// and the run-length encoding (1). A set starting with these three
// bytes would begin with black, bright green, black, magenta, black, blue.
bool IsPcx(std::span<const std::uint8_t> head) {
  constexpr std::uint8_t Mark = 0x0A, NewestVersion = 5, RunLength = 1;
  return head.size() >= 3 && head[0] == Mark && head[1] <= NewestVersion && head[2] == RunLength;
}

std::string PictureKind(std::span<const std::uint8_t> head, std::int64_t fileSize) {
  if (StartsWith(head, 0, "\x89PNG\r\n\x1a\n", 8)) return "PNG";
  if (IsJpeg(head)) return "JPEG";
  if (StartsWith(head, 0, "GIF87a", 6) || StartsWith(head, 0, "GIF89a", 6)) return "GIF";
  if (IsBmp(head, fileSize)) return "BMP";
  if (StartsWith(head, 0, "II*\0", 4) || StartsWith(head, 0, "MM\0*", 4)) return "TIFF";
  if (StartsWith(head, 0, "RIFF", 4) && StartsWith(head, 8, "WEBP", 4)) return "WebP";
  return {};
}

std::string SetFileProblem(std::span<const std::uint8_t> head, std::int64_t size) {
  if (size <= 0) return "is empty";
  std::string picture = PictureKind(head, size);
  if (picture.empty() && IsPcx(head)) picture = "PCX";
  if (!picture.empty()) return "is a " + picture + " picture, not a tile set";
  if (IsText(head.first(std::min(head.size(), SetCheckBytes)))) return "is text, not a tile set";
  if (TileCountForSize(size) == 0) return "holds no whole tile (" + std::to_string(size) + " bytes)";
  return {};
}
