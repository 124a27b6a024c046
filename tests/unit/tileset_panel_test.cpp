// A set named on the command line with a folder is read from inside that
// folder, under the name the folder's listing shows.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/dos/dos.h"
#include "tests/support/run_program.h"
#include "tests/unit/ui_session.h"
#include "tileset/panel.h"

namespace {

namespace fs = std::filesystem;

TEST(CommandLineSet, TheEditorStartsInTheFolderOfTheSet) {
  uitest::KeepDirectory keep;
  testsupport::TempDir tree;
  const fs::path root = fs::canonical(tree.path());
  // A folder of 120 characters and more, with spaces, and a set whose host
  // name is no DOS name.
  const fs::path folder = root / "a folder with spaces" / "and one inside it whose name goes on well past a DOS name";
  fs::create_directories(folder);
  testsupport::WriteWholeFile((folder / "My Favourite Tiles.TIL").string(), "set");
  fs::create_directory(root / "SUB");
  testsupport::WriteWholeFile((root / "SUB" / "A.TIL").string(), "a");
  const std::string longPath = (folder / "My Favourite Tiles.TIL").string();
  ASSERT_GE(longPath.size(), 120u);

  struct Case {
    std::string name;
    std::string result;  // "" : the name comes back unchanged
    fs::path current;    // the current directory afterwards
  };
  const Case cases[] = {
      {longPath, "*", folder},  // its alias, checked below
      {"SUB\\A.TIL", "A.TIL", root / "SUB"},
      {"sub/a.til", "A.TIL", root / "SUB"},
      {"SUB\\NEW.TIL", "NEW.TIL", root / "SUB"},  // a new set in that folder
      {"C:SUB\\A.TIL", "A.TIL", root / "SUB"},
      {"A.TIL", "", root},  // no folder: nothing changes
      {"NOSUCH\\A.TIL", "", root},
      {"SUB\\*.TIL", "", root},
      {"A:\\A.TIL", "", root},  // a drive with nothing behind it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::current_path(root);
    const std::string got = EnterFolderOf(c.name);
    EXPECT_EQ(fs::current_path(), c.current);
    EXPECT_EQ(dos::GetCurrentDrive(), 2);
    if (c.result.empty()) {
      EXPECT_EQ(got, c.name);
    } else if (c.result == "*") {
      // Short enough for the dialogs' fields, and it opens the same file.
      EXPECT_LE(got.size(), 12u);
      EXPECT_NE(got.find('~'), std::string::npos);
      dos::File file;
      EXPECT_EQ(dos::Open(got, dos::Access::Read, file), 0);
    } else {
      EXPECT_EQ(got, c.result);
    }
  }
}

}  // namespace
