#pragma once
// Reading a PNG picture row by row, whatever its colour type, into RGBA,
// with libpng's limits set so that no file can make it misbehave: pictures
// over 100 megapixels, interlaced ones, truncated or damaged files and
// files that are not PNG at all are refused before or while they are read.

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
  ReadError,  // the input failed (detail: the system's reason)
  Damaged,    // libpng refused it (detail: its reason)
  TooLarge,   // over 100 megapixels, or a side over libpng's user limit
  Interlaced,
  Refused,  // the sink said no
};

struct PngReadResult {
  PngStatus status = PngStatus::Read;
  std::string detail;
  std::uint32_t width = 0, height = 0;
};

PngReadResult ReadPng(std::FILE* in, const PngRowSink& sink);

// The message for a result that is not Read (Refused has the sink's own).
std::string PngFailureText(const PngReadResult& result);
