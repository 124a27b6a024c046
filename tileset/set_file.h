#pragma once
// The tile set file. It has no header, no count and no trailer: a plain run
// of 800-byte records, tile k at byte 800 * (k - 1), at most 42 of them.
// A record is one 40x40 tile packed two pixels to the byte, 20 bytes per row,
// top row first, the left pixel of each pair in the high nibble. The author
// line lives in the first 21 bytes of the file, the same bytes that hold
// tile 1's top row and the first two pixels of its second row.
//
// The pure rules come first; the file operations below them go through the
// DOS services and return 0 or a DOS error code, which the commands show.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos.h"

inline constexpr int TileRecordSize = 800;
inline constexpr int MaxTiles = 42;
inline constexpr int FullSetSize = TileRecordSize * MaxTiles;  // 33,600
inline constexpr int AuthorFieldSize = 21;
inline constexpr int TileRowBytes = 20;

using TileRecord = std::array<std::uint8_t, TileRecordSize>;

// ".TIL" is added to a name with no "." anywhere in it.
std::string AppendSetExtension(std::string_view name);

// Whole records in a file of that size, at most 42.
int TileCountForSize(std::int64_t fileSize);

// The author text held in a 21-byte field: its leading bytes in 32..126.
std::string DecodeAuthorLine(const std::uint8_t* field);
// The text's characters (at most 21) followed by zero bytes up to byte 20.
void EncodeAuthorLine(std::string_view text, std::uint8_t* field);

// Packing between a record and 40 rows of one colour index per byte, rows
// `stride` bytes apart.
TileRecord PackTile(const std::uint8_t* pixels, std::ptrdiff_t stride);
void UnpackTile(const std::uint8_t* record, std::uint8_t* pixels, std::ptrdiff_t stride);

// Packs the 40x40 pixels of display page 0 whose top-left is (x, y).
TileRecord PackTileFromScreen(int x, int y);
// Draws record `index` (0-based) of `block` 1:1 on display page 0 with its
// top-left pixel at (x, y).
void DrawTileThumbnail(int x, int y, int index, const std::uint8_t* block);

// --- the file ---------------------------------------------------------------

// What the reader takes from a set file: up to 33,600 bytes, the author
// field copied aside and zeroed in the block (tile 1's first 42 pixels are
// therefore always drawn in colour 0).
struct SetFileImage {
  int tileCount = 0;
  std::vector<std::uint8_t> block;  // FullSetSize bytes
  std::array<std::uint8_t, AuthorFieldSize> authorField{};
};

// First open: the tile count from the file's size. Second open: one read of
// up to 33,600 bytes. Reads ignore close errors, which cannot spoil what
// was read.
int MeasureSetFile(std::string_view name, int& tileCount);
int ReadSetBlock(std::string_view name, int tileCount, SetFileImage& image);

// Positions an open set at tile k (1..42) and writes one record there;
// a tile past the end of the file extends it.
int WriteTileRecord(dos::File& file, int tile, const TileRecord& record);

// Reads tile k into `record` if the file holds all of it; `whole` says so.
// A file too short for the record is no error.
int ReadTileRecord(std::string_view name, int tile, TileRecord& record, bool& whole);

// Writes two records of a set in one opening: the higher tile first (the
// write that may extend the file, and so the one that can run out of room),
// then the lower. If the lower write fails after the higher went in, the
// higher record's old bytes are put back when the file had them, so a
// failed swap loses no tile.
int WriteTwoTileRecords(dos::File& file, int first, const TileRecord& firstRecord, int second,
                        const TileRecord& secondRecord);
