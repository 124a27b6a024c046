// Whole runs of the zanstats program: the exact text it prints, the files it
// leaves behind and how it ends. Paging is off or there is no terminal, so no
// run waits for a key.

#include "tests/stats/stats_fixtures.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace {

using namespace zanstats_test;
using testsupport::ReadWholeFile;
using testsupport::RunResult;
using testsupport::TempDir;
using testsupport::WriteWholeFile;

const std::string LoadError = "\nI/O error: cannot load stats file.\n\n";
const std::string EditWonHeading =
    "\nEnter the list of boards that you have won.\nType one board per line, quit by entering -1.\n\n";
const std::string EditPlayedHeading =
    "\nNow, enter the list of boards that you have played but not won.\n"
    "Type one board per line, quit by entering -1.\n\n";
const std::string BoardPrompt = "Enter board number or -1 to quit: ";

std::string Repeat(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

TEST(ZanstatsRun, ReportWithABestGame) {
  TempDir dir;
  WriteWholeFile(dir.file("zanstats"), StatsFileBytes({.flags = {{3, 1}, {5, 2}, {65535, 3}},
                                                       .gamesPlayed = 1234567,
                                                       .averageScore = 31299,
                                                       .bestGame = 4200,
                                                       .worstGame = -88,
                                                       .gamesWon = 2,
                                                       .fastestWin = 2000}));
  const RunResult run = RunZanstats(dir, {"zanstats", "/d", "/n"});
  EXPECT_EQ(run.out, Banner +
                         "\nStatistics from file zanstats:\n\n"
                         "            Games Played: 1234567\n"
                         " Different Boards Played:     3\n"
                         "           Average Score:   312\n"
                         "               Best game:  4200\n"
                         "              Worst game:   -88\n"
                         "\nList of Boards Won:\n\n"
                         "      5  65535"
                         "\n\nAdditional Boards Played:\n\n"
                         "      3  65535"
                         "\n\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.exitCode, 0);
}

// Every board in both lists: 131,072 numbers, as "%7u" prints them, ten to
// a line. The report is made in memory and written in large blocks, not a
// write for every few lines.
TEST(ZanstatsRun, TheFullTableInLargeBlocks) {
  TempDir dir;
  StatsFixture full{.gamesPlayed = 70000, .bestGame = 9, .gamesWon = 1};
  for (unsigned board = 0; board < 65536; ++board) full.flags.push_back({board, 3});
  WriteWholeFile(dir.file("zanstats"), StatsFileBytes(full));
  std::vector<unsigned> boards(65536);
  for (unsigned board = 0; board < 65536; ++board) boards[board] = board;
  const std::string lists = "\nList of Boards Won:\n\n" + BoardRows(boards) + "\n\nAdditional Boards Played:\n\n" +
                            BoardRows(boards) + "\n\n";

  // The write calls of a child are added to ours when it is waited for.
  auto writeCalls = []() -> long {
    std::ifstream io("/proc/self/io");
    std::string key;
    long value = 0;
    while (io >> key >> value)
      if (key == "syscw:") return value;
    return -1;
  };
  const long before = writeCalls();
  const RunResult run = RunZanstats(dir, {"zanstats", "/d", "/n"});
  const long calls = writeCalls() - before;
  EXPECT_EQ(run.out, Banner +
                         "\nStatistics from file zanstats:\n\n"
                         "            Games Played: 70000\n"
                         " Different Boards Played: 65536\n"
                         "           Average Score:     0\n"
                         "               Best game:     9\n"
                         "              Worst game:     0\n" +
                         lists);
  EXPECT_EQ(run.exitCode, 0);
  if (before < 0) GTEST_SKIP() << "the kernel keeps no count of write calls here (/proc/self/io)";
  // 931,060 bytes: a block of 4 KiB at a time would take some 230 calls.
  EXPECT_GT(calls, 0);
  EXPECT_LE(calls, 64);
}

TEST(ZanstatsRun, ReportOfWins) {
  TempDir dir;
  WriteWholeFile(dir.file("zanstats"), StatsFileBytes({.flags = {{7, 2}, {12, 1}, {40, 1}},
                                                       .gamesPlayed = 3,
                                                       .averageScore = 99,
                                                       .bestGame = 0,
                                                       .worstGame = 17,
                                                       .gamesWon = 1,
                                                       .fastestWin = 2000}));
  const RunResult run = RunZanstats(dir, {"zanstats", "/d", "/n"});
  EXPECT_EQ(run.out, Banner +
                         "\nStatistics from file zanstats:\n\n"
                         "            Games Played:     3\n"
                         " Different Boards Played:     3\n"
                         "           Average Score:     0\n"
                         "               Games won:     1\n"
                         " Percentage of games won:    33%\n"
                         "Percentage of boards won:    33%\n"
                         "             Fastest win:  1:51\n"
                         "              Worst game:    17\n"
                         "\nList of Boards Won:\n\n"
                         "      7"
                         "\n\nAdditional Boards Played:\n\n"
                         "     12     40"
                         "\n\n");
  EXPECT_EQ(run.exitCode, 0);
}

TEST(ZanstatsRun, FastestWinIsShownOnlyForATimedWin) {
  const std::string none = "             Fastest win:    no timed wins recorded\n";
  const struct {
    std::int32_t ticks;
    std::string line;
  } cases[] = {
      {2000, "             Fastest win:  1:51\n"},
      {1, "             Fastest win:  0:00\n"},
      {65534, "             Fastest win: 60:40\n"},
      {10799, "             Fastest win:  9:59\n"},
      {0, none},
      {65535, none},
      {65536, none},
      {-18, none},
  };
  for (const auto& c : cases) {
    TempDir dir;
    WriteWholeFile(dir.file("zanstats"), StatsFileBytes({.gamesPlayed = 2, .gamesWon = 1, .fastestWin = c.ticks}));
    const RunResult run = RunZanstats(dir, {"zanstats", "/d", "/n"});
    EXPECT_NE(run.out.find(c.line + "              Worst game:"), std::string::npos) << c.ticks << "\n" << run.out;
  }
  // A 16,404-byte file has no fastest win at all.
  TempDir dir;
  WriteWholeFile(dir.file("zanstats"), StatsFileBytes({.gamesWon = 1, .fastestWin = 2000}, 16404));
  EXPECT_NE(RunZanstats(dir, {"zanstats", "/d", "/n"}).out.find(none), std::string::npos);
}

TEST(ZanstatsRun, PercentagesOfNothingAreZero) {
  TempDir dir;
  WriteWholeFile(dir.file("zanstats"), StatsFileBytes({.gamesPlayed = 0, .gamesWon = 2}));
  const RunResult run = RunZanstats(dir, {"zanstats", "/d", "/n"});
  EXPECT_NE(run.out.find("               Games won:     2\n"
                         " Percentage of games won:    0%\n"
                         "Percentage of boards won:    0%\n"),
            std::string::npos)
      << run.out;
  // The headings follow the counter: a won list with nothing under it.
  EXPECT_NE(run.out.find("\nList of Boards Won:\n\n\n\nAdditional Boards Played:\n\n\n\n"), std::string::npos);
  EXPECT_EQ(run.exitCode, 0);
}

TEST(ZanstatsRun, EditingRecordsWonAndPlayedBoardsAndKeepsTheGamesFields) {
  TempDir dir;
  const std::string original = StatsFileBytes({.gamesPlayed = 30,
                                               .averageScore = 41250,
                                               .bestGame = 5000,
                                               .worstGame = 17,
                                               .gamesWon = 0,
                                               .unused = 0x11223344,
                                               .fastestWin = 2000});
  WriteWholeFile(dir.file("zanstats"), original);
  const RunResult run = RunZanstats(dir, {"zanstats", "/e"}, "7\n12\n-1\n12\n40\n-5\n");
  EXPECT_EQ(run.out, Banner + EditWonHeading + Repeat(BoardPrompt, 3) + EditPlayedHeading + Repeat(BoardPrompt, 3) +
                         "\nStatistics from file zanstats:\n\n"
                         "            Games Played:     3\n"
                         " Different Boards Played:     3\n"
                         "           Average Score:   412\n"
                         "               Games won:     1\n"
                         " Percentage of games won:    33%\n"
                         "Percentage of boards won:    33%\n"
                         "             Fastest win:  1:51\n"
                         "              Worst game:    17\n"
                         "\nList of Boards Won:\n\n"
                         "      7"
                         "\n\nAdditional Boards Played:\n\n"
                         "     12     40"
                         "\n\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.exitCode, 0);

  const std::string saved = ReadWholeFile(dir.file("zanstats"));
  ASSERT_EQ(saved.size(), 16412u);
  EXPECT_EQ(saved.substr(16404), original.substr(16404));
  std::string expected = original;
  for (auto [board, flag] : {std::pair{7u, 2}, {12u, 1}, {40u, 1}})
    expected[board / 4] = static_cast<char>(expected[board / 4] | flag << 2 * (board % 4));
  for (auto [offset, value] : {std::pair{16384, 3}, {16388, 41250}, {16392, 0}, {16396, 17}, {16400, 1}})
    PutLittleEndian(expected, offset, value);
  EXPECT_EQ(saved, expected);
}

TEST(ZanstatsRun, BatchListsTakeNoPromptsAndSkipWhatIsNotANumber) {
  TempDir dir;
  WriteWholeFile(dir.file("zanstats"), StatsFileBytes({.bestGame = 300}));
  // 65,543 wraps to board 7; the won list ends at any negative number, the
  // played list at the end of input.
  const RunResult run = RunZanstats(dir, {"zanstats", "-B", "/n"},
                                    "65543\nabc\n12x 99999999999\n" + std::string(1000000, 'w') + "\n-7\n3\n65535");
  EXPECT_EQ(run.out.find("Enter"), std::string::npos);
  EXPECT_EQ(run.out.substr(0, Banner.size() + 1), Banner + "\n");
  EXPECT_EQ(run.err,
            "Not a board number, ignored: abc\n"
            "Not a board number, ignored: 12x\n"
            "Not a board number, ignored: 99999999999\n"
            // A long word is echoed only in part.
            "Not a board number, ignored: wwwwwwwwwwwwwwwwwwwwwwww...\n");
  EXPECT_EQ(run.exitCode, 0);
  const std::string saved = ReadWholeFile(dir.file("zanstats"));
  EXPECT_EQ(FlagIn(saved, 7), 2);
  EXPECT_EQ(FlagIn(saved, 3), 1);
  EXPECT_EQ(FlagIn(saved, 65535), 1);
  EXPECT_EQ(FlagIn(saved, 65543 - 65536 + 1), 0);
  EXPECT_EQ(GetLittleEndian(saved, 16384), 3);  // games played
  EXPECT_EQ(GetLittleEndian(saved, 16392), 0);  // best game, now that there is a win
  EXPECT_EQ(GetLittleEndian(saved, 16400), 1);  // games won
}

TEST(ZanstatsRun, InputEndingInsideTheWonListStillSaves) {
  TempDir dir;
  WriteWholeFile(dir.file("zanstats"), StatsFileBytes({}));
  const RunResult run = RunZanstats(dir, {"zanstats", "/e", "/n"}, "5 6");
  EXPECT_EQ(run.out.substr(0, Banner.size() + EditWonHeading.size()), Banner + EditWonHeading);
  EXPECT_NE(run.out.find(Repeat(BoardPrompt, 3) + EditPlayedHeading + BoardPrompt + "\nStatistics"), std::string::npos);
  EXPECT_EQ(run.exitCode, 0);
  const std::string saved = ReadWholeFile(dir.file("zanstats"));
  EXPECT_EQ(FlagIn(saved, 5), 2);
  EXPECT_EQ(FlagIn(saved, 6), 2);
  EXPECT_EQ(GetLittleEndian(saved, 16400), 2);
}

TEST(ZanstatsRun, AnOldTextFileIsReportedAndBecomesBinaryWhenEdited) {
  TempDir dir;
  WriteWholeFile(dir.file("zanstats"), "12 5 1500 300 4\n");
  EXPECT_EQ(RunZanstats(dir, {"zanstats", "/d", "/n"}).out, Banner +
                                                                "\nStatistics from file zanstats:\n\n"
                                                                "            Games Played:    12\n"
                                                                " Different Boards Played:     0\n"
                                                                "           Average Score:     5\n"
                                                                "               Best game:  1500\n"
                                                                "              Worst game:   300\n"
                                                                "\nList of Boards Won:\n\n"
                                                                "\n\nAdditional Boards Played:\n\n"
                                                                "\n\n");

  const RunResult edit = RunZanstats(dir, {"zanstats", "/b", "/n"}, "-1 -1");
  EXPECT_EQ(edit.exitCode, 0);
  const std::string saved = ReadWholeFile(dir.file("zanstats"));
  ASSERT_EQ(saved.size(), 16404u);
  EXPECT_EQ(saved.substr(0, 16384), std::string(16384, '\0'));
  for (auto [offset, value] : {std::pair{16384, 0}, {16388, 500}, {16392, 1500}, {16396, 300}, {16400, 0}})
    EXPECT_EQ(GetLittleEndian(saved, offset), value) << "offset " << offset;

  // An old file without a best game or wins counts one win.
  WriteWholeFile(dir.file("old"), "3 2 0 9 0");
  const RunResult wins = RunZanstats(dir, {"old", "/d", "/n"});
  EXPECT_NE(wins.out.find("               Games won:     1\n"
                          " Percentage of games won:    33%\n"
                          "Percentage of boards won:    0%\n"
                          "             Fastest win:    no timed wins recorded\n"),
            std::string::npos)
      << wins.out;
}

// Only a regular file, or a link to one, is a statistics file. Anything else
// is refused at once with the load error and, on standard error, the reason.
TEST(ZanstatsRun, WhatCannotBeLoadedIsRefusedAtOnceWithTheReason) {
  TempDir dir;
  namespace fs = std::filesystem;
  fs::create_directory(dir.file("folder"));
  ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0666), 0);
  fs::create_symlink("loop", dir.file("loop"));
  fs::create_symlink("fifo", dir.file("to-fifo"));
  const struct {
    std::string name, reason, input;
  } cases[] = {
      {"missing", "No such file or directory", ""},
      {"folder", "Is a directory", ""},
      {"loop", "Too many levels of symbolic links", ""},
      // These would wait for a writer, or read whatever a device gives.
      {"fifo", "not a regular file", ""},
      {"to-fifo", "not a regular file", ""},
      {"/dev/null", "not a regular file", ""},
      {"/dev/full", "not a regular file", ""},
      {"/dev/stdin", "not a regular file", "12 5 1500 300 4\n"},
  };
  for (const auto& c : cases) {
    testsupport::RunOptions options;
    options.workingDirectory = dir.path();
    options.standardInput = c.input;
    options.timeoutSeconds = 10;
    const RunResult run = testsupport::RunProgram(ZANSTATS_BINARY, {c.name, "/d", "/n"}, options);
    EXPECT_EQ(run.out, Banner + LoadError) << c.name;
    EXPECT_EQ(run.err, "zanstats: " + c.name + ": " + c.reason + "\n") << c.name;
    EXPECT_EQ(run.exitCode, 1) << c.name;
  }
  // Nothing is edited or created either.
  const RunResult edit = RunZanstats(dir, {"missing", "/e"}, "1 -1 -1");
  EXPECT_EQ(edit.out, Banner + LoadError);
  EXPECT_FALSE(fs::exists(dir.file("missing")));
}

// A file without write permission is not loaded, not even by root, who
// could open it for writing anyway.
TEST(ZanstatsRun, AReadOnlyFileIsNotLoadedEvenByRoot) {
  TempDir dir;
  const std::string original = StatsFileBytes({.gamesPlayed = 5});
  WriteWholeFile(dir.file("writable"), original);
  WriteWholeFile(dir.file("readonly"), original);
  namespace fs = std::filesystem;
  fs::permissions(dir.file("readonly"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const RunResult writable = RunZanstats(dir, {"writable", "/d", "/n"});
  EXPECT_EQ(writable.exitCode, 0) << writable.err;
  EXPECT_NE(writable.out.find("            Games Played:     5\n"), std::string::npos);
  const RunResult readonly = RunZanstats(dir, {"readonly", "/b", "/n"}, "1 -1 -1");
  EXPECT_EQ(readonly.out, Banner + LoadError);
  EXPECT_EQ(readonly.err, "zanstats: readonly: no write permission\n");
  EXPECT_EQ(readonly.exitCode, 1);
  EXPECT_EQ(ReadWholeFile(dir.file("readonly")), original);
}

TEST(ZanstatsRun, AReportThatCannotBeWrittenEndsWithAnError) {
  TempDir dir;
  WriteWholeFile(dir.file("zanstats"), StatsFileBytes({}));
  testsupport::RunOptions options;
  options.workingDirectory = dir.path();
  const RunResult run = testsupport::RunProgram(
      "/bin/sh", {"-c", std::string("exec '") + ZANSTATS_BINARY + "' zanstats /d /n > /dev/full"}, options);
  EXPECT_EQ(run.err, "\nI/O error: cannot write the report: No space left on device\n");
  EXPECT_EQ(run.exitCode, 1);
}

TEST(ZanstatsRun, WithoutArgumentsItAsksForTheFileAndTheMode) {
  TempDir dir;
  WriteWholeFile(dir.file("mine"), StatsFileBytes({}));
  const std::string askName = "Enter name of statistics file: ";
  const std::string askMode = "\n\nDisplay or edit stats (D/E): ";
  const std::string report = "\nStatistics from file mine:\n\n";

  RunResult run = RunZanstats(dir, {}, "mine\ne\n7\n-1\n-1\n");
  EXPECT_EQ(run.out.substr(0, run.out.find(report)),
            Banner + askName + askMode + EditWonHeading + Repeat(BoardPrompt, 2) + EditPlayedHeading + BoardPrompt);
  EXPECT_EQ(FlagIn(ReadWholeFile(dir.file("mine")), 7), 2);
  EXPECT_EQ(run.exitCode, 0);

  // Batch is accepted at the question too: no prompts, but the boards count.
  run = RunZanstats(dir, {}, "mine Batch 9 -1 -1");
  EXPECT_EQ(run.out.substr(0, run.out.find(report)), Banner + askName + askMode);
  EXPECT_EQ(FlagIn(ReadWholeFile(dir.file("mine")), 9), 2);

  // Any other answer displays; the file stays as it is.
  const std::string before = ReadWholeFile(dir.file("mine"));
  run = RunZanstats(dir, {}, "mine /e 11 -1 -1");
  EXPECT_EQ(run.out.substr(0, run.out.find(report) + report.size()), Banner + askName + askMode + report);
  EXPECT_EQ(ReadWholeFile(dir.file("mine")), before);

  // With no answers at all the file is "zanstats" and the report is shown.
  WriteWholeFile(dir.file("zanstats"), StatsFileBytes({.gamesPlayed = 8}));
  run = RunZanstats(dir, {});
  EXPECT_NE(run.out.find(Banner + askName + askMode +
                         "\nStatistics from file zanstats:\n\n"
                         "            Games Played:     8\n"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(run.exitCode, 0);
}

// The options of our own, as the editor has them: usage and version on
// standard output, an unknown option refused with status 64.
TEST(ZanstatsRun, HelpAndVersion) {
  TempDir dir;
  const std::string original = StatsFileBytes({});
  WriteWholeFile(dir.file("zanstats"), original);
  RunResult run = RunZanstats(dir, {"--help"});
  EXPECT_TRUE(run.out.starts_with("Usage: zanstats [options] [file [mode [paging]]]\n")) << run.out;
  EXPECT_NE(run.out.find("  --version          show the version\n"), std::string::npos) << run.out;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.exitCode, 0);
  // Wherever it stands, it is all that happens.
  const RunResult late = RunZanstats(dir, {"zanstats", "/b", "--help"}, "1 -1 -1");
  EXPECT_EQ(late.out, run.out);
  EXPECT_EQ(late.exitCode, 0);
  EXPECT_EQ(ReadWholeFile(dir.file("zanstats")), original);

  run = RunZanstats(dir, {"--version"});
  EXPECT_TRUE(std::regex_match(run.out, std::regex("Zanstats [0-9]+\\.[0-9]+ \\(console build [^)]+\\)\n"))) << run.out;
  EXPECT_EQ(run.exitCode, 0);

  run = RunZanstats(dir, {"zanstats", "--frobnicate"});
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "zanstats: unknown option --frobnicate\nTry 'zanstats --help'.\n");
  EXPECT_EQ(run.exitCode, 64);
}

TEST(ZanstatsRun, TheModeIsTheSecondCharacterOfItsWord) {
  const struct {
    std::vector<std::string> words;
    bool prompts, edits;
  } cases[] = {
      {{"/e"}, true, true},         {{"-E", "/n"}, true, true},   {{"/B", "/n"}, false, true},
      {{"/b", "x"}, false, true},   {{"/d", "/n"}, false, false}, {{"e", "/n"}, false, false},
      {{"/x", "/N"}, false, false}, {{}, false, false},
  };
  for (const auto& c : cases) {
    TempDir dir;
    WriteWholeFile(dir.file("zanstats"), StatsFileBytes({}));
    std::vector<std::string> arguments = {"zanstats"};
    arguments.insert(arguments.end(), c.words.begin(), c.words.end());
    const RunResult run = RunZanstats(dir, arguments, "5 -1 -1");
    const std::string label = ::testing::PrintToString(c.words);
    EXPECT_EQ(run.out.find(EditWonHeading) != std::string::npos, c.prompts) << label;
    EXPECT_EQ(FlagIn(ReadWholeFile(dir.file("zanstats")), 5), c.edits ? 2 : 0) << label;
    EXPECT_EQ(run.exitCode, 0) << label;
  }
}

TEST(ZanstatsRun, NamesAndModeWordsOverTheirLimitLoadNothing) {
  TempDir dir;
  const std::string longest(63, 'n'), tooLong(64, 'n');
  for (const std::string& name : {longest, tooLong}) WriteWholeFile(dir.file(name), StatsFileBytes({}));
  const std::string nameError = "\nFile name too long (at most 63 characters).\n";

  EXPECT_EQ(RunZanstats(dir, {longest, "/d", "/n"}).exitCode, 0);
  RunResult run = RunZanstats(dir, {tooLong, "/e"}, "5 -1 -1");
  EXPECT_EQ(run.out, Banner);
  EXPECT_EQ(run.err, nameError);
  EXPECT_EQ(run.exitCode, 1);

  run = RunZanstats(dir, {}, tooLong + "\ne\n5 -1 -1");
  EXPECT_EQ(run.out, Banner + "Enter name of statistics file: ");
  EXPECT_EQ(run.err, nameError);
  EXPECT_EQ(run.exitCode, 1);

  run = RunZanstats(dir, {}, longest + "\n" + std::string(16, 'e') + "\n5 -1 -1");
  EXPECT_EQ(run.out, Banner + "Enter name of statistics file: \n\nDisplay or edit stats (D/E): ");
  EXPECT_EQ(run.err, "\nMode word too long (at most 15 characters).\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(FlagIn(ReadWholeFile(dir.file(longest)), 5), 0);

  run = RunZanstats(dir, {}, longest + "\n" + std::string(15, 'e') + "\n5 -1 -1");
  EXPECT_EQ(FlagIn(ReadWholeFile(dir.file(longest)), 5), 2);
  EXPECT_EQ(run.exitCode, 0);
}

TEST(ZanstatsRun, TheSampleFilesLoad) {
  TempDir dir;
  const std::string data = std::string(ORVALE_SOURCE_DIR) + "/data/";
  RunResult run = RunZanstats(dir, {data + "zanstats", "/d", "/n"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("            Games Played:    71\n"
                         " Different Boards Played:    60\n"
                         "           Average Score:   312\n"
                         "               Games won:    20\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("             Fastest win:  2:08\n"), std::string::npos);
  run = RunZanstats(dir, {data + "zanstats.txt", "/d", "/n"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("               Best game:  2860\n"), std::string::npos) << run.out;
}

}  // namespace
