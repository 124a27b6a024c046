// The file selection dialog against a temporary directory tree.
//
// The tree: A.TIL, B.TIL, NOTE.TXT, PIC.PCX and the directories SUB (with
// INNER.PCX and DEEP) and MANY (23 files). DEEP holds directories whose
// names sort before "." ("#OLD", "$RECYCLE.BIN", "-X"). With "*.TIL" the
// root lists ".", "..", "MANY", "SUB", "A.TIL", "B.TIL": the rows are 10
// pixels high from y 140, so a click at y 145 + 10 * k picks entry k + 1.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/dos/dos.h"
#include "tests/unit/ui_session.h"
#include "ui/directory.h"
#include "ui/file_dialog.h"

namespace {

namespace fs = std::filesystem;
using testsupport::Snapshot;
using uitest::CountLines;
using uitest::KeepDirectory;
using uitest::PageCopy;
using uitest::PaintPattern;
using uitest::ShowsText;
using uitest::UiSession;

void Touch(const fs::path& path) { std::ofstream(path) << "x"; }

class FileDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path root = tree_.path();
    for (const char* name : {"A.TIL", "B.TIL", "NOTE.TXT", "PIC.PCX"}) Touch(root / name);
    fs::create_directories(root / "SUB" / "DEEP");
    for (const char* odd : {"#OLD", "$RECYCLE.BIN", "-X"}) fs::create_directory(root / "SUB" / "DEEP" / odd);
    Touch(root / "SUB" / "INNER.PCX");
    fs::create_directory(root / "MANY");
    for (int i = 1; i <= 23; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "F%02d.TIL", i);
      Touch(root / "MANY" / name);
    }
    fs::current_path(root);
  }

  // A directory of the tree ("SUB\\DEEP"; "" for its root) on the host. The
  // DOS names of the scratch directories change as sessions come and go.
  fs::path Host(std::string below) const {
    for (char& c : below)
      if (c == '\\') c = '/';
    return fs::canonical(fs::path(tree_.path()) / below);
  }

  KeepDirectory keep_;
  testsupport::TempDir tree_;
};

struct Case {
  const char* start;  // directory of the tree to start in
  const char* defaultName;
  const char* script;  // after a first move that tells the dialog where the mouse is
  const char* result;  // nullptr: Cancelled
  const char* endIn;   // directory of the tree current afterwards
  int beeps;
};

const Case Cases[] = {
    // Ways to cancel.
    {"", "", "key Esc\n", nullptr, "", 0},
    {"", "mine.til", "click 300 242\n", nullptr, "", 0},  // Cancel
    {"", "", "click 300 138\n", nullptr, "", 0},          // OK, empty field
    {"", "", "key Enter\n", nullptr, "", 0},
    // The default name, in upper case; the first key replaces it.
    {"", "mine.til", "click 300 138\n", "MINE.TIL", "", 0},
    {"", "mine.til", "key Enter\n", "MINE.TIL", "", 0},
    {"", "mine.til", "type b.til\nkey Enter\n", "B.TIL", "", 0},
    {"", "mine.til", "key Backspace\nkey Enter\n", "MINE.TI", "", 0},
    // Picking: a directory twice opens it; Enter returns its name.
    {"", "", "click 150 175\nclick 150 175\ntype x.til\nkey Enter\n", "X.TIL", "SUB", 0},
    {"", "", "click 150 175\nclick 300 138\nkey Esc\n", nullptr, "SUB", 0},
    {"", "", "click 150 175\nkey Enter\n", "SUB", "", 0},
    // A name typed over a picked directory is a file name for OK too.
    {"", "", "click 150 175\ntype x.til\nclick 300 138\n", "X.TIL", "", 0},
    {"", "", "click 150 185\nclick 150 185\n", "A.TIL", "", 0},
    {"", "", "click 150 195\nclick 300 138\n", "B.TIL", "", 0},
    {"", "", "click 150 185\nclick 150 195\nclick 150 185\nkey Esc\n", nullptr, "", 0},  // not twice in a row
    // The bottom pixel row of the rows' region picks the last row shown:
    // ".", "..", then F01.TIL..., so the tenth row is F08.TIL.
    {"MANY", "", "click 150 240\nclick 150 240\n", "F08.TIL", "MANY", 0},
    // Paths and patterns typed into the field.
    {"SUB", "", "type ..\\*.PCX\nkey Enter\nclick 150 185\nclick 150 185\n", "PIC.PCX", "", 0},
    {"", "", "type *.PCX\nkey Enter\nclick 150 185\nclick 150 185\n", "PIC.PCX", "", 0},
    {"", "", "type SUB\\NAME\nkey Enter\n", "NAME", "SUB", 0},
    {"", "", "type sub\\deep\\\nkey Enter\nkey Esc\n", nullptr, "SUB\\DEEP", 0},
    {"", "", "type NOSUCH\\NAME\nkey Enter\nkey Esc\n", nullptr, "", 0},
    {"SUB", "", "type ..\nkey Enter\nkey Esc\n", nullptr, "", 0},
    {"", "x", "type .\nkey Enter\nkey Enter\n", nullptr, "", 0},
    {"", "", "type a:\nkey Enter\nkey Esc\n", nullptr, "", 0},  // drive A: holds nothing
    // 22 characters at most.
    {"", "", "type abcdefghijklmnopqrstuvw\nkey Enter\n", "ABCDEFGHIJKLMNOPQRSTUV", "", 1},
    // "/" separates like "\": patterns, directories, names in them, "..".
    // (A wrong turn leaves the clicks on empty rows; Esc then cancels.)
    {"SUB", "", "type ../*.PCX\nkey Enter\nclick 150 185\nclick 150 185\nkey Esc\n", "PIC.PCX", "", 0},
    {"", "", "type SUB/NAME\nkey Enter\n", "NAME", "SUB", 0},
    {"", "", "type sub/deep/\nkey Enter\nkey Esc\n", nullptr, "SUB\\DEEP", 0},
    {"SUB\\DEEP", "", "type ../\nkey Enter\nkey Esc\n", nullptr, "SUB", 0},
    {"SUB\\DEEP", "", "type ../../B.TIL\nkey Enter\n", "B.TIL", "", 0},
    // Close, PgUp and ".." go up from a subdirectory, also when names sort
    // before ".." in its list.
    {"SUB", "", "click 300 190\nkey Esc\n", nullptr, "", 0},
    {"SUB\\DEEP", "", "key PgUp\nkey PgUp\nkey Esc\n", nullptr, "", 0},
    {"SUB\\DEEP", "", "click 300 190\nkey Esc\n", nullptr, "SUB", 0},
    {"SUB\\DEEP", "", "type ..\nkey Enter\nkey Esc\n", nullptr, "SUB", 0},
    // Scrolling: 25 entries scroll 15 times, and either end beeps.
    {"MANY", "", "key Up\nkey Esc\n", nullptr, "MANY", 1},
    {"MANY", "",
     "key Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\n"
     "key Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Esc\n",
     nullptr, "MANY", 0},
    {"MANY", "",
     "key Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\n"
     "key Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Esc\n",
     nullptr, "MANY", 1},
    {"", "", "click 252 245\nclick 252 135\nclick 252 135\nkey Esc\n", nullptr, "", 3},  // the arrows
};

TEST_F(FileDialogTest, Outcomes) {
  for (const Case& c : Cases) {
    SCOPED_TRACE(std::string(c.start) + ": " + c.script);
    fs::current_path(tree_.path());
    ASSERT_EQ(dos::ChangeDirectory(*c.start ? c.start : "."), 0);
    UiSession session(std::string("move 600 300\n") + c.script);
    PaintPattern();
    const auto before = PageCopy();
    const std::string result = FileDialog("*.TIL", c.defaultName, "Select tile set file name:");
    if (c.result)
      EXPECT_EQ(result, c.result);
    else
      EXPECT_TRUE(IsCancelled(result)) << result;
    EXPECT_EQ(fs::current_path(), Host(c.endIn));
    EXPECT_EQ(CountLines(session.SoundLog(), "tone 440 250"), c.beeps);
    HidePointer();
    EXPECT_EQ(PageCopy(), before);
  }
}

TEST_F(FileDialogTest, Layout) {
  UiSession session(
      "move 600 300\nsnap @/open.png\nmove 150 175\nclick 150 175\nmove 600 300\nsnap @/picked.png\nkey Esc\n");
  PaintPattern();
  FileDialog("*.TIL", "", "Select tile set file name: (this part is cut off)");
  const Snapshot s = session.Snap("open.png");
  // The window (100,90)-(356,280) with a blue inner frame.
  EXPECT_EQ(s.at(100, 90), 8);
  EXPECT_EQ(s.at(356, 280), 8);
  EXPECT_EQ(s.at(103, 92), 1);
  // The prompt, cut to 28 characters, and the path line.
  EXPECT_TRUE(ShowsText(s, 116, 105, "Select tile set file name: (", 10));
  EXPECT_EQ(testsupport::CountColour(s, 116 + 8 * 28, 97, 300, 106, 10), 0);
  // The scratch tree's own DOS name changes as other scratch directories
  // come and go, so only its drive and its end are checked.
  EXPECT_TRUE(ShowsText(s, 116, 125, "C:\\", 1));
  int lastBlue = 0;
  for (int x = 116; x < 350; ++x)
    if (testsupport::CountColour(s, x, 117, x, 125, 1) > 0) lastBlue = x;
  const int tailStart = 116 + 8 * ((lastBlue - 116) / 8 - 5);
  EXPECT_TRUE(ShowsText(s, tailStart, 125, "\\*.TIL", 1));
  // The list box and the buttons.
  EXPECT_EQ(s.at(116, 130), 0);
  EXPECT_EQ(s.at(260, 250), 0);
  EXPECT_EQ(s.at(244, 200), 0);
  EXPECT_EQ(s.at(276, 130), 8);
  EXPECT_EQ(s.at(340, 131), 15);
  EXPECT_GT(testsupport::CountColour(s, 277, 131, 339, 145, 2), 0);  // "OK" in green
  EXPECT_GT(testsupport::CountColour(s, 277, 183, 339, 197, 8), 0);  // "Close"
  EXPECT_TRUE(ShowsText(s, 116, 270, "Name:", 1));
  EXPECT_EQ(s.at(164, 272), 1);  // the field's underline
  EXPECT_EQ(s.at(340, 272), 1);
  // Rows: "." and ".." with a triangle and no "\", directories with "\",
  // then the files.
  EXPECT_TRUE(ShowsText(s, 132, 150, ". ", 1));
  EXPECT_TRUE(ShowsText(s, 132, 160, ".. ", 1));
  EXPECT_TRUE(ShowsText(s, 132, 170, "MANY\\", 1));
  EXPECT_TRUE(ShowsText(s, 132, 180, "SUB\\", 1));
  EXPECT_TRUE(ShowsText(s, 132, 190, "A.TIL", 1));
  EXPECT_TRUE(ShowsText(s, 132, 200, "B.TIL", 1));
  EXPECT_EQ(s.at(124, 148), 1);
  EXPECT_EQ(s.at(127, 145), 1);
  EXPECT_EQ(s.at(124, 145), 1);
  EXPECT_EQ(s.at(124, 188), 7);  // no triangle on a file
  // Six entries: the thumb fills the whole track.
  EXPECT_EQ(s.at(246, 140), 1);
  EXPECT_EQ(s.at(258, 240), 1);

  const Snapshot picked = session.Snap("picked.png");
  EXPECT_TRUE(ShowsText(picked, 164, 270, "SUB", 1));
}

// A default name longer than the field (a path given on the command line)
// is drawn only as far as the field goes, and Backspace on it erases
// nothing beyond: the screen around the dialog stays as it was, and
// closing the dialog gives it all back.
TEST_F(FileDialogTest, ALongDefaultNameStaysInsideTheField) {
  const std::string longName = "C:\\A FOLDER WITH A LONG NAME\\AND ANOTHER\\MY FAVOURITE TILES.TIL";
  UiSession session("move 600 300\nsnap @/open.png\nkey Backspace\nsnap @/erased.png\nkey Esc\n");
  PaintPattern();
  const auto before = PageCopy();
  EXPECT_TRUE(IsCancelled(FileDialog("*.TIL", longName, "Save tile into file:")));
  HidePointer();
  EXPECT_EQ(PageCopy(), before);
  for (const char* name : {"open.png", "erased.png"}) {
    SCOPED_TRACE(name);
    const Snapshot s = session.Snap(name);
    int outside = 0;
    for (int y = 0; y < 350; ++y)
      for (int x = 0; x < 640; ++x)
        if ((x < 100 || x > 356 || y < 90 || y > 280) && s.at(x, y) != before[y * 640 + x]) ++outside;
    EXPECT_EQ(outside, 0);
    // The field shows the name's first 22 characters, up to its right end.
    EXPECT_TRUE(ShowsText(s, 164, 270, longName.substr(0, 22), 1));
  }
}

TEST_F(FileDialogTest, ScrolledListAndThumb) {
  ASSERT_EQ(dos::ChangeDirectory("MANY"), 0);
  // The track: 25 entries, so a click at y 235 scrolls to (235 - 135) * 15 / 100 = 15.
  UiSession session("move 600 300\nclick 252 235\nmove 600 300\nsnap @/end.png\nkey Esc\n");
  FileDialog("*.TIL", "", "Select:");
  const Snapshot s = session.Snap("end.png");
  EXPECT_TRUE(ShowsText(s, 132, 150, "F14.TIL", 1));
  EXPECT_TRUE(ShowsText(s, 132, 240, "F23.TIL", 1));
  // thumbTop 15 * 100 / 25 = 60, length 1000 / 25 = 40.
  EXPECT_EQ(s.at(246, 200), 1);
  EXPECT_EQ(s.at(258, 240), 1);
  EXPECT_EQ(s.at(250, 199), 7);
  EXPECT_NE(s.at(250, 220), 1);
}

// The drive list needs the root of C:, which is the host's root.
TEST_F(FileDialogTest, DriveList) {
  struct DriveCase {
    const char* script;
    bool atRoot;  // the listing of C:\ shows again at the snapshot
  };
  const DriveCase cases[] = {
      // Picking C: twice opens its root.
      {"click 300 190\nmove 600 300\nsnap @/drives.png\nclick 150 165\nclick 150 165\nmove 600 300\n"
       "snap @/after.png\nkey Esc\n",
       true},
      // OK with no drive picked leaves the drive list for what is current.
      {"click 300 190\nmove 600 300\nsnap @/drives.png\nclick 300 138\nmove 600 300\n"
       "snap @/after.png\nkey Esc\n",
       true},
      // A drive without a disk is refused: the current directory shows again.
      {"key PgUp\nmove 600 300\nsnap @/drives.png\nclick 150 145\nclick 150 145\nmove 600 300\n"
       "snap @/after.png\nkey Esc\n",
       true},
  };
  for (const DriveCase& c : cases) {
    SCOPED_TRACE(c.script);
    ASSERT_EQ(dos::ChangeDirectory("\\"), 0);
    UiSession session(std::string("move 600 300\n") + c.script);
    EXPECT_TRUE(IsCancelled(FileDialog("*.TIL", "", "Select:")));
    EXPECT_EQ(dos::CurrentDosDirectory(), "C:\\");
    const Snapshot drives = session.Snap("drives.png");
    EXPECT_TRUE(ShowsText(drives, 116, 125, "Drives:       ", 1));
    EXPECT_TRUE(ShowsText(drives, 132, 150, "A:", 1));
    EXPECT_TRUE(ShowsText(drives, 132, 160, "B:", 1));
    EXPECT_TRUE(ShowsText(drives, 132, 170, "C:", 1));
    EXPECT_EQ(testsupport::CountColour(drives, 246, 141, 258, 239, 1), 0);  // no thumb
    const Snapshot after = session.Snap("after.png");
    EXPECT_TRUE(ShowsText(after, 116, 125, "C:\\*.TIL", 1));
  }
}

// A drive with "/" for "\": to the drive's root, then down the path.
TEST_F(FileDialogTest, DriveThenSlashedPath) {
  ASSERT_EQ(dos::ChangeDirectory("SUB"), 0);
  UiSession session("move 600 300\ntype c:/tmp/\nkey Enter\nkey Esc\n");
  EXPECT_TRUE(IsCancelled(FileDialog("*.TIL", "", "Select:")));
  EXPECT_EQ(dos::CurrentDosDirectory(), "C:\\TMP");
}

// Two directories whose names differ only in case: the list shows "Sub" as
// SUB\ and "sub" under an alias. Every spelling of SUB means the one listed
// as SUB\, even where a host name of exactly those letters is the other.
TEST(FileDialogNames, TypedNamesMeanWhatTheListShows) {
  KeepDirectory keep;
  testsupport::TempDir tree;
  const fs::path root = tree.path();
  for (const char* dir : {"Sub", "sub"}) {
    fs::create_directory(root / dir);
    Touch(root / dir / "A.TIL");
  }
  fs::current_path(root);
  std::vector<std::string> directories;
  dos::Search search;
  dos::FindEntry entry;
  for (int r = search.First("*.*", dos::AttrDirectory, entry); r == 0; r = search.Next(entry))
    directories.push_back(entry.name);
  ASSERT_EQ(directories.size(), 4u);  // ".", "..", SUB and the alias
  const std::string alias = directories[2] == "SUB" ? directories[3] : directories[2];
  ASSERT_NE(alias.find('~'), std::string::npos) << alias;

  const struct {
    std::string typed;
    const char* endIn;
  } cases[] = {
      {"sub\\A.TIL", "Sub"},
      {"Sub\\A.TIL", "Sub"},
      {"SUB\\a.til", "Sub"},
      {"sub/a.til", "Sub"},
      {"sub\\", "Sub"},
      {alias + "\\A.TIL", "sub"},
      {NormalizeName(alias) + "/a.til", "sub"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    fs::current_path(root);
    UiSession session("move 600 300\ntype " + c.typed + "\nkey Enter\nkey Esc\n");
    const std::string result = FileDialog("*.TIL", "", "Select tile set to delete:");
    if (c.typed.back() == '\\')
      EXPECT_TRUE(IsCancelled(result)) << result;
    else
      EXPECT_EQ(result, "A.TIL");
    EXPECT_EQ(fs::current_path(), fs::canonical(root / c.endIn));
  }
}

// A directory entered through a link: the path line shows the way the user
// came, and going up returns beside the link, not to the target's parent.
TEST(FileDialogNames, UpFromALinkedDirectoryReturnsBesideTheLink) {
  KeepDirectory keep;
  testsupport::TempDir tree;
  const fs::path root = tree.path();
  fs::create_directories(root / "REAL" / "INNER");
  fs::create_directory(root / "WALK");
  fs::create_directory_symlink("../REAL/INNER", root / "WALK" / "LINK");
  fs::current_path(root / "WALK");
  const std::string walk = dos::CurrentDosDirectory();

  {
    UiSession session("move 600 300\ntype LINK\\\nkey Enter\nmove 600 300\nsnap @/inside.png\ntype X.TIL\nkey Enter\n");
    EXPECT_EQ(FileDialog("*.TIL", "", "Select:"), "X.TIL");
    EXPECT_EQ(dos::CurrentDosDirectory(), walk + "\\LINK");
    const std::string line = "C:\\" + (walk.substr(3) + "\\LINK\\*.TIL").substr(0, 25);
    EXPECT_TRUE(ShowsText(session.Snap("inside.png"), 116, 125, line, 1)) << line;
  }
  for (const char* up : {"key PgUp\n", "click 300 190\n", "type ..\nkey Enter\n"}) {
    SCOPED_TRACE(up);
    ASSERT_EQ(dos::ChangeDirectory(walk + "\\LINK"), 0);
    UiSession session(std::string("move 600 300\n") + up + "key Esc\n");
    EXPECT_TRUE(IsCancelled(FileDialog("*.TIL", "", "Select:")));
    EXPECT_EQ(dos::CurrentDosDirectory(), walk);
    EXPECT_EQ(fs::current_path(), fs::canonical(root / "WALK"));
  }
}

TEST(FileDialog, SelectFileStartsWithAnEmptyField) {
  KeepDirectory keep;
  testsupport::TempDir dir;
  Touch(std::filesystem::path(dir.path()) / "PIC.PCX");
  std::filesystem::current_path(dir.path());
  // ".", "..", then PIC.PCX in the third row.
  UiSession session("move 600 300\nsnap @/empty.png\nclick 150 165\nclick 150 165\n");
  EXPECT_EQ(SelectFile("*.PCX", "Select picture to import:"), "PIC.PCX");
  const Snapshot s = session.Snap("empty.png");
  EXPECT_EQ(testsupport::CountColour(s, 164, 262, 340, 270, 1), 0);
  EXPECT_EQ(session.SoundLog(), "click\nclick\n");
}

}  // namespace
