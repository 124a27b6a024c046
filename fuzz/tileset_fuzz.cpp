// Fuzzing the editor's tile set reader: any file, read as the editor reads
// a set (two opens, one read), gives at most 42 tiles and an author line of
// printable characters; its records drawn as the panel's thumbnails pack
// back to the same bytes; and a record written into it that fails part-way
// is put back byte for byte by the shared record-writing rules. The check
// of what can never be a set (tilset's, and the web page's for uploads)
// passes only files the reader finds a tile in.

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "setformat/author_line.h"
#include "setformat/record_write.h"
#include "setformat/set_file_check.h"
#include "setformat/tile_record.h"
#include "tests/support/memory_set_file.h"
#include "tileset/panel_geometry.h"
#include "tileset/set_file.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// Each input is a set file in a folder of its own, named so that the DOS
// services take it as it is, and gone again when the input is done (libFuzzer
// ends without running destructors of what lives longer). The current
// directory stays: libFuzzer reads its corpus folders by the names it was
// given.
struct ScratchSet {
  std::filesystem::path folder;
  std::string name;
  ScratchSet(const std::uint8_t* data, std::size_t size) {
    char folderName[] = "/tmp/TSFXXXXXX";
    Check(mkdtemp(folderName) != nullptr);
    folder = folderName;
    name = (folder / "SET.TIL").string();
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Check(static_cast<bool>(out));
  }
  ~ScratchSet() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  ScratchSet(const ScratchSet&) = delete;
  ScratchSet& operator=(const ScratchSet&) = delete;
};

void CheckFailedWritesArePutBack(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return;
  testsupport::MemorySetFile file;
  file.bytes.assign(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, FullSetSize + 500));
  file.budget = data[1] * 13;
  const std::string original = file.bytes;
  TileRecord record;
  record.fill(data[0]);
  const int first = data[0] % MaxTiles + 1, second = data[1] % MaxTiles + 1;
  const RecordWriteOutcome outcome =
      WriteTileRecords(testsupport::AccessTo(file, false), SwapRecordWrites(first, record, second, record));
  Check(outcome.restoreError == 0);
  if (outcome.error != 0) Check(file.bytes == original);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SetFileImage image;
  {
    const ScratchSet set(data, size);
    int count = -1;
    Check(MeasureSetFile(set.name, count) == 0);
    Check(count == TileCountForSize(static_cast<std::int64_t>(size)));
    Check(ReadSetBlock(set.name, count, image) == 0);
    Check(image.tileCount == count && image.block.size() == static_cast<std::size_t>(FullSetSize));
  }

  const std::string author = DecodeAuthorLine(image.authorField.data());
  Check(author.size() <= static_cast<std::size_t>(AuthorFieldSize));
  for (char c : author) Check(c >= 32 && c <= 126);
  const std::string shown = AuthorLineShown(author);
  Check(author.empty() == shown.empty());
  AuthorField encoded{};
  EncodeAuthorLine(author, encoded.data());
  Check(DecodeAuthorLine(encoded.data()) == author);

  for (int i = 0; i < image.tileCount; ++i) {
    const std::uint8_t* record = image.block.data() + static_cast<std::ptrdiff_t>(i) * TileRecordSize;
    // Through the panel: drawn into its slot and packed back from the page.
    DrawTileThumbnail(SlotLeft(i), SlotTop(i), i, image.block.data());
    const TileRecord fromScreen = PackTileFromScreen(SlotLeft(i), SlotTop(i));
    Check(std::equal(fromScreen.begin(), fromScreen.end(), record));
    // And unpacked and packed again in memory.
    std::uint8_t pixels[TilePixels];
    UnpackTile(record, pixels, TileSide);
    Check(PackTile(pixels, TileSide) == fromScreen);
  }
  // Tile 1's author bytes never reach the panel.
  if (image.tileCount >= 1)
    Check(std::all_of(image.block.begin(), image.block.begin() + AuthorFieldSize, [](auto b) { return b == 0; }));

  const std::string problem =
      SetFileProblem(std::span(data, std::min(size, SetCheckBytes)), static_cast<std::int64_t>(size));
  Check(!problem.empty() || image.tileCount > 0);

  CheckFailedWritesArePutBack(data, size);
  return 0;
}
