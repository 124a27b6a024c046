// Fuzzing tilset's PNG-to-tiles path: any file, read as a sheet in a few
// layouts (with and without --nearest) and as a single tile, must be read
// or refused with a reason, never crash, and a sheet that is read must
// write out and read back as the same tiles.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tilset/sheet.h"

namespace {

SheetReading ReadFromMemory(const std::uint8_t* data, std::size_t size, const SheetReadOptions& options) {
  std::FILE* in = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
  if (!in) return {};
  SheetReading reading = ReadSheet(in, options);
  std::fclose(in);
  return reading;
}

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;  // fmemopen wants a buffer
  const SheetReadOptions layouts[] = {
      {SheetLayout{}, MaxTiles, false},
      {SheetLayout{5, 2, 3}, MaxTiles, true},
      {SheetLayout{1, 1, 0}, 1, true},
  };
  for (const SheetReadOptions& options : layouts) {
    const SheetReading reading = ReadFromMemory(data, size, options);
    Check(reading.ok || !reading.reason.empty());  // a refusal always says why
    if (!reading.ok) continue;
    Check(!reading.tiles.empty() && static_cast<int>(reading.tiles.size()) <= options.maxTiles);
    Check(options.nearest || reading.changedPixels == 0);

    // What was read writes out and reads back unchanged.
    std::vector<std::uint8_t> png;
    std::string reason;
    Check(MakeSheetPng(reading.tiles, options.layout, png, reason));
    const SheetReading again =
        ReadFromMemory(png.data(), png.size(), SheetReadOptions{options.layout, options.maxTiles, false});
    Check(again.ok && again.tiles == reading.tiles && again.ignoredCells.empty());
  }
  return 0;
}
