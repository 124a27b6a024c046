#pragma once
// Reading the editor's snapshots (8-bit indexed PNGs whose pixel values are
// colour indices) and running scripted sessions of the real binary.

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace testsupport {

struct Snapshot {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;      // colour indices, row by row
  std::vector<std::uint32_t> palette;    // 0xRRGGBB per index
  int at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  bool valid() const { return width > 0; }
};

// Empty (invalid) snapshot when the file is missing or not an indexed PNG.
Snapshot ReadSnapshot(const std::string& path);

struct ScriptRun {
  RunResult result;
  Snapshot snapshot;       // the --snapshot at exit
  std::string soundLog;    // the --sound-log contents
};

struct ScriptOptions {
  std::vector<std::string> extraArguments;  // e.g. "--no-mouse", a tile set name
  std::string workingDirectory;             // "" : a fresh temp directory
  std::vector<std::string> environment;
};

// Writes `script` to a file, runs orvale with --script, --snapshot and
// --sound-log in the working directory, and collects the results.
ScriptRun RunScript(const std::string& script, const ScriptOptions& options = {});

// Script text that leaves the title screen (any key) so the editor screen
// is up; prepend it to scenario scripts.
inline const char* const LeaveTitle = "key Space\n";

// Counts the pixels of a rectangle (inclusive) that have the colour.
int CountColour(const Snapshot& s, int x1, int y1, int x2, int y2, int colour);

}  // namespace testsupport
