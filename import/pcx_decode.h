#pragma once
// Decoding the run-length data of a PCX picture, taken as 1 bit per pixel
// in four colour planes, into a 640x350 display page.
//
// The decoder is a plain function over the file's bytes; where the decoded
// lines go is a PcxLineSink, so it runs without a screen (tests, fuzzing,
// benchmarks). LoadPcxPicture points it at display page 1.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

inline constexpr int PcxHeaderSize = 128;
inline constexpr int PcxBitsPerPixelOffset = 3;
inline constexpr int PcxPlaneCountOffset = 65;
inline constexpr int PcxBytesPerLineOffset = 66;
// The file image is one block of this size; the rest of a longer file is
// never read.
inline constexpr std::size_t PcxFileImageSize = 65520;
// Bytes per line the decoder accepts: lines of four planes of at most 144
// bytes; below 2 no plane would have a byte to show.
inline constexpr int PcxMinBytesPerLine = 2;
inline constexpr int PcxMaxBytesPerLine = 144;

// The destination, counted as the display adapter counts it: 80 plane
// bytes of 8 pixels per screen row, 350 rows.
inline constexpr int PcxScreenBytesPerRow = 80;
inline constexpr int PcxPlaneBytes = 28000;
inline constexpr int PcxPixelsPerByte = 8;

// Decoder results.
inline constexpr std::uint8_t PcxDecoded = 0;
// The header describes a picture the decoder cannot show: bytes per line
// outside PcxMinBytesPerLine..PcxMaxBytesPerLine, or 8 or 24 bits per
// pixel (256 or 16 million colours). Nothing has been written.
inline constexpr std::uint8_t PcxUnreadable = 1;

// Where the decoded lines go: `pixels` gives the place for the finished
// pixels of the plane bytes offset .. offset + count - 1 (8 colour indices
// each, leftmost first; plane byte b covers the page's pixels 8b .. 8b + 7,
// 640 to a row), or nullptr to drop the line. The decoder asks only for
// ranges within 0 .. PcxPlaneBytes - 1, once per line it writes.
struct PcxLineSink {
  void* context = nullptr;
  std::uint8_t* (*pixels)(void* context, int offset, int count) = nullptr;
};

// Bytes per line from the header (the little-endian word at offset 66), or
// -1 when the file is too short to hold it.
int PcxBytesPerLine(std::span<const std::uint8_t> file);
// True when a header clearly describes another kind of picture than 16
// colours in four planes of 1 bit: 8 or 24 bits per pixel. The other fields
// (version, resolution, palette, plane count) are left alone, as they
// always were.
bool PcxDescribesAnotherKind(std::span<const std::uint8_t> file);

// Why a file of `size` bytes that starts with `head` (at least its
// header, when it has one) is no picture the import can show, in words
// that follow the file's name ("is not a PCX picture"); empty when it is
// one. A PCX picture starts with the format's mark, a version and the
// run-length encoding; the rest is what the decoder refuses. The web page
// checks uploads with it; the import itself reads any header, as it always
// did.
std::string PcxFileProblem(std::span<const std::uint8_t> head, std::int64_t size);

// Decodes the file image `file` (header included) with the picture's
// top-left pixel at (8 * byteColumn, row): w - 2 bytes of each plane per
// line (w = bytes per line), lines from screen row 350 on decoded and
// dropped, a run may spill into the next line. Decoding stops where the
// bytes run out: the line in hand is written (its undecoded rest as 0)
// unless the last run completed a line before it, and a run marker
// without its value byte ends the decoding with its line unwritten. A file
// of 128 bytes or less has nothing to decode and writes nothing.
// DecodePcxImage (pcx_reader.h) runs it onto display page 1.
std::uint8_t DecodePcxLines(std::span<const std::uint8_t> file, int byteColumn, int row, const PcxLineSink& sink);
