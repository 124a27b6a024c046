#pragma once
// DOS text read line by line, a block at a time, from anything that can
// give bytes at an offset (an open file, or memory). The reader knows the
// offset of the next line, so a caller can note where a line starts and
// come back to it with one seek instead of reading from the beginning.
//
// Lines are cut as DOS text files were: a line ends at LF and a CR just
// before it is dropped; longer lines than the limit are cut; Ctrl-Z ends
// the text (the reader stays on it, so every later read ends too).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dos {

class File;

// Reads up to `count` bytes at `offset`, setting how many came (fewer only
// at the end). Returns 0 or a DOS error code.
using BlockReader = int (*)(void* context, std::int64_t offset, void* buffer, std::size_t count,
                            std::size_t& bytesRead);

inline constexpr std::size_t TextBlockSize = 8192;

struct TextReader {
  void* context = nullptr;
  BlockReader read = nullptr;
  std::size_t blockSize = TextBlockSize;
  std::vector<char> block;  // the bytes read last, from blockStart on
  std::int64_t blockStart = 0;
  std::size_t position = 0;  // the next byte within block
};

// A reader over an open file, from its start. The file must stay open and
// in place while the reader is used.
TextReader ReadTextOf(File& file);

// The next line, cut to `maxLength` characters. False at the end of the
// text, or when the bytes cannot be read.
bool NextTextLine(TextReader& reader, std::string& line, std::size_t maxLength = 255);
// Where the next line starts.
std::int64_t TextOffset(const TextReader& reader);
// Makes the next line the one starting at `offset` (one noted by
// TextOffset); no bytes are read until that line is asked for.
void SeekText(TextReader& reader, std::int64_t offset);

}  // namespace dos
