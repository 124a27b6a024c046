#pragma once
// The tile set file. It has no header, no count and no trailer: a plain run
// of 800-byte records, tile k at byte 800 * (k - 1), at most 42 of them.
// A record is one 40x40 tile packed two pixels to the byte, 20 bytes per row,
// top row first, the left pixel of each pair in the high nibble.
//
// These are the rules both the editor and tilset follow; nothing here
// touches a file or a screen.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

inline constexpr int TileSide = 40;
inline constexpr int TilePixels = TileSide * TileSide;
inline constexpr int TileRecordSize = 800;
inline constexpr int MaxTiles = 42;
inline constexpr int FullSetSize = TileRecordSize * MaxTiles;  // 33,600
inline constexpr int TileRowBytes = 20;
// The editor's panel, and every sheet tilset writes by default, shows the
// tiles seven to a row.
inline constexpr int TilesPerPanelRow = 7;

using TileRecord = std::array<std::uint8_t, TileRecordSize>;

// ".TIL" is added to a name with no "." anywhere in it.
std::string AppendSetExtension(std::string_view name);

// Whole records in a file of that size, at most 42. A trailing part record
// and everything past byte 33,600 are not tiles.
int TileCountForSize(std::int64_t fileSize);

// Where tile k (1..42) starts. Writers keep to this grid even in a file
// whose size is no multiple of 800, and a tile past the end of the file
// extends it, the gap reading as zero bytes.
constexpr std::int64_t TileRecordOffset(int tile) { return static_cast<std::int64_t>(tile - 1) * TileRecordSize; }

// Packing between a record and 40 rows of one colour index per byte, rows
// `stride` bytes apart. Only the low nibble of each pixel is kept.
TileRecord PackTile(const std::uint8_t* pixels, std::ptrdiff_t stride);
void UnpackTile(const std::uint8_t* record, std::uint8_t* pixels, std::ptrdiff_t stride);

// A 64-bit checksum (FNV-1a) of set bytes: two versions of a set that
// differ anywhere are told apart, whatever the change.
std::uint64_t SetBytesChecksum(std::span<const std::uint8_t> bytes);
