#include "platform/dos/text_lines.h"

#include <algorithm>

namespace dos {

namespace {

constexpr char LineFeed = '\n';
constexpr char CarriageReturn = '\r';
constexpr char EndOfText = '\x1a';  // Ctrl-Z

// Makes sure a byte is in hand; false at the end of the bytes.
bool Refill(TextReader& reader) {
  if (reader.position < reader.block.size()) return true;
  if (reader.read == nullptr) return false;
  const std::int64_t offset = reader.blockStart + static_cast<std::int64_t>(reader.block.size());
  reader.block.resize(std::max<std::size_t>(reader.blockSize, 1));
  std::size_t bytesRead = 0;
  if (reader.read(reader.context, offset, reader.block.data(), reader.block.size(), bytesRead) != 0) bytesRead = 0;
  reader.block.resize(bytesRead);
  reader.blockStart = offset;
  reader.position = 0;
  return bytesRead > 0;
}

// Cuts a finished line: one character more than the limit was kept, for a
// CR that may stand before the LF.
void CutLine(std::string& line, std::size_t maxLength, bool dropCarriageReturn) {
  if (dropCarriageReturn && !line.empty() && line.back() == CarriageReturn) line.pop_back();
  if (line.size() > maxLength) line.resize(maxLength);
}

}  // namespace

bool NextTextLine(TextReader& reader, std::string& line, std::size_t maxLength) {
  line.clear();
  bool cut = false;  // characters were dropped from the line
  bool any = false;  // the line has at least one character, kept or not
  while (Refill(reader)) {
    const char* const start = reader.block.data() + reader.position;
    const char* const stop = reader.block.data() + reader.block.size();
    const char* end = std::find_if(start, stop, [](char c) { return c == LineFeed || c == EndOfText; });
    const std::size_t room = maxLength + 1 - std::min(line.size(), maxLength + 1);
    const std::size_t length = static_cast<std::size_t>(end - start);
    line.append(start, std::min(length, room));
    cut = cut || length > room;
    any = any || length > 0;
    reader.position += length;
    if (end == stop) continue;
    if (*end == EndOfText) {
      // The reader stays on the Ctrl-Z; a CR before it is kept.
      CutLine(line, maxLength, false);
      return any;
    }
    ++reader.position;  // past the LF
    CutLine(line, maxLength, !cut);
    return true;
  }
  CutLine(line, maxLength, !cut);
  return any;
}

std::int64_t TextOffset(const TextReader& reader) {
  return reader.blockStart + static_cast<std::int64_t>(reader.position);
}

void SeekText(TextReader& reader, std::int64_t offset) {
  const std::int64_t blockEnd = reader.blockStart + static_cast<std::int64_t>(reader.block.size());
  if (offset >= reader.blockStart && offset <= blockEnd) {
    reader.position = static_cast<std::size_t>(offset - reader.blockStart);
    return;
  }
  reader.block.clear();
  reader.blockStart = offset;
  reader.position = 0;
}

}  // namespace dos
