#include "stats/stats_file.h"

#include "stats/host_file.h"
#include "stats/host_path.h"
#include "stats/numbers.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <new>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t GamesPlayedOffset = BoardFlagBytes;
constexpr std::size_t FastestWinOffset = OwnedStatsSize + 4;

std::int32_t GetInt32(const std::uint8_t* bytes) {
  return static_cast<std::int32_t>(std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 |
                                   std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24);
}

void PutInt32(std::uint8_t* bytes, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

// The counters in the order the file keeps them after the board table.
template <typename Stats>  // GameStats or const GameStats
auto Counters(Stats& stats) {
  return std::array{&stats.gamesPlayed, &stats.averageScore, &stats.bestGame, &stats.worstGame, &stats.gamesWon};
}

void LoadBinaryForm(const std::vector<std::uint8_t>& block, GameStats& stats) {
  std::copy_n(block.begin(), BoardFlagBytes, stats.boardFlags.begin());
  const std::uint8_t* counter = block.data() + GamesPlayedOffset;
  for (std::int32_t* field : Counters(stats)) {
    *field = GetInt32(counter);
    counter += 4;
  }
  // A 16,404-byte file has no fastestWin; in a file cut short inside it the
  // missing bytes are still the block's zeros.
  stats.fastestWin = GetInt32(block.data() + FastestWinOffset);
}

// Reads the five numbers of an old text file. A number that cannot be read
// leaves its counter, and those after it, at 0.
void LoadTextForm(std::string_view text, GameStats& stats) {
  std::size_t at = 0;
  for (std::int32_t* field : Counters(stats)) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    const std::size_t used = ParseInt32(text.substr(at), *field);
    if (used == 0) break;
    at += used;
  }
  stats.averageScore = WrappingMultiply(stats.averageScore, 100);
  // Old files recorded wins through a best game of 0; keep the report's
  // games-won lines meaningful for them.
  if (stats.bestGame == 0 && stats.gamesWon == 0) stats.gamesWon = 1;
}

// Reads the file open in `file` into `stats`.
bool ReadStats(const StatsFile& file, std::vector<std::uint8_t>& block, GameStats& stats, std::string& reason) {
  std::fill(block.begin(), block.end(), 0);
  std::size_t bytesRead = 0;
  if (!ReadFileStart(file.file, block.data(), block.size(), bytesRead, reason)) return false;
  GameStats loaded;
  if (bytesRead >= OwnedStatsSize) {
    LoadBinaryForm(block, loaded);
  } else {
    LoadTextForm({reinterpret_cast<const char*>(block.data()), bytesRead}, loaded);
  }
  stats = loaded;
  return true;
}

LoadResult LoadInto(const std::string& statsFileName, GameStats& stats, std::string& reason) {
  std::vector<std::uint8_t> block;
  try {
    block.resize(FullStatsSize);
  } catch (const std::bad_alloc&) {
    reason = std::strerror(ENOMEM);
    return LoadResult::NoMemory;
  }
  StatsFile file;
  if (!OpenStatsFile(statsFileName, false, false, file, reason)) return LoadResult::CannotRead;
  return ReadStats(file, block, stats, reason) ? LoadResult::Loaded : LoadResult::CannotRead;
}

std::array<std::uint8_t, OwnedStatsSize> OwnedBytes(const GameStats& stats) {
  std::array<std::uint8_t, OwnedStatsSize> bytes;
  std::copy(stats.boardFlags.begin(), stats.boardFlags.end(), bytes.begin());
  std::uint8_t* counter = bytes.data() + GamesPlayedOffset;
  for (const std::int32_t* field : Counters(stats)) {
    PutInt32(counter, *field);
    counter += 4;
  }
  return bytes;
}

}  // namespace

LoadResult LoadStats(const std::string& statsFileName, GameStats& stats, std::string* reason) {
  std::string why;
  const LoadResult result = LoadInto(statsFileName, stats, why);
  if (reason) *reason = why;
  return result;
}

SaveResult SaveStats(const std::string& statsFileName, const GameStats& stats) {
  GameStats saved = stats;
  return SaveStatsChange(
      statsFileName, [&stats](GameStats& current) { current = stats; }, saved);
}

SaveResult SaveStatsChange(const std::string& statsFileName, const std::function<void(GameStats&)>& change,
                           GameStats& stats) {
  SaveResult result;
  StatsFile file;
  std::vector<std::uint8_t> block(FullStatsSize);
  GameStats current = stats;
  // The file as it is now, under the lock, not as it was when loaded: what
  // another program wrote since is kept.
  result.saved = OpenStatsFile(statsFileName, true, true, file, result.reason) &&
                 (!file.exists || ReadStats(file, block, current, result.reason));
  if (!result.saved) return result;
  change(current);
  // Whatever the game keeps after our part of the file is carried over.
  result.saved = ReplaceFileHead(file, OwnedBytes(current), result.reason);
  if (result.saved) stats = current;
  return result;
}
