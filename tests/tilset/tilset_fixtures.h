#pragma once
// Runs of the tilset binary, the other programs the tests take PNG files
// from (ImageMagick, Pillow, netpbm), and the sheet geometry stated
// independently of tilset's own code.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/tileset_fixtures.h"

namespace tilsetfixture {

using namespace tilesetfixture;
using testsupport::RunOptions;
using testsupport::RunProgram;
using testsupport::RunResult;

inline RunResult Tilset(const std::vector<std::string>& arguments, const TempDir& dir, const std::string& input = "") {
  RunOptions options;
  options.workingDirectory = dir.path();
  options.standardInput = input;
  return RunProgram(TILSET_BINARY, arguments, options);
}

// ImageMagick's own convert (not whatever else is called so on PATH).
inline RunResult Convert(const std::vector<std::string>& arguments, const TempDir& dir) {
  RunOptions options;
  options.workingDirectory = dir.path();
  return RunProgram("/usr/bin/convert-im6.q16", arguments, options);
}

// Debian's Python 3, which has Pillow (python3-pil).
inline RunResult Python(const std::string& program, const std::vector<std::string>& arguments, const TempDir& dir) {
  std::vector<std::string> all = {"-c", program};
  all.insert(all.end(), arguments.begin(), arguments.end());
  RunOptions options;
  options.workingDirectory = dir.path();
  return RunProgram("/usr/bin/python3", all, options);
}

// The window's colours for indices 0..15: the editor's palette registers
// (0 1 16 3 4 5 20 7 56 57 2 27 36 45 54 63) through the EGA's rgbRGB
// levels, worked out by hand.
inline std::uint32_t WindowRgb(int index) {
  static const std::uint32_t colours[16] = {0x000000, 0x0000AA, 0x005500, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                            0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x00AA00, 0x00FFFF,
                                            0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
  return colours[index];
}

struct Layout {
  int columns = 7, scale = 1, gap = 0;
};

// The colour index sheet pixel (x, y) shows for the set `bytes` (whole
// records), or -1 where the sheet is empty (a gap, a cell without a tile).
inline int SheetPixel(const std::string& bytes, const Layout& layout, int x, int y) {
  const int cell = 40 * layout.scale, pitch = cell + layout.gap;
  if (x % pitch >= cell || y % pitch >= cell) return -1;
  const int tile = (y / pitch) * layout.columns + x / pitch;
  if (tile >= static_cast<int>(bytes.size() / 800)) return -1;
  const int c = (x % pitch) / layout.scale, r = (y % pitch) / layout.scale;
  const unsigned char pair = static_cast<unsigned char>(bytes[tile * 800 + r * 20 + c / 2]);
  return c % 2 == 0 ? pair >> 4 : pair & 15;
}

inline int SheetWidth(const Layout& layout) { return layout.columns * (40 * layout.scale + layout.gap) - layout.gap; }
inline int SheetHeight(const Layout& layout, int tiles) {
  const int rows = (tiles + layout.columns - 1) / layout.columns;
  return rows * (40 * layout.scale + layout.gap) - layout.gap;
}

inline std::vector<std::string> LayoutOptions(const Layout& layout) {
  return {"--columns", std::to_string(layout.columns), "--scale", std::to_string(layout.scale),
          "--gap",     std::to_string(layout.gap)};
}

inline std::vector<std::string> With(std::vector<std::string> arguments, const std::vector<std::string>& more) {
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

inline std::string SampleSet() { return ReadWholeFile(std::string(ORVALE_SOURCE_DIR) + "/data/SAMPLE.TIL"); }

}  // namespace tilsetfixture
