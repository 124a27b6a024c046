#pragma once
// Decoding the run-length data of a PCX picture, taken as 1 bit per pixel
// in four colour planes, into the planes of a 640x350 display page.
//
// The decoder is a plain function over the file's bytes; where the decoded
// lines go is a PlaneSink, so it runs without a screen (tests, fuzzing,
// benchmarks). LoadPcxPicture points it at display page 1.

#include <cstddef>
#include <cstdint>
#include <span>

inline constexpr int PcxHeaderSize = 128;
inline constexpr int PcxBytesPerLineOffset = 66;
// The file image is one block of this size; the rest of a longer file is
// never read.
inline constexpr std::size_t PcxFileImageSize = 65520;
// Bytes per line the decoder accepts. The line buffer holds four planes of
// 144 bytes plus the longest run that can spill past a line's end; below 2
// no plane would have a byte to show.
inline constexpr int PcxMinBytesPerLine = 2;
inline constexpr int PcxMaxBytesPerLine = 144;
inline constexpr int PcxLineBufferSize = 642;

// The destination: four planes of 80 bytes per screen row, 350 rows.
inline constexpr int PcxScreenBytesPerRow = 80;
inline constexpr int PcxPlaneBytes = 28000;

// Decoder results.
inline constexpr std::uint8_t PcxDecoded = 0;
// The header's bytes per line is outside PcxMinBytesPerLine..PcxMaxBytesPerLine;
// nothing has been written.
inline constexpr std::uint8_t PcxUnreadable = 1;

// Receives one line: `count` bytes of each of the four planes for plane
// byte offsets offset .. offset + count - 1, always within
// 0 .. PcxPlaneBytes - 1. Plane k's bytes start at planes + k * stride.
struct PlaneSink {
  void* context = nullptr;
  void (*write)(void* context, int offset, const std::uint8_t* planes, int stride, int count) = nullptr;
};

// Bytes per line from the header (the little-endian word at offset 66), or
// -1 when the file is too short to hold it.
int PcxBytesPerLine(std::span<const std::uint8_t> file);

// Decodes the file image `file` (header included) with the picture's
// top-left pixel at (8 * byteColumn, row): w - 2 bytes of each plane per
// line (w = bytes per line), lines from screen row 350 on decoded and
// dropped, a run may spill into the next line, an incomplete last line
// written as far as it was decoded (the rest of it as 0), a run marker
// without its value byte ending the decoding. A file of 128 bytes or less
// has nothing to decode and writes nothing.
// DecodePcxImage (pcx_reader.h) runs it onto display page 1.
std::uint8_t DecodePcxPlanes(std::span<const std::uint8_t> file, int byteColumn, int row,
                             const PlaneSink& sink);
