#include "setformat/set_file_check.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "setformat/tile_record.h"

namespace {

constexpr int AnyByte = -1;

bool StartsWith(std::span<const std::uint8_t> head, std::initializer_list<int> signature) {
  if (head.size() < signature.size()) return false;
  std::size_t i = 0;
  for (int expected : signature) {
    if (expected != AnyByte && head[i] != expected) return false;
    ++i;
  }
  return true;
}

// The pictures people save, by their first bytes. Each signature holds a
// byte no author line has (they are printable text) or a run none starts
// with, so a set that begins with its author line is never taken for one.
std::string_view PictureKind(std::span<const std::uint8_t> head) {
  if (StartsWith(head, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A})) return "a PNG picture";
  if (StartsWith(head, {0xFF, 0xD8, 0xFF})) return "a JPEG picture";
  if (StartsWith(head, {'G', 'I', 'F', '8', AnyByte, 'a'})) return "a GIF picture";
  // A PCX header: its mark (10), a version (0, 2, 3, 4 or 5) and the
  // run-length encoding (1).
  if (StartsWith(head, {0x0A, AnyByte, 0x01}) && head[1] <= 5 && head[1] != 1) return "a PCX picture";
  return {};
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

std::string SetFileProblem(std::span<const std::uint8_t> head, std::int64_t size) {
  if (size <= 0) return "is empty";
  if (std::string_view picture = PictureKind(head); !picture.empty())
    return "is " + std::string(picture) + ", not a tile set";
  if (IsText(head.first(std::min(head.size(), SetCheckBytes)))) return "is text, not a tile set";
  if (TileCountForSize(size) == 0) return "holds no whole tile (" + std::to_string(size) + " bytes)";
  return {};
}
