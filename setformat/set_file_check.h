#pragma once
// Whether a file can be a tile set at all. Any bytes are valid pixels, so
// the test is what a set can never be: too short to hold one tile, a
// picture (the usual slip of giving a PNG or PCX where a set belongs), or
// plain text. tilset refuses such a set before it exports from it, and the
// web page before it takes an upload.

#include <cstdint>
#include <span>
#include <string>

// The first bytes a check looks at: a whole set's worth.
inline constexpr std::size_t SetCheckBytes = 33600;

// Why a file of `size` bytes that starts with `head` (its first
// SetCheckBytes bytes, or all of a shorter file) cannot be a tile set, in
// words that follow the file's name ("holds no whole tile (492 bytes)");
// empty when it can be one.
std::string SetFileProblem(std::span<const std::uint8_t> head, std::int64_t size);
