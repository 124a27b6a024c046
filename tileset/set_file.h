#pragma once
// The editor's side of the tile set file: reading a set and writing records
// through the DOS services, and the two places where records meet the
// screen. The rules of the file itself (records, packing, the author line,
// how writes are put back when they fail) are shared with tilset in
// setformat/.
//
// The file operations return 0 or a DOS error code, which the commands show.
//
// Other programs (a second editor, tilset) may write the same set. Every
// read takes the set's shared lock and every read-modify-write its
// exclusive one, held from the reading of what is to be kept to the last
// byte written and never while a dialog waits for the user; a lock not had
// within a few seconds is reported (dos::ErrInUse) and nothing changes.
// Writes in place keep a journal beside the set until the new records are
// on the disk, and whoever opens the set next puts a crash's journal right.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/dos/dos.h"
#include "setformat/author_line.h"
#include "setformat/record_write.h"
#include "setformat/tile_record.h"
#include "tileset/tileset_state.h"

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
  SetVersion version;  // of the bytes read, to tell a later change by another program
};

// First open: the tile count from the file's size. Second open: one read of
// up to 33,600 bytes. Reads ignore close errors, which cannot spoil what
// was read.
int MeasureSetFile(std::string_view name, int& tileCount);
int ReadSetBlock(std::string_view name, int tileCount, SetFileImage& image);

// Opens a set for a read-modify-write: for reading and writing, locked
// alone, and a journal that a crash left beside it acted on.
int OpenSetForUpdate(std::string_view name, dos::File& file);
// The same for a set opened before a dialog: the lock is taken now. When
// another program replaced the set meanwhile, `file` holds the new one.
int LockSetForUpdate(dos::File& file);
// What an open set holds now, read as a panel reads it.
int ReadSetImage(dos::File& file, SetFileImage& image);

// Writes one record of a set opened and locked for update at tile k
// (1..42); a tile past the end of the file extends it. It is on the disk
// before this returns. A write that fails is put back (the bytes it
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
