// The window's title names the set the panel shows and says whether the
// working tile has unsaved changes, after every command that changes
// either (read through the title log, one line a title).

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/tileset_fixtures.h"

namespace {

using namespace tilesetfixture;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(WindowTitle, FollowsTheOpenSetAndUnsavedChanges) {
  TempDir dir;
  WriteWholeFile(dir.file("A.TIL"), SetBytes(3, 1));
  WriteWholeFile(dir.file("B.TIL"), SetBytes(3, 10));
  Script script = Script().LeaveTitle();
  script.Keys({"9", "Space"});                                                // a plotted pixel
  script.Keys({"s", "Enter"}).Type("5").Key("Enter");                         // saved into A.TIL
  script.Key("r").Type("B").Key("Enter");                                     // B.TIL read
  script.Key("Space");                                                        // plotted again
  script.Key("Alt-S").Type("1").Key("Enter").Type("2").Keys({"Enter", "y"});  // two tiles of B.TIL swapped
  script.Key("Alt-D").Type("B").Keys({"Enter", "y", "Space"});                // B.TIL deleted
  script.Key("Alt-D").Type("A").Keys({"Enter", "y", "Space"});                // a set not shown deleted
  script.Keys({"X", "y"});                                                    // New
  const std::string log = dir.file("titles.log");
  const auto run = RunScript(script, In(dir, {"--no-mouse", "--title-log", log, "A"}));
  EXPECT_EQ(run.result.exitCode, 2) << run.result.err;
  EXPECT_FALSE(std::filesystem::exists(dir.file("B.TIL")));
  EXPECT_EQ(Lines(ReadWholeFile(log)),
            (std::vector<std::string>{"A.TIL - Orvale", "A.TIL * - Orvale", "A.TIL - Orvale", "B.TIL - Orvale",
                                      "B.TIL * - Orvale", "* - Orvale", "Orvale"}));
}

}  // namespace
