#pragma once
// The game's statistics file. The binary form the game writes is a table of
// 65,536 boards with a 2-bit flag each, followed by the player's counters, all
// little-endian signed 32-bit:
//
//   offset      0  boardFlags (16,384 bytes)
//   offset 16,384  gamesPlayed, averageScore (hundredths), bestGame,
//                  worstGame, gamesWon
//   offset 16,404  4 bytes we do not interpret (kept as stored)
//   offset 16,408  fastestWin (only in files longer than 16,404 bytes)
//
// Older files are text: five whole numbers (games played, average score,
// best game, worst game, games won) and no board table.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

inline constexpr std::size_t BoardCount = 65536;
inline constexpr std::size_t BoardFlagBytes = BoardCount / 4;
// The part of the file this program owns and writes back: table and counters.
inline constexpr std::size_t OwnedStatsSize = BoardFlagBytes + 5 * 4;
// A full file also holds the uninterpreted field and fastestWin.
inline constexpr std::size_t FullStatsSize = OwnedStatsSize + 2 * 4;

struct GameStats {
  std::array<std::uint8_t, BoardFlagBytes> boardFlags{};  // see board_flags.h
  std::int32_t gamesPlayed = 0;
  std::int32_t averageScore = 0;  // in hundredths
  std::int32_t bestGame = 0;      // 0 when the player's results count as wins
  std::int32_t worstGame = 0;
  std::int32_t gamesWon = 0;
  std::int32_t fastestWin = 0;  // clock ticks, 18 a second; 0 = none recorded
};

enum class LoadResult {
  Loaded = 0,
  CannotRead = 1,  // the file cannot be opened for reading and writing, or read
  NoMemory = 2,    // the block for the file cannot be allocated
};

// Reads the file in either form into `stats`, under its shared lock. The
// file is opened for reading and writing, so a file we could not write back
// is refused up front: one without write permission (for root too), and
// anything that is not a regular file or a link to one. A link another user
// planted in a shared sticky folder (such as /tmp) is not followed. When it fails, `reason` (if given) says why
// and `stats` is left as it was.
LoadResult LoadStats(const std::string& statsFileName, GameStats& stats, std::string* reason = nullptr);

struct SaveResult {
  bool saved = true;
  std::string reason;  // why not, when not saved
};

// Writes the table and the five counters as bytes 0..16,403 of the file,
// creating it if needed and never shortening it: whatever the game keeps
// after those bytes survives, and a text-form file becomes a binary one. The
// file is replaced whole through a new one beside it, so when the save fails
// (a full disk, a size limit, a folder that takes no new file) the old file
// is left byte for byte. A file that could not be loaded is not saved either.
SaveResult SaveStats(const std::string& statsFileName, const GameStats& stats);

// A save that changes the file as it is at that moment, not as it was
// loaded: the file is locked (waiting a few seconds at most for another
// program, then failing with a reason that says so), read again, `change`
// applied to what it holds and the result written as SaveStats writes. So
// two programs editing one file at once both keep their edits. `stats`
// starts as the loaded statistics (what is changed when there is no file
// any more) and ends as what was saved.
SaveResult SaveStatsChange(const std::string& statsFileName, const std::function<void(GameStats&)>& change,
                           GameStats& stats);
