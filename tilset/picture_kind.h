#pragma once
// Telling a picture from a tile set by its first bytes. A set has no
// header, so any bytes may start one, but the common picture formats begin
// with a signature no set plausibly does: a picture named where a set
// belongs is almost always two arguments given the wrong way round.

#include <cstdint>
#include <span>
#include <string>

// "PNG", "JPEG", "GIF", "BMP", "TIFF" or "WebP" when the file that starts
// with `head` (its first bytes, up to all of them) and is `fileSize` bytes
// long is such a picture; "" otherwise.
std::string PictureKind(std::span<const std::uint8_t> head, std::int64_t fileSize);

// Whether a file of that size starting with `head` is a tile set as the
// editor writes them: whole records, at least one, at most 42, and no
// picture. An empty file counts as one (it holds nothing to lose).
bool LooksLikeTileSet(std::span<const std::uint8_t> head, std::int64_t fileSize);
