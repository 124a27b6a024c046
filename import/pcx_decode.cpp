// The PCX run-length decoder.
//
// Decoded bytes collect in a line buffer: plane 0's bytes of one picture
// line, then plane 1's, 2's and 3's. When a line is full (or the data ends)
// it goes to the sink and whatever a run wrote past its end moves to the
// front, where it begins the next line.

#include "import/pcx_decode.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// The longest run is 63 bytes; runs are stored 64 bytes at a time, a
// fixed-size fill the compiler turns into a few wide stores.
constexpr std::size_t RunBlock = 64;
static_assert(4 * PcxMaxBytesPerLine - 1 + RunBlock <= PcxLineBufferSize);

struct LineWriter {
  const PlaneSink& sink;
  int stride;      // bytes per line of one plane in the line buffer
  int copyCount;   // bytes per plane that reach the page: w - 2
  std::int64_t offset;

  // Only w - 2 bytes of each plane go to the page, so a 640-pixel picture
  // shows its first 624 pixels. A line that would run past the plane's end
  // is cut to end at byte 27,995, and so is every later line; pictures
  // have always been cut this way.
  void Write(const std::uint8_t* line) {
    if (offset >= PcxPlaneBytes) return;
    if (offset + copyCount > PcxPlaneBytes)
      copyCount = static_cast<int>(std::max<std::int64_t>(0, PcxPlaneBytes - 4 - offset));
    // Only a negative start (a caller's position above or left of the
    // page) can still reach outside the plane: drop those bytes.
    const std::int64_t skip = offset < 0 ? -offset : 0;
    if (skip >= copyCount) return;
    sink.write(sink.context, static_cast<int>(offset + skip), line + skip, stride, copyCount - static_cast<int>(skip));
  }
};

}  // namespace

int PcxBytesPerLine(std::span<const std::uint8_t> file) {
  if (file.size() < PcxBytesPerLineOffset + 2) return -1;
  return file[PcxBytesPerLineOffset] | file[PcxBytesPerLineOffset + 1] << 8;
}

std::uint8_t DecodePcxPlanes(std::span<const std::uint8_t> file, int byteColumn, int row,
                             const PlaneSink& sink) {
  if (file.size() <= PcxHeaderSize) return PcxDecoded;
  const int bytesPerLine = PcxBytesPerLine(file);
  if (bytesPerLine < PcxMinBytesPerLine || bytesPerLine > PcxMaxBytesPerLine) return PcxUnreadable;

  const int lineLength = 4 * bytesPerLine;
  // A run is stored as a block of RunBlock bytes, of which the bytes past
  // its count are overwritten by what follows: the buffer holds a line
  // less one byte plus a whole block.
  std::array<std::uint8_t, PcxLineBufferSize> line{};
  int fill = 0;
  LineWriter writer{sink, bytesPerLine, bytesPerLine - 2,
                    std::int64_t{PcxScreenBytesPerRow} * row + byteColumn};

  const std::uint8_t* data = file.data();
  std::size_t position = PcxHeaderSize;
  const std::size_t end = file.size();
  while (position < end) {
    const std::uint8_t code = data[position++];
    if (code >= 0xC0) {
      // A run marker as the very last byte has no value to repeat: the
      // decoding ends and the incomplete line is not written.
      if (position == end) break;
      std::memset(line.data() + fill, data[position++], RunBlock);
      fill += code & 0x3F;
    } else {
      line[static_cast<std::size_t>(fill++)] = code;
    }
    if (fill < lineLength && position < end) continue;
    // The data has ended inside a line: its undecoded rest is written as 0.
    if (fill < lineLength) std::fill(line.begin() + fill, line.begin() + lineLength, std::uint8_t{0});

    // The line is complete, or the data has ended. A run longer than a
    // narrow line can leave a whole further line behind; it is written
    // at once, so the buffer never holds more than a line and one run.
    do {
      writer.Write(line.data());
      fill -= lineLength;
      if (fill > 0) std::memmove(line.data(), line.data() + lineLength, static_cast<std::size_t>(fill));
      writer.offset += PcxScreenBytesPerRow;
    } while (fill >= lineLength);
    fill = std::max(fill, 0);
  }
  return PcxDecoded;
}
