#include "tilset/commands.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "hostfile/files.h"
#include "hostfile/terminal_text.h"
#include "setformat/author_line.h"
#include "setformat/set_file_check.h"
#include "tilset/files.h"
#include "tilset/output_checks.h"
#include "tilset/sheet.h"

namespace {

// File names may hold anything, an escape sequence too: shown escaped.
int Fail(int status, const std::string& file, const std::string& reason) {
  std::fprintf(stderr, "tilset: %s: %s\n", hostfile::ForTerminal(file).c_str(), hostfile::ForTerminal(reason).c_str());
  return status;
}

void Warn(const std::string& file, const std::string& text) {
  std::fprintf(stderr, "tilset: %s: warning: %s\n", hostfile::ForTerminal(file).c_str(),
               hostfile::ForTerminal(text).c_str());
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

// A file name as a shell takes it back: quoted when it holds anything but
// letters, digits and a few safe marks.
std::string ShellWord(const std::string& word) {
  bool plain = !word.empty();
  for (const char c : word)
    if (!std::isalnum(static_cast<unsigned char>(c)) && !std::strchr("._/+-=,:@%", c)) plain = false;
  if (plain) return word;
  std::string quoted = "'";
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The options of `request` that the command it probably meant needs too.
std::string CarriedOptions(const TilsetRequest& request, bool layout) {
  const SheetLayout defaults;
  std::string options;
  if (layout && request.layout.columns != defaults.columns)
    options += " --columns " + std::to_string(request.layout.columns);
  if (request.layout.scale != defaults.scale) options += " --scale " + std::to_string(request.layout.scale);
  if (layout && request.layout.gap != defaults.gap) options += " --gap " + std::to_string(request.layout.gap);
  if (request.nearest) options += " --nearest";
  return options;
}

// What a user who names a picture where the set belongs almost always
// meant: the same two files the other way round.
std::string MeantCommand(const TilsetRequest& request) {
  const std::string set = ShellWord(request.pngPath), picture = ShellWord(request.setPath);
  const std::string tile = std::to_string(request.tile);
  switch (request.command) {
    case TilsetCommand::Export: return "tilset import " + picture + " " + set + CarriedOptions(request, true);
    case TilsetCommand::Get:
    case TilsetCommand::Put: return "tilset put " + set + " " + tile + " " + picture + CarriedOptions(request, false);
    default: return {};
  }
}

// Refuses a set that is a picture, naming the command probably meant.
int RefusePicture(const TilsetRequest& request, const SetContents& set) {
  const std::string kind = PictureKind(set.bytes, set.size);
  if (kind.empty()) return ExitDone;
  std::string reason = "a " + kind + " picture, not a tile set";
  const std::string meant = MeantCommand(request);
  if (kind == "PNG" && !meant.empty()) reason += "; did you mean '" + meant + "'?";
  return Fail(ExitBadInput, request.setPath, reason);
}

// The set a command reads, refused when it is a picture.
int LoadInputSet(const TilsetRequest& request, SetContents& set) {
  std::string reason;
  if (!LoadSet(request.setPath, set, reason)) return Fail(ExitBadInput, request.setPath, reason);
  return RefusePicture(request, set);
}

// The output of a command that reads `input`, refused when it is the same
// file.
int RefuseSameFile(const std::string& input, const std::string& output) {
  if (input == "-" || output == "-" || !SameFile(input, output)) return ExitDone;
  return Fail(ExitUsage, output, "is the input file as well; name another file to write");
}

// A whole file about to be replaced: refused when read-only or of another
// kind (without --force), and a picture is never written to a terminal.
int CheckReplace(const std::string& path, OutputKind kind, bool force) {
  std::string reason;
  if (path == "-") {
    if (kind == OutputKind::Png && StandardOutputIsTerminal())
      return Fail(ExitUsage, "standard output",
                  "is a terminal; a PNG picture is not written to one (redirect it to a file or a pipe)");
    return ExitDone;
  }
  if (!MayReplace(path, kind, force, reason)) return Fail(ExitWriteFailed, path, reason);
  return ExitDone;
}

// A set whose tiles are to be used: also no file that can never be a tile
// set (too short for a tile, text, a PCX picture), by the check the web
// page makes of an upload.
int LoadSetToUse(const TilsetRequest& request, SetContents& set) {
  if (const int status = LoadInputSet(request, set); status != ExitDone) return status;
  if (const std::string problem = SetFileProblem(set.bytes, set.size); !problem.empty())
    return Fail(ExitBadInput, request.setPath, problem);
  return ExitDone;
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
  if (options.nearest) {
    std::string text = CountOf(reading.changedPixels, "pixel", "pixels") + " changed to the nearest tile colour";
    if (options.layout.scale > 1) {
      const std::string block = std::to_string(options.layout.scale);
      text += "; " + std::to_string(reading.nonUniformBlocks) + " of the " + std::to_string(reading.blocks) + " " +
              block + "x" + block + " blocks " + (reading.nonUniformBlocks == 1 ? "was" : "were") +
              " not of one colour and took the tile colour nearest to their centre";
    }
    std::fprintf(stderr, "tilset: %s: %s\n", InputName(path).c_str(), text.c_str());
  }
  return true;
}

}  // namespace

int RunInfo(const TilsetRequest& request) {
  SetContents set;
  if (const int status = LoadInputSet(request, set); status != ExitDone) return status;
  const int tiles = static_cast<int>(set.tiles.size());
  std::printf("file: %s\nsize: %lld bytes\ntiles: %d\n", hostfile::ForTerminal(request.setPath).c_str(),
              static_cast<long long>(set.size), tiles);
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
  if (const int status = LoadSetToUse(request, set); status != ExitDone) return status;
  if (const int status = RefuseSameFile(request.setPath, request.pngPath); status != ExitDone) return status;
  if (const int status = CheckReplace(request.pngPath, OutputKind::Png, request.force); status != ExitDone)
    return status;
  // What the editor ignores is left out of the sheet, but not silently.
  if (set.size < FullSetSize && set.size % TileRecordSize != 0)
    Warn(request.setPath,
         "the last " + CountOf(set.size % TileRecordSize, "byte is", "bytes are") + " part of a record and left out");
  if (set.size > FullSetSize)
    Warn(request.setPath, "the " + CountOf(set.size - FullSetSize, "byte", "bytes") + " after tile " +
                              std::to_string(MaxTiles) + " are left out");
  return WriteSheet(request.pngPath, set.tiles, request.layout);
}

int RunGet(const TilsetRequest& request) {
  SetContents set;
  if (const int status = LoadSetToUse(request, set); status != ExitDone) return status;
  if (request.tile > static_cast<int>(set.tiles.size()))
    return Fail(ExitBadInput, request.setPath,
                "holds " + CountOf(static_cast<std::int64_t>(set.tiles.size()), "tile", "tiles") +
                    "; there is no tile " + std::to_string(request.tile));
  if (const int status = RefuseSameFile(request.setPath, request.pngPath); status != ExitDone) return status;
  if (const int status = CheckReplace(request.pngPath, OutputKind::Png, request.force); status != ExitDone)
    return status;
  SheetLayout single;
  single.columns = 1;
  single.scale = request.layout.scale;
  return WriteSheet(request.pngPath, std::span(&set.tiles[request.tile - 1], 1), single);
}

int RunImport(const TilsetRequest& request) {
  if (const int status = RefuseSameFile(request.pngPath, request.setPath); status != ExitDone) return status;
  if (const int status = CheckReplace(request.setPath, OutputKind::TileSet, request.force); status != ExitDone)
    return status;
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
  // put makes a set that does not exist yet; one that does is read first.
  SetContents set;
  std::string reason;
  if (LoadSet(request.setPath, set, reason)) {
    if (const int status = RefusePicture(request, set); status != ExitDone) return status;
  } else if (reason == hostfile::Describe(hostfile::InUse)) {
    // Another program's lock was waited for already; not a second time.
    return Fail(ExitWriteFailed, request.setPath, reason + "; the file is as it was");
  }
  if (const int status = RefuseSameFile(request.pngPath, request.setPath); status != ExitDone) return status;
  if (!MayRewrite(request.setPath, reason)) return Fail(ExitWriteFailed, request.setPath, reason);
  SheetLayout single;
  single.columns = 1;
  single.scale = request.layout.scale;
  SheetReading reading;
  int status = ExitDone;
  if (!ReadPicture(request.pngPath, SheetReadOptions{single, 1, request.nearest}, reading, status)) return status;
  std::string warning;
  if (!PutTileRecord(request.setPath, request.tile, reading.tiles.front(), reason, warning))
    return Fail(ExitWriteFailed, request.setPath, reason);
  if (!warning.empty()) Warn(request.setPath, warning);
  return ExitDone;
}
