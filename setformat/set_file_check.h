#pragma once
// Whether a file can be a tile set at all. A set has no header, so any
// bytes are valid pixels; the test is what a set can never be: too short to
// hold one tile, a picture (the usual slip of naming a picture where a set
// belongs), or plain text. tilset refuses such a set before it takes tiles
// from it, and the web page before it takes an upload.

#include <cstdint>
#include <span>
#include <string>

// The first bytes a check looks at: a whole set's worth.
inline constexpr std::size_t SetCheckBytes = 33600;

// "PNG", "JPEG", "GIF", "BMP", "TIFF" or "WebP" when the file that starts
// with `head` (its first bytes, up to all of them) and is `fileSize` bytes
// long is such a picture; "" otherwise. The common picture formats begin
// with a signature no set plausibly does.
std::string PictureKind(std::span<const std::uint8_t> head, std::int64_t fileSize);

// Whether `head` starts as a PCX picture does: mark, version, encoding.
bool IsPcx(std::span<const std::uint8_t> head);

// Why a file of `size` bytes that starts with `head` (its first
// SetCheckBytes bytes, or all of a shorter file) cannot be a tile set, in
// words that follow the file's name ("holds no whole tile (492 bytes)");
// empty when it can be one.
std::string SetFileProblem(std::span<const std::uint8_t> head, std::int64_t size);
