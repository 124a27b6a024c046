// Fuzzing the editor's tile set reader: any file, read as the editor reads
// a set (two opens, one read), gives at most 42 tiles and an author line of
// printable characters; its records drawn as the panel's thumbnails pack
// back to the same bytes; and a record written into it that fails part-way
// is put back byte for byte by the shared record-writing rules.

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "setformat/author_line.h"
#include "setformat/record_write.h"
#include "setformat/tile_record.h"
#include "tileset/panel_geometry.h"
#include "tileset/set_file.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// The set file lives in a folder of its own, made once, named so that the
// DOS services take it as it is. The current directory stays: libFuzzer
// reads its corpus folders by the names it was given.
struct ScratchFolder {
  std::filesystem::path folder;
  ScratchFolder() {
    char name[] = "/tmp/TSFXXXXXX";
    Check(mkdtemp(name) != nullptr);
    folder = name;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

const std::string& SetFileName() {
  static const ScratchFolder scratch;
  static const std::string name = (scratch.folder / "SET.TIL").string();
  return name;
}

// A file in memory whose writes stop after `budget` bytes, once.
struct MemoryFile {
  std::vector<std::uint8_t> bytes;
  long budget = 0;
};

MemoryFile& Of(void* context) { return *static_cast<MemoryFile*>(context); }

int Size(void* context, std::int64_t& size) {
  size = static_cast<std::int64_t>(Of(context).bytes.size());
  return 0;
}

int ReadAt(void* context, std::int64_t offset, std::uint8_t* buffer, std::size_t count, std::size_t& bytesRead) {
  const auto& bytes = Of(context).bytes;
  bytesRead = static_cast<std::size_t>(offset) < bytes.size()
                  ? std::min(count, bytes.size() - static_cast<std::size_t>(offset))
                  : 0;
  std::copy_n(bytes.begin() + offset, bytesRead, buffer);
  return 0;
}

int WriteAt(void* context, std::int64_t offset, const std::uint8_t* data, std::size_t count,
            std::size_t& bytesWritten) {
  MemoryFile& file = Of(context);
  bytesWritten = file.budget < 0 ? count : std::min<std::size_t>(count, static_cast<std::size_t>(file.budget));
  if (file.bytes.size() < offset + bytesWritten) file.bytes.resize(offset + bytesWritten, 0);
  std::copy_n(data, bytesWritten, file.bytes.begin() + offset);
  if (bytesWritten == count) {
    if (file.budget >= 0) file.budget -= static_cast<long>(count);
    return 0;
  }
  file.budget = -1;
  return 1;
}

int Truncate(void* context, std::int64_t size) {
  Of(context).bytes.resize(static_cast<std::size_t>(size));
  return 0;
}

void CheckFailedWritesArePutBack(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return;
  MemoryFile file{std::vector<std::uint8_t>(data, data + std::min<std::size_t>(size, FullSetSize + 500)),
                  data[1] * 13};
  const std::vector<std::uint8_t> original = file.bytes;
  RecordFileAccess access;
  access.context = &file;
  access.size = &Size;
  access.readAt = &ReadAt;
  access.writeAt = &WriteAt;
  access.truncate = &Truncate;
  TileRecord record;
  record.fill(data[0]);
  const int first = data[0] % MaxTiles + 1, second = data[1] % MaxTiles + 1;
  const auto writes = SwapRecordWrites(first, record, second, record);
  const RecordWriteOutcome outcome = WriteTileRecords(access, writes);
  Check(outcome.restoreError == 0);
  if (outcome.error != 0) Check(file.bytes == original);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(SetFileName(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  int count = -1;
  Check(MeasureSetFile(SetFileName(), count) == 0);
  Check(count == TileCountForSize(static_cast<std::int64_t>(size)));
  SetFileImage image;
  Check(ReadSetBlock(SetFileName(), count, image) == 0);
  Check(image.tileCount == count && image.block.size() == static_cast<std::size_t>(FullSetSize));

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

  CheckFailedWritesArePutBack(data, size);
  return 0;
}
