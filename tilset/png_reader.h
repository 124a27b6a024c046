#pragma once
// Reading a PNG picture row by row, whatever its colour type and interlace
// method, into RGBA, with libpng's limits set so that no file can make it
// misbehave: pictures over 100 megapixels, truncated or damaged files,
// files that are not PNG at all, chunks that claim more than a sheet ever
// holds and palette indices past the palette are refused before or while
// they are read. Only the chunks a picture's pixels need are read (IHDR,
// PLTE, tRNS, IDAT, IEND); every other chunk is skipped unread, so no
// input costs more than a few megabytes beyond the picture itself.

#include <cstdint>
#include <cstdio>
#include <string>

#include "tilset/tile_colours.h"

struct PngRowSink {
  void* context = nullptr;
  // The picture's size and sample depth (8 or 16), before any pixel is
  // decoded. False refuses the picture (the sink keeps its own reason).
  bool (*size)(void* context, std::uint32_t width, std::uint32_t height, int bitDepth) = nullptr;
  // Each row in turn, top first, `width` pixels.
  void (*row)(void* context, std::uint32_t y, const PngPixel* pixels) = nullptr;
};

enum class PngStatus {
  Read,
  NotPng,
  Truncated,
  ReadError,           // the input failed (detail: the system's reason)
  Damaged,             // libpng refused it (detail: its reason)
  TooLarge,            // over 100 megapixels, or a side over libpng's user limit
  ChunkTooLarge,       // a chunk other than pixel data over MaxChunkBytes (chunkLength, detail: its type)
  InterlacedTooLarge,  // an interlaced picture held whole would pass MaxWholePictureBytes
  BadIndex,            // a palette index past the palette (x, y, index, paletteSize)
  Refused,             // the sink said no
};

// Pixel data comes in chunks of any size; any other chunk of a sheet is a
// few hundred bytes at most, so one over this says the file is broken.
inline constexpr std::uint32_t MaxChunkBytes = 8u << 20;
// An interlaced picture is only whole after its last pass, so it is held
// whole while it is read, at most this many bytes of decoded rows.
inline constexpr std::uint64_t MaxWholePictureBytes = 256u << 20;

struct PngReadResult {
  PngStatus status = PngStatus::Read;
  std::string detail;
  std::uint32_t width = 0, height = 0;
  std::uint32_t chunkLength = 0;                           // ChunkTooLarge
  std::uint32_t x = 0, y = 0, index = 0, paletteSize = 0;  // BadIndex
};

PngReadResult ReadPng(std::FILE* in, const PngRowSink& sink);

// The message for a result that is not Read (Refused has the sink's own;
// BadIndex is said by the caller, who knows where the pixel lies).
std::string PngFailureText(const PngReadResult& result);
