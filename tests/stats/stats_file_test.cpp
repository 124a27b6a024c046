// The statistics file, the board flags and the numbers, called directly.

#include "stats/stats_file.h"
#include "stats/board_flags.h"
#include "stats/numbers.h"
#include "stats/report.h"
#include "tests/stats/stats_fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace zanstats_test;
using testsupport::ReadWholeFile;
using testsupport::TempDir;
using testsupport::WriteWholeFile;

GameStats Load(const std::string& path) {
  GameStats stats;
  EXPECT_EQ(LoadStats(path, stats), LoadResult::Loaded);
  return stats;
}

TEST(StatsFile, LoadsEveryFieldOfAFullFile) {
  TempDir dir;
  WriteWholeFile(dir.file("s"), StatsFileBytes({.flags = {{0, 2}, {5, 1}, {65535, 3}},
                                                .gamesPlayed = 71,
                                                .averageScore = -31250,
                                                .bestGame = 4200,
                                                .worstGame = 88,
                                                .gamesWon = 20,
                                                .unused = 99,
                                                .fastestWin = 2000}));
  const GameStats stats = Load(dir.file("s"));
  EXPECT_EQ(stats.gamesPlayed, 71);
  EXPECT_EQ(stats.averageScore, -31250);
  EXPECT_EQ(stats.bestGame, 4200);
  EXPECT_EQ(stats.worstGame, 88);
  EXPECT_EQ(stats.gamesWon, 20);
  EXPECT_EQ(stats.fastestWin, 2000);
  EXPECT_EQ(BoardFlag(stats, 0), 2);
  EXPECT_EQ(BoardFlag(stats, 5), 1);
  EXPECT_EQ(BoardFlag(stats, 65535), 3);
  EXPECT_EQ(CountBoardsPlayed(stats), 3);
}

TEST(StatsFile, FastestWinComesOnlyFromTheBytesThatArePresent) {
  // 2000 = D0 07 00 00 at offset 16,408; bytes cut off read as 0.
  const struct {
    std::size_t size;
    std::int32_t fastestWin;
  } cases[] = {{16404, 0}, {16405, 0}, {16408, 0}, {16409, 0xD0}, {16410, 2000}, {16412, 2000}};
  for (const auto& c : cases) {
    TempDir dir;
    WriteWholeFile(dir.file("s"), StatsFileBytes({.gamesPlayed = 4, .worstGame = 9, .fastestWin = 2000}, c.size));
    const GameStats stats = Load(dir.file("s"));
    EXPECT_EQ(stats.fastestWin, c.fastestWin) << c.size << " bytes";
    EXPECT_EQ(stats.gamesPlayed, 4) << c.size << " bytes";
    EXPECT_EQ(stats.worstGame, 9) << c.size << " bytes";
  }
}

TEST(StatsFile, ReadsTheOldTextForm) {
  const struct {
    std::string text;
    std::int32_t played, average, best, worst, won;
  } cases[] = {
      {"12 5 1500 300 4", 12, 500, 1500, 300, 4},
      {"12\n5\r\n1500\t300   4\n", 12, 500, 1500, 300, 4},
      {"3 2 0 9 0", 3, 200, 0, 9, 1},  // no best game and no wins: one win
      {"-3 +2 7 -9 0", -3, 200, 7, -9, 0},
      {"7 x 1500 300 4", 7, 0, 0, 0, 1},  // reading stops at what is not a number
      {"7 8ab 1500 300 4", 7, 800, 0, 0, 1},
      {"99999999999 5 1500 300 4", 0, 0, 0, 0, 1},  // does not fit in 32 bits
      {"", 0, 0, 0, 0, 1},
      {"1 2 3 4 5 6 7 8", 1, 200, 3, 4, 5},
  };
  for (const auto& c : cases) {
    TempDir dir;
    WriteWholeFile(dir.file("s"), c.text);
    GameStats stats;
    stats.boardFlags.fill(0xFF);  // whatever was there before must go
    stats.fastestWin = 5;
    ASSERT_EQ(LoadStats(dir.file("s"), stats), LoadResult::Loaded) << c.text;
    EXPECT_EQ(stats.gamesPlayed, c.played) << c.text;
    EXPECT_EQ(stats.averageScore, c.average) << c.text;
    EXPECT_EQ(stats.bestGame, c.best) << c.text;
    EXPECT_EQ(stats.worstGame, c.worst) << c.text;
    EXPECT_EQ(stats.gamesWon, c.won) << c.text;
    EXPECT_EQ(stats.fastestWin, 0) << c.text;
    EXPECT_EQ(CountBoardsPlayed(stats), 0) << c.text;
  }
}

TEST(StatsFile, AFileThatCannotBeOpenedForReadingAndWritingIsNotLoaded) {
  TempDir dir;
  std::filesystem::create_directory(dir.file("a-directory"));
  WriteWholeFile(dir.file("read-only"), "1 2 3 4 5");
  std::filesystem::permissions(dir.file("read-only"), std::filesystem::perms::owner_read);
  const struct {
    std::string name, reason;
  } cases[] = {
      {dir.file("missing"), "No such file or directory"},
      {dir.file("a-directory"), "Is a directory"},
      {"", "No such file or directory"},
      {"/dev/zero", "not a regular file"},
      {dir.file("read-only"), "no write permission"},
  };
  for (const auto& c : cases) {
    GameStats stats;
    stats.gamesPlayed = 7;
    std::string reason;
    EXPECT_EQ(LoadStats(c.name, stats, &reason), LoadResult::CannotRead) << c.name;
    EXPECT_EQ(reason, c.reason) << c.name;
    EXPECT_EQ(stats.gamesPlayed, 7) << c.name;
  }
}

TEST(StatsFile, SavingRewritesTheTableAndCountersAndKeepsWhatFollows) {
  TempDir dir;
  const std::string original =
      StatsFileBytes({.flags = {{9, 1}}, .gamesPlayed = 1, .unused = 0x11223344, .fastestWin = 2000}) +
      "tail the game may add";
  WriteWholeFile(dir.file("s"), original);
  GameStats stats = Load(dir.file("s"));
  BoardFlag(stats, 7, 2);
  stats.gamesPlayed = -2;
  stats.averageScore = 123456;
  stats.bestGame = 3;
  stats.worstGame = 4;
  stats.gamesWon = 5;
  stats.fastestWin = 77;  // not ours to write
  ASSERT_TRUE(SaveStats(dir.file("s"), stats).saved);

  const std::string saved = ReadWholeFile(dir.file("s"));
  ASSERT_EQ(saved.size(), original.size());
  EXPECT_EQ(saved.substr(16404), original.substr(16404));
  EXPECT_EQ(FlagIn(saved, 7), 2);
  EXPECT_EQ(FlagIn(saved, 9), 1);
  const std::int32_t counters[] = {-2, 123456, 3, 4, 5};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(GetLittleEndian(saved, 16384 + 4 * i), counters[i]) << "counter " << i;
  // Everything else of the table is untouched.
  std::string expected = original.substr(0, 16384);
  expected[1] = static_cast<char>(0x80);
  EXPECT_EQ(saved.substr(0, 16384), expected);
}

TEST(StatsFile, ATextFileBecomesABinaryFileAndANewFileIsCreated) {
  TempDir dir;
  WriteWholeFile(dir.file("old"), "12 5 1500 300 4\n");
  GameStats stats = Load(dir.file("old"));
  ASSERT_TRUE(SaveStats(dir.file("old"), stats).saved);
  ASSERT_TRUE(SaveStats(dir.file("new"), stats).saved);
  for (const std::string name : {"old", "new"}) {
    const std::string saved = ReadWholeFile(dir.file(name));
    ASSERT_EQ(saved.size(), 16404u) << name;
    EXPECT_EQ(GetLittleEndian(saved, 16388), 500) << name;
    const GameStats again = Load(dir.file(name));
    EXPECT_EQ(again.gamesPlayed, 12);
    EXPECT_EQ(again.averageScore, 500);
    EXPECT_EQ(again.bestGame, 1500);
    EXPECT_EQ(again.worstGame, 300);
    EXPECT_EQ(again.gamesWon, 4);
  }
}

TEST(StatsFile, AFailedSaveSaysWhy) {
  TempDir dir;
  WriteWholeFile(dir.file("read-only"), "1 2 3 4 5");
  std::filesystem::permissions(dir.file("read-only"), std::filesystem::perms::owner_read);
  const struct {
    std::string name, reason;
  } cases[] = {
      {dir.file("no-such-directory/s"), "No such file or directory"},
      // A device is never replaced by a file.
      {"/dev/full", "not a regular file"},
      {dir.file("read-only"), "no write permission"},
  };
  for (const auto& c : cases) {
    const SaveResult result = SaveStats(c.name, GameStats{});
    EXPECT_FALSE(result.saved) << c.name;
    EXPECT_EQ(result.reason, c.reason) << c.name;
  }
  EXPECT_EQ(ReadWholeFile(dir.file("read-only")), "1 2 3 4 5");
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

TEST(BoardFlags, StoringAFlagChangesOnlyItsOwnTwoBits) {
  GameStats stats;
  BoardFlag(stats, 4, 3);
  BoardFlag(stats, 6, 1);
  BoardFlag(stats, 7, 2);
  const std::uint8_t before = stats.boardFlags[1];
  EXPECT_EQ(BoardFlag(stats, 5, 2), 2);
  EXPECT_EQ(stats.boardFlags[1], before | 0x08);  // bit 3 set, bit 2 clear
  EXPECT_EQ(BoardFlag(stats, 5, 0), 2);
  EXPECT_EQ(BoardFlag(stats, 4, 0), 3);
  EXPECT_EQ(BoardFlag(stats, 6, 0), 1);
  EXPECT_EQ(BoardFlag(stats, 7, 0), 2);
  // A later value replaces the earlier one, it is not added to it.
  EXPECT_EQ(BoardFlag(stats, 5, 1), 1);
  EXPECT_EQ(BoardFlag(stats, 65535, 3), 3);
  EXPECT_EQ(stats.boardFlags[16383], 0xC0);
}

TEST(BoardFlags, CountsPlayedAndWonBoards) {
  GameStats stats;
  BoardFlag(stats, 0, 1);
  BoardFlag(stats, 1000, 2);
  BoardFlag(stats, 1001, 2);
  BoardFlag(stats, 65535, 3);  // played, but not a clean win
  EXPECT_EQ(CountBoardsPlayed(stats), 4);
  EXPECT_EQ(CountBoardsWon(stats), 2);
  stats.boardFlags.fill(0xFF);
  EXPECT_EQ(CountBoardsPlayed(stats), 65536);
  EXPECT_EQ(CountBoardsWon(stats), 0);
}

TEST(Numbers, ReadsSigned32BitDecimalNumbers) {
  const struct {
    std::string text;
    std::size_t used;
    std::int32_t value;
  } cases[] = {
      {"0", 1, 0},
      {"42 ", 2, 42},
      {"+7", 2, 7},
      {"-1", 2, -1},
      {"12abc", 2, 12},
      {"2147483647", 10, 2147483647},
      {"-2147483648", 11, INT32_MIN},
      {"2147483648", 0, 99},
      {"-2147483649", 0, 99},
      {"99999999999999999999", 0, 99},
      {"", 0, 99},
      {"-", 0, 99},
      {"+", 0, 99},
      {" 5", 0, 99},
      {"x1", 0, 99},
  };
  for (const auto& c : cases) {
    std::int32_t value = 99;
    EXPECT_EQ(ParseInt32(c.text, value), c.used) << '"' << c.text << '"';
    EXPECT_EQ(value, c.value) << '"' << c.text << '"';
  }
}

TEST(Numbers, PercentagesUseThirtyTwoBitArithmetic) {
  EXPECT_EQ(Percentage(1, 3), 33);
  EXPECT_EQ(Percentage(-1, 3), -33);  // truncates toward zero
  EXPECT_EQ(Percentage(20, 60), 33);
  EXPECT_EQ(Percentage(5, 0), 0);
  EXPECT_EQ(Percentage(0, 0), 0);
  EXPECT_EQ(Percentage(30000000, 1), -1294967296);   // 3,000,000,000 wrapped
  EXPECT_EQ(Percentage(INT32_MIN, -1), 0);           // INT32_MIN * 100 wraps to 0
  EXPECT_EQ(Percentage(-21474836, -1), 2147483600);  // the product still fits
}

}  // namespace
