#include "tilset/commands.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "setformat/author_line.h"
#include "setformat/set_file_check.h"
#include "tilset/files.h"
#include "tilset/sheet.h"

namespace {

int Fail(int status, const std::string& file, const std::string& reason) {
  std::fprintf(stderr, "tilset: %s: %s\n", file.c_str(), reason.c_str());
  return status;
}

void Warn(const std::string& file, const std::string& text) {
  std::fprintf(stderr, "tilset: %s: warning: %s\n", file.c_str(), text.c_str());
}

std::string InputName(const std::string& path) { return path == "-" ? "standard input" : path; }
std::string OutputName(const std::string& path) { return path == "-" ? "standard output" : path; }

// The set's whole records, raw: tile 1 keeps its author bytes as pixels.
struct SetContents {
  std::int64_t size = 0;
  std::vector<TileRecord> tiles;
  std::vector<std::uint8_t> bytes;
};

bool LoadSet(const std::string& path, SetContents& set, std::string& reason) {
  if (!ReadSetFile(path, set.size, set.bytes, reason)) return false;
  const int count = TileCountForSize(static_cast<std::int64_t>(set.bytes.size()));
  set.tiles.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    std::copy_n(set.bytes.begin() + TileRecordOffset(i + 1), TileRecordSize, set.tiles[i].begin());
  return true;
}

// A set whose tiles are to be used: it must be a tile set at all (the
// check the web page makes of an upload), not a picture or text given by
// mistake.
bool LoadSetToUse(const std::string& path, SetContents& set, std::string& reason) {
  if (!LoadSet(path, set, reason)) return false;
  reason = SetFileProblem(set.bytes, set.size);
  return reason.empty();
}

int WritePng(const std::string& path, const std::vector<std::uint8_t>& png) {
  std::string reason;
  if (path == "-" ? WriteStandardOutput(png, reason) : ReplaceFile(path, png, reason)) return ExitDone;
  return Fail(ExitWriteFailed, OutputName(path), "cannot write: " + reason);
}

int WriteSheet(const std::string& path, std::span<const TileRecord> tiles, const SheetLayout& layout) {
  const std::int64_t pixels = SheetWidth(layout) * SheetHeight(layout, RowsFor(layout, static_cast<int>(tiles.size())));
  if (pixels > MaxSheetPixels)
    return Fail(ExitUsage, OutputName(path),
                "the picture would have " + std::to_string(pixels) +
                    " pixels, over the 100 megapixels tilset reads back; use a smaller --scale or --gap");
  std::vector<std::uint8_t> png;
  std::string reason;
  if (!MakeSheetPng(tiles, layout, png, reason)) return Fail(ExitWriteFailed, OutputName(path), reason);
  return WritePng(path, png);
}

// Reads a sheet (or one tile) and reports what --nearest changed and which
// cells were left out.
bool ReadPicture(const std::string& path, const SheetReadOptions& options, SheetReading& reading, int& status) {
  InputFile input;
  std::string reason;
  if (!OpenInput(path, input, reason)) {
    status = Fail(ExitBadInput, InputName(path), reason);
    return false;
  }
  reading = ReadSheet(input.file, options);
  if (!reading.ok) {
    status = Fail(ExitBadInput, InputName(path), reading.reason);
    return false;
  }
  if (!reading.ignoredCells.empty()) Warn(InputName(path), reading.ignoredCells);
  if (options.nearest)
    std::fprintf(stderr, "tilset: %s: %lld pixels changed to the nearest tile colour\n", InputName(path).c_str(),
                 static_cast<long long>(reading.changedPixels));
  return true;
}

}  // namespace

int RunInfo(const TilsetRequest& request) {
  SetContents set;
  std::string reason;
  if (!LoadSet(request.setPath, set, reason)) return Fail(ExitBadInput, request.setPath, reason);
  const int tiles = static_cast<int>(set.tiles.size());
  std::printf("file: %s\nsize: %lld bytes\ntiles: %d\n", request.setPath.c_str(), static_cast<long long>(set.size),
              tiles);
  if (set.size < FullSetSize && set.size % TileRecordSize != 0)
    std::printf("partial record: %lld bytes (ignored)\n", static_cast<long long>(set.size % TileRecordSize));
  if (set.size > FullSetSize)
    std::printf("after tile %d: %lld bytes (ignored)\n", MaxTiles, static_cast<long long>(set.size - FullSetSize));
  const AuthorField field = TakeAuthorField(set.bytes.data(), tiles);
  const std::string shown = AuthorLineShown(DecodeAuthorLine(field.data()));
  std::printf("author line: %s\n", shown.empty() ? "none" : shown.c_str());
  if (set.size % TileRecordSize != 0) Warn(request.setPath, "the size is not a multiple of 800 bytes");
  if (std::fflush(stdout) != 0) return Fail(ExitWriteFailed, "standard output", "cannot write");
  return ExitDone;
}

int RunExport(const TilsetRequest& request) {
  SetContents set;
  std::string reason;
  if (!LoadSetToUse(request.setPath, set, reason)) return Fail(ExitBadInput, request.setPath, reason);
  return WriteSheet(request.pngPath, set.tiles, request.layout);
}

int RunGet(const TilsetRequest& request) {
  SetContents set;
  std::string reason;
  if (!LoadSetToUse(request.setPath, set, reason)) return Fail(ExitBadInput, request.setPath, reason);
  if (request.tile > static_cast<int>(set.tiles.size()))
    return Fail(ExitBadInput, request.setPath,
                "holds " + std::to_string(set.tiles.size()) + (set.tiles.size() == 1 ? " tile" : " tiles") +
                    "; there is no tile " + std::to_string(request.tile));
  SheetLayout single;
  single.columns = 1;
  single.scale = request.layout.scale;
  return WriteSheet(request.pngPath, std::span(&set.tiles[request.tile - 1], 1), single);
}

int RunImport(const TilsetRequest& request) {
  SheetReading reading;
  int status = ExitDone;
  if (!ReadPicture(request.pngPath, SheetReadOptions{request.layout, MaxTiles, request.nearest}, reading, status))
    return status;
  std::vector<std::uint8_t> bytes;
  for (const TileRecord& tile : reading.tiles) bytes.insert(bytes.end(), tile.begin(), tile.end());
  std::string reason;
  if (!ReplaceFile(request.setPath, bytes, reason))
    return Fail(ExitWriteFailed, request.setPath, "cannot write: " + reason + "; the set is as it was");
  return ExitDone;
}

int RunPut(const TilsetRequest& request) {
  SheetLayout single;
  single.columns = 1;
  single.scale = request.layout.scale;
  SheetReading reading;
  int status = ExitDone;
  if (!ReadPicture(request.pngPath, SheetReadOptions{single, 1, request.nearest}, reading, status)) return status;
  std::string reason;
  if (!PutTileRecord(request.setPath, request.tile, reading.tiles.front(), reason))
    return Fail(ExitWriteFailed, request.setPath, reason);
  return ExitDone;
}
