#pragma once
// The editor's side of the tile set file: reading a set and writing records
// through the DOS services, and the two places where records meet the
// screen. The rules of the file itself (records, packing, the author line,
// how writes are put back when they fail) are shared with tilset in
// setformat/.
//
// The file operations return 0 or a DOS error code, which the commands show.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/dos/dos.h"
#include "setformat/author_line.h"
#include "setformat/record_write.h"
#include "setformat/tile_record.h"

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
  AuthorField authorField{};
};

// First open: the tile count from the file's size. Second open: one read of
// up to 33,600 bytes. Reads ignore close errors, which cannot spoil what
// was read.
int MeasureSetFile(std::string_view name, int& tileCount);
int ReadSetBlock(std::string_view name, int tileCount, SetFileImage& image);

// Writes one record of an open set at tile k (1..42); a tile past the end
// of the file extends it. A write that fails is put back (the bytes it
// replaced, the file's old size); `restoreFailed`, when given, says whether
// putting it back failed too.
int WriteTileRecord(dos::File& file, int tile, const TileRecord& record, bool* restoreFailed = nullptr);

// Reads tile k into `record` if the file holds all of it; `whole` says so.
// A file too short for the record is no error.
int ReadTileRecord(std::string_view name, int tile, TileRecord& record, bool& whole);

// Writes the two records of a swap in one opening (the order and the
// putting back as setformat's swap rules say), so a failed swap loses no
// tile.
int WriteTwoTileRecords(dos::File& file, int first, const TileRecord& firstRecord, int second,
                        const TileRecord& secondRecord, bool* restoreFailed = nullptr);
