#pragma once
// Statistics files for the zanstats tests, built byte by byte here rather than
// with the program's own writer, and a helper to run the program on them.

#include "tests/support/run_program.h"

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace zanstats_test {

struct StatsFixture {
  std::vector<std::pair<unsigned, int>> flags{};  // board, 2-bit flag
  std::int32_t gamesPlayed = 0;
  std::int32_t averageScore = 0;
  std::int32_t bestGame = 0;
  std::int32_t worstGame = 0;
  std::int32_t gamesWon = 0;
  std::int32_t unused = 0;
  std::int32_t fastestWin = 0;
};

inline void PutLittleEndian(std::string& bytes, std::size_t offset, std::int32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * i));
}

inline std::int32_t GetLittleEndian(const std::string& bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= std::uint32_t{static_cast<unsigned char>(bytes[offset + i])} << (8 * i);
  return static_cast<std::int32_t>(value);
}

// The binary form, cut to `size` bytes (16,404 or 16,412 for whole files).
inline std::string StatsFileBytes(const StatsFixture& f, std::size_t size = 16412) {
  std::string bytes(16412, '\0');
  for (auto [board, flag] : f.flags) {
    char& byte = bytes[board / 4];
    byte = static_cast<char>((static_cast<unsigned char>(byte) & ~(3u << 2 * (board % 4))) | flag << 2 * (board % 4));
  }
  const std::int32_t fields[] = {f.gamesPlayed, f.averageScore, f.bestGame,  f.worstGame,
                                 f.gamesWon,    f.unused,       f.fastestWin};
  for (std::size_t i = 0; i < std::size(fields); ++i) PutLittleEndian(bytes, 16384 + 4 * i, fields[i]);
  bytes.resize(size);
  return bytes;
}

inline int FlagIn(const std::string& bytes, unsigned board) {
  return (static_cast<unsigned char>(bytes[board / 4]) >> 2 * (board % 4)) & 3;
}

inline const std::string Banner =
    "\n\nZanthi v4.2 Statistics Generator\nby the Orvale developers, released 14 December 2026\n\n";

// Runs zanstats inside `dir`, so the file name it prints is the short one.
inline testsupport::RunResult RunZanstats(const testsupport::TempDir& dir, const std::vector<std::string>& arguments,
                                          const std::string& input = "") {
  testsupport::RunOptions options;
  options.workingDirectory = dir.path();
  options.standardInput = input;
  return testsupport::RunProgram(ZANSTATS_BINARY, arguments, options);
}

// The rows of a board list as the report prints them: "%7u", ten to a line.
inline std::string BoardRows(const std::vector<unsigned>& boards) {
  std::string rows;
  char number[16];
  for (std::size_t i = 0; i < boards.size(); ++i) {
    std::snprintf(number, sizeof number, "%7u", boards[i]);
    rows += number;
    if (i % 10 == 9) rows += "\n";
  }
  return rows;
}

}  // namespace zanstats_test
