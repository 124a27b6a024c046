// The PCX run-length decoder.
//
// One pass over the data. Every decoded byte, literal or run, is spread at
// once into the 8 pixels it covers, one 64-bit word of 0/1 bytes, in the
// line's part for its plane; when plane 3's last byte is in, the four
// parts are merged (plane k shifted by k) straight into the page's pixels.
// A run that goes on past the line's end stays in the buffer and begins
// the next line.
//
// The inner loop is branch-free where it can be: a literal and a run are
// told apart by a select, and every byte or run stores a fixed block of
// eight words, of which the ones past its count are overwritten by what
// follows. Only runs longer than eight bytes loop.

#include "import/pcx_decode.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "import/plane_spread.h"
#include "setformat/set_file_check.h"

// Built twice where the compiler can: for processors with 256-bit vectors
// (their fixed blocks and merges take half the instructions) and for any
// x86-64, chosen when the program loads.
#if defined(__x86_64__) && defined(__ELF__) && (defined(__GNUC__) || defined(__clang__))
#define PCX_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define PCX_VECTOR_CLONES
#endif

namespace {

constexpr int PlaneCount = 4;
constexpr std::uint8_t RunMarker = 0xC0;
constexpr std::uint8_t RunCountMask = 0x3F;
constexpr int LongestRun = RunCountMask;
// Every byte or run stores this many words at once.
constexpr int StoreBlock = 8;
// A line of four planes, the longest run spilling past its end, and the
// fixed block that may reach past that.
constexpr int LineWords = PlaneCount * PcxMaxBytesPerLine + LongestRun + StoreBlock;

// Plane k's words hold 0/1 bytes; shifted by k they give its bit of each
// colour index.
PCX_VECTOR_CLONES
void MergePlanes(const std::uint64_t* line, int bytesPerLine, int count, std::uint8_t* pixels) {
  const std::uint64_t* plane1 = line + bytesPerLine;
  const std::uint64_t* plane2 = plane1 + bytesPerLine;
  const std::uint64_t* plane3 = plane2 + bytesPerLine;
  for (int i = 0; i < count; ++i) {
    const std::uint64_t eight = line[i] | plane1[i] << 1 | plane2[i] << 2 | plane3[i] << 3;
    std::memcpy(pixels + std::size_t{PcxPixelsPerByte} * static_cast<std::size_t>(i), &eight, sizeof eight);
  }
}

struct LineWriter {
  const PcxLineSink& sink;
  int bytesPerLine;
  int copyCount;  // bytes per plane that reach the page: w - 2
  std::int64_t offset;

  // Only w - 2 bytes of each plane go to the page, so a 640-pixel picture
  // shows its first 624 pixels. A line that would run past the plane's end
  // is cut to end at byte 27,995, and so is every later line; pictures
  // have always been cut this way.
  void Write(const std::uint64_t* line) {
    if (offset < PcxPlaneBytes) {
      if (offset + copyCount > PcxPlaneBytes)
        copyCount = static_cast<int>(std::max<std::int64_t>(0, PcxPlaneBytes - 4 - offset));
      // Only a negative start (a caller's position above or left of the
      // page) can still reach outside the plane: drop those bytes.
      const int skip = offset < 0 ? static_cast<int>(std::min<std::int64_t>(-offset, copyCount)) : 0;
      const int count = copyCount - skip;
      if (count > 0) {
        if (std::uint8_t* pixels = sink.pixels(sink.context, static_cast<int>(offset + skip), count))
          MergePlanes(line + skip, bytesPerLine, count, pixels);
      }
    }
    offset += PcxScreenBytesPerRow;
  }
};

PCX_VECTOR_CLONES
void DecodeLines(const std::uint8_t* data, const std::uint8_t* end, int bytesPerLine, LineWriter& writer) {
  std::array<std::uint64_t, LineWords> buffer;
  std::uint64_t* const line = buffer.data();
  std::uint64_t* const lineEnd = line + PlaneCount * bytesPerLine;
  std::uint64_t* fill = line;  // where the next decoded byte goes
  const std::uint64_t* const spread = pcx::PlaneByteSpread.data();

  // Stores one literal or run and writes the lines it completes; true when
  // the bytes have run out with a line, after which nothing is written.
  const auto store = [&](int count, std::uint8_t value) {
    const std::uint64_t pixels = spread[value];
    for (int i = 0; i < StoreBlock; ++i) fill[i] = pixels;
    for (int i = StoreBlock; i < count; i += StoreBlock)
      for (int j = 0; j < StoreBlock; ++j) fill[i + j] = pixels;
    fill += count;
    if (fill < lineEnd) return false;
    // The line is complete. A run longer than a narrow line can leave
    // whole further lines behind: they are written at once, unless the
    // bytes have run out, when the line just completed is the last.
    const bool last = data == end;
    do {
      writer.Write(line);
      const std::ptrdiff_t spill = fill - lineEnd;
      std::memmove(line, lineEnd, static_cast<std::size_t>(spill) * sizeof *line);
      fill = line + spill;
    } while (!last && fill >= lineEnd);
    return last;
  };

  // Every code but the data's last byte may read the byte after it, so a
  // literal and a run are told apart without a branch.
  while (end - data >= 2) {
    const std::uint8_t code = data[0];
    const bool run = code >= RunMarker;
    const int count = run ? code & RunCountMask : 1;
    const std::uint8_t value = run ? data[1] : code;
    data += run ? 2 : 1;
    if (store(count, value)) return;
  }
  if (data < end) {
    // A run marker as the very last byte has no value to repeat: the
    // decoding ends and the incomplete line is not written.
    if (*data >= RunMarker) return;
    ++data;
    if (store(1, data[-1])) return;
  }
  // The data has ended inside a line: its undecoded rest is written as 0.
  std::fill(fill, lineEnd, std::uint64_t{0});
  writer.Write(line);
}

}  // namespace

int PcxBytesPerLine(std::span<const std::uint8_t> file) {
  if (file.size() < PcxBytesPerLineOffset + 2) return -1;
  return file[PcxBytesPerLineOffset] | file[PcxBytesPerLineOffset + 1] << 8;
}

bool PcxDescribesAnotherKind(std::span<const std::uint8_t> file) {
  if (file.size() <= PcxBitsPerPixelOffset) return false;
  const std::uint8_t bitsPerPixel = file[PcxBitsPerPixelOffset];
  return bitsPerPixel == 8 || bitsPerPixel == 24;
}

std::string PcxFileProblem(std::span<const std::uint8_t> head, std::int64_t size) {
  if (size <= 0) return "is empty";
  if (!IsPcx(head)) return "is not a PCX picture";
  if (size <= PcxHeaderSize || head.size() <= PcxHeaderSize) return "is a PCX header with no picture after it";
  if (PcxDescribesAnotherKind(head)) return "has 256 colours or more; only 16-colour pictures can be imported";
  const int bytesPerLine = PcxBytesPerLine(head);
  if (bytesPerLine < PcxMinBytesPerLine || bytesPerLine > PcxMaxBytesPerLine)
    return "has lines of " + std::to_string(bytesPerLine) + " bytes, which cannot be imported (at most " +
           std::to_string(PcxMaxBytesPerLine) + ")";
  return {};
}

std::uint8_t DecodePcxLines(std::span<const std::uint8_t> file, int byteColumn, int row, const PcxLineSink& sink) {
  if (file.size() <= PcxHeaderSize) return PcxDecoded;
  if (PcxDescribesAnotherKind(file)) return PcxUnreadable;
  const int bytesPerLine = PcxBytesPerLine(file);
  if (bytesPerLine < PcxMinBytesPerLine || bytesPerLine > PcxMaxBytesPerLine) return PcxUnreadable;
  LineWriter writer{sink, bytesPerLine, bytesPerLine - 2, std::int64_t{PcxScreenBytesPerRow} * row + byteColumn};
  DecodeLines(file.data() + PcxHeaderSize, file.data() + file.size(), bytesPerLine, writer);
  return PcxDecoded;
}
