// The sample set that ships in data/: 42 tiles and an author line, opened
// the way run.sh runs it, and made by its script byte for byte.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_program.h"
#include "tests/support/snapshot.h"
#include "tests/support/tileset_fixtures.h"

namespace {

using namespace tilesetfixture;
using testsupport::RunProgram;

const std::string SampleDirectory = std::string(ORVALE_SOURCE_DIR) + "/data";

TEST(SampleTileSet, FillsAll42SlotsAndShowsItsAuthor) {
  const std::string file = ReadWholeFile(SampleDirectory + "/SAMPLE.TIL");
  ASSERT_EQ(file.size(), 33600u);
  EXPECT_EQ(file.substr(0, 21), std::string("Orvale developers") + std::string(4, '\0'));

  ScriptOptions options;
  options.workingDirectory = SampleDirectory;
  options.extraArguments = {"--no-mouse", "SAMPLE"};
  const auto run = RunScript(LeaveTitle, options);
  ASSERT_TRUE(run.snapshot.valid()) << run.result.err;
  for (int slot = 1; slot <= 42; ++slot) {
    std::string record = Record(file, slot);
    if (slot == 1) record.replace(0, 21, std::string(21, '\0'));
    EXPECT_TRUE(SlotShowsRecord(run.snapshot, slot, record));
    // A tile with a picture on its face, not one colour.
    EXPECT_LT(
        CountColour(run.snapshot, SlotLeft(slot) + 5, SlotTop(slot) + 1, SlotLeft(slot) + 38, SlotTop(slot) + 34, 7),
        34 * 34);
  }
  EXPECT_EQ(AuthorLength(run.snapshot), 30);  // "Tile Set By: Orvale developers"
}

TEST(SampleTileSet, TheScriptWritesTheShippedFile) {
  TempDir dir;
  const auto made = RunProgram(
      "/usr/bin/env",
      {"python3", std::string(ORVALE_SOURCE_DIR) + "/scripts/make_sample_tileset.py", dir.file("SAMPLE.TIL")});
  if (made.exitCode == 127) GTEST_SKIP() << "python3 is not installed";
  ASSERT_EQ(made.exitCode, 0) << made.err;
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("SAMPLE.TIL")), ReadWholeFile(SampleDirectory + "/SAMPLE.TIL")));
}

}  // namespace
