// Sets in company: a link another user planted in a shared folder, another
// program writing the set the panel shows, a lock held elsewhere, a crash
// between two writes, a flush that fails.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/file_events.h"
#include "tests/support/other_user.h"
#include "tests/support/run_program.h"
#include "tests/support/snapshot.h"
#include "tests/support/tileset_fixtures.h"

namespace {

using namespace tilesetfixture;
using testsupport::FileEvents;
using testsupport::ShellWord;
namespace fs = std::filesystem;

struct Outcome {
  testsupport::RunResult result;
  Snapshot snapshot;
};

// Runs the editor in `directory` on `script`, with the set `arguments`, the
// file events given, and any extra options before them.
Outcome RunEditor(const Script& script, const std::string& directory, std::vector<std::string> arguments,
                  const FileEvents& events = {}, std::vector<std::string> options = {}) {
  TempDir scratch;
  WriteWholeFile(scratch.file("session.script"), script.Text());
  std::vector<std::string> command = {"--script", scratch.file("session.script"), "--snapshot",
                                      scratch.file("snapshot.png"), "--no-mouse"};
  command.insert(command.end(), options.begin(), options.end());
  command.insert(command.end(), arguments.begin(), arguments.end());
  testsupport::RunOptions run;
  run.workingDirectory = directory;
  Outcome outcome;
  outcome.result = testsupport::RunWithFileEvents(ORVALE_BINARY, command, run, events);
  outcome.snapshot = ReadSnapshot(scratch.file("snapshot.png"));
  return outcome;
}

// The disk error box says "Error 5." and "File access denied." with a third
// red line of `noteLength` characters.
::testing::AssertionResult AccessDeniedWithNote(const Snapshot& s, int noteLength) {
  if (!WindowShown(s, 100, 100, 326, 154) || s.at(104, 103) != 14)
    return ::testing::AssertionFailure() << "no disk error box with a note";
  auto lineLength = [&](int bottom) {
    for (int x = 320; x >= 110; --x)
      if (CountColour(s, x, bottom - 7, x, bottom, 4) > 0) return (x - 110) / 8 + 1;
    return 0;
  };
  const int code = lineLength(115), text = lineLength(126), note = lineLength(137);
  if (code == 8 && text == 19 && note == noteLength) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "lines of " << code << ", " << text << " and " << note << " characters";
}

constexpr int ForeignLinkNoteLength = 20;  // "Another user's link."
constexpr int InUseNoteLength = 18;        // "In use; try again."

std::string TilsetCommand(const std::vector<std::string>& arguments) {
  std::string command = ShellWord(TILSET_BINARY);
  for (const std::string& a : arguments) command += " " + ShellWord(a);
  return command;
}

// A picture of fixture tile `tag`, made by tilset, to be put into a set by
// "another program" while the editor runs.
void MakeTilePicture(const TempDir& dir, int tag, const std::string& name) {
  WriteWholeFile(dir.file("SOURCE.TIL"), SetBytes(1, tag));
  ASSERT_EQ(testsupport::RunProgram(TILSET_BINARY, {"get", dir.file("SOURCE.TIL"), "1", dir.file(name)}).exitCode, 0);
  fs::remove(dir.file("SOURCE.TIL"));
}

// Only the names given are in `directory`: no journal, no temporary file.
::testing::AssertionResult OnlyFiles(const std::string& directory, std::vector<std::string> names) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(directory)) found.push_back(entry.path().filename().string());
  std::sort(found.begin(), found.end());
  std::sort(names.begin(), names.end());
  if (found == names) return ::testing::AssertionSuccess();
  std::string list;
  for (const std::string& name : found) list += " " + name;
  return ::testing::AssertionFailure() << "the folder holds" << list;
}

// --- links --------------------------------------------------------------------

// As root, with a shared folder like /tmp where "nobody" planted links to
// root's private files: the editor refuses to save, read, delete or write
// its snapshot and sound log through them, says so, and writes nothing
// anywhere. A link root made there itself still works.
TEST(TileSetCompany, AnotherUsersLinkInASharedFolderIsNeverFollowed) {
  if (const std::string why = testsupport::WhyNoOtherUser(); !why.empty()) GTEST_SKIP() << why;
  TempDir dir;
  testsupport::MakeSharedFolder(dir.path(), dir.file("SHARED"));
  fs::create_directory(dir.file("PRIVATE"));
  fs::permissions(dir.file("PRIVATE"), fs::perms::owner_all);
  const std::string privateSet = SetBytes(3, 1);
  for (const char* name : {"SET.TIL", "GONE.TIL", "MINE.TIL", "snap.png", "sound.log"})
    WriteWholeFile(dir.file(std::string("PRIVATE/") + name), privateSet);
  using testsupport::OtherGroup;
  using testsupport::OtherUser;
  ASSERT_TRUE(testsupport::SymlinkAs(OtherUser, OtherGroup, dir.file("PRIVATE/SET.TIL"), dir.file("SHARED/SET.TIL")));
  ASSERT_TRUE(testsupport::SymlinkAs(OtherUser, OtherGroup, dir.file("PRIVATE"), dir.file("SHARED/DIR")));
  ASSERT_TRUE(testsupport::SymlinkAs(OtherUser, OtherGroup, dir.file("PRIVATE/snap.png"), dir.file("SHARED/snap.png")));
  ASSERT_TRUE(
      testsupport::SymlinkAs(OtherUser, OtherGroup, dir.file("PRIVATE/sound.log"), dir.file("SHARED/sound.log")));
  fs::create_symlink(dir.file("PRIVATE/MINE.TIL"), dir.file("SHARED/MINE.TIL"));

  TempDir snaps;
  // Saving into the link: reading it first is refused, and so is the save.
  const Script save = Script()
                          .LeaveTitle()
                          .Keys({"C", "Space", "s"})
                          .Type("SHARED\\SET.TIL")
                          .Key("Enter")
                          .Snap(snaps.file("read.png"))
                          .Key("Space")
                          .Snap(snaps.file("save.png"))
                          .Key("Space");
  const auto saved = RunEditor(save, dir.path(), {});
  ASSERT_TRUE(saved.snapshot.valid()) << saved.result.err;
  EXPECT_TRUE(AccessDeniedWithNote(ReadSnapshot(snaps.file("read.png")), ForeignLinkNoteLength));
  EXPECT_TRUE(AccessDeniedWithNote(ReadSnapshot(snaps.file("save.png")), ForeignLinkNoteLength));
  EXPECT_NE(saved.result.err.find(dir.file("SHARED/SET.TIL") +
                                  ": a link in a shared folder that belongs to another user; it is not followed"),
            std::string::npos)
      << saved.result.err;
  EXPECT_EQ(LabelLength(saved.snapshot), 13);  // still unsaved

  // An author line into the link: record 1 is not even read.
  const Script author =
      Script().LeaveTitle().Key("n").Type("SHARED\\SET.TIL").Key("Enter").Snap(snaps.file("author.png")).Key("Space");
  const auto named = RunEditor(author, dir.path(), {});
  ASSERT_TRUE(named.snapshot.valid()) << named.result.err;
  EXPECT_TRUE(AccessDeniedWithNote(ReadSnapshot(snaps.file("author.png")), ForeignLinkNoteLength));

  // A folder reached through such a link: nothing in it is read or deleted.
  const Script erase = Script()
                           .LeaveTitle()
                           .Key("Alt-D")
                           .Type("SHARED\\DIR\\GONE.TIL")
                           .Keys({"Enter", "y"})
                           .Snap(snaps.file("delete.png"))
                           .Key("Space");
  const auto erased = RunEditor(erase, dir.path(), {});
  ASSERT_TRUE(erased.snapshot.valid()) << erased.result.err;
  EXPECT_TRUE(AccessDeniedWithNote(ReadSnapshot(snaps.file("delete.png")), ForeignLinkNoteLength));

  // The snapshot and the sound log of a run.
  const auto outputs =
      RunEditor(Script().LeaveTitle(), dir.path(), {}, {}, {"--sound-log", dir.file("SHARED/sound.log")});
  EXPECT_NE(outputs.result.err.find("cannot write the sound log"), std::string::npos) << outputs.result.err;
  const auto snapshot = testsupport::RunProgram(
      ORVALE_BINARY, {"--script", "/dev/null", "--snapshot", dir.file("SHARED/snap.png"), "--no-mouse"});
  EXPECT_NE(snapshot.err.find("cannot write the snapshot"), std::string::npos) << snapshot.err;

  for (const char* name : {"SET.TIL", "GONE.TIL", "snap.png", "sound.log"})
    EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file(std::string("PRIVATE/") + name)), privateSet)) << name;
  EXPECT_TRUE(OnlyFiles(dir.file("SHARED"), {"SET.TIL", "DIR", "snap.png", "sound.log", "MINE.TIL"}));

  // root's own link in the shared folder is followed.
  Script own = Script().LeaveTitle().Keys({"C", "Space", "s"}).Type("SHARED\\MINE.TIL").Key("Enter");
  const auto mine = RunEditor(own.Then("type 2\nkey Enter\n"), dir.path(), {});
  ASSERT_TRUE(mine.snapshot.valid()) << mine.result.err;
  const std::string written = ReadWholeFile(dir.file("PRIVATE/MINE.TIL"));
  EXPECT_EQ(written.size(), privateSet.size());
  EXPECT_NE(Record(written, 2), Record(privateSet, 2));
  EXPECT_TRUE(fs::is_symlink(dir.file("SHARED/MINE.TIL")));
}

// --- another program writes the set the panel shows ---------------------------

// The editor reads the set at start (two opens). Then, just before the
// command's own open, "another program" (tilset) puts a new tile into the
// set. Each command works on the set as it is now: nothing that program
// wrote is lost, and the panel shows what the file holds.
TEST(TileSetCompany, ACommandWorksOnTheSetAsAnotherProgramLeftIt) {
  const int NewTag = 30;
  const struct {
    const char* what;
    const char* keys;  // after leaving the title
    int openCount;     // the open of SET.TIL the other program comes before
    int putSlot;       // where it puts tile NewTag
    std::function<void(const std::string& file, const Snapshot& s)> check;
  } cases[] = {
      {"swap 6 and 42: the new tile moves to 42", "key Alt-S\ntype 6\nkey Enter\ntype 42\nkey Enter\nkey y\n", 3, 6,
       [](const std::string& file, const Snapshot& s) {
         EXPECT_TRUE(SameBytes(Record(file, 42), TileRecordBytes(NewTag)));
         EXPECT_TRUE(SameBytes(Record(file, 6), TileRecordBytes(42)));
         EXPECT_TRUE(SlotShowsTile(s, 42, NewTag));
         EXPECT_TRUE(SlotShowsTile(s, 6, 42));
       }},
      {"save into slot 2: the panel shows the new tile in 6", "key C\nkey Space\nkey s\nkey Enter\ntype 2\nkey Enter\n",
       3, 6,
       [](const std::string& file, const Snapshot& s) {
         EXPECT_TRUE(SameBytes(Record(file, 6), TileRecordBytes(NewTag)));
         EXPECT_NE(Record(file, 2), TileRecordBytes(2));
         EXPECT_TRUE(SlotShowsTile(s, 6, NewTag));
         EXPECT_TRUE(SlotShowsRecord(s, 2, Record(file, 2)));
       }},
      {"author line over a new tile 1: its pixels stay", "key n\nkey Enter\ntype Ada\nkey Enter\nkey y\n", 4, 1,
       [](const std::string& file, const Snapshot& s) {
         EXPECT_EQ(file.substr(0, 21), std::string("Ada") + std::string(18, '\0'));
         EXPECT_TRUE(SameBytes(Record(file, 1).substr(21), TileRecordBytes(NewTag).substr(21)));
         EXPECT_TRUE(SlotShowsTile(s, 1, NewTag, true));
         EXPECT_EQ(AuthorLength(s), 13 + 3);
       }},
      {"delete: the panel keeps the tiles the set had last", "key Alt-D\ntype SET.TIL\nkey Enter\nkey y\nkey Space\n",
       3, 3,
       [](const std::string& file, const Snapshot& s) {
         EXPECT_TRUE(file.empty());
         EXPECT_TRUE(SlotShowsTile(s, 3, NewTag));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    MakeTilePicture(dir, NewTag, "new.png");
    WriteWholeFile(dir.file("SET.TIL"), SetBytes(42, 1));
    FileEvents events;
    events.openName = "SET.TIL";
    events.openCount = c.openCount;
    events.command = TilsetCommand({"put", dir.file("SET.TIL"), std::to_string(c.putSlot), dir.file("new.png")});
    const auto run = RunEditor(Script().LeaveTitle().Then(c.keys), dir.path(), {"SET"}, events);
    ASSERT_TRUE(run.snapshot.valid()) << run.result.err;
    EXPECT_EQ(run.result.err, "");
    c.check(fs::exists(dir.file("SET.TIL")) ? ReadWholeFile(dir.file("SET.TIL")) : "", run.snapshot);
    EXPECT_TRUE(OnlyFiles(dir.path(), fs::exists(dir.file("SET.TIL")) ? std::vector<std::string>{"SET.TIL", "new.png"}
                                                                      : std::vector<std::string>{"new.png"}));
  }
}

// Another program holds the set's lock (here: reads it, under the shared
// lock) for longer than the editor waits: the swap says so and changes
// nothing, on the screen either.
TEST(TileSetCompany, ASetLockedElsewhereIsReportedAfterAFewSecondsAndNothingChanges) {
  TempDir dir, snaps;
  const std::string original = SetBytes(6, 1);
  WriteWholeFile(dir.file("SET.TIL"), original);
  const int reader = open(dir.file("SET.TIL").c_str(), O_RDONLY);
  ASSERT_EQ(flock(reader, LOCK_SH), 0);
  const Script swap = Script()
                          .LeaveTitle()
                          .Key("Alt-S")
                          .Type("2")
                          .Key("Enter")
                          .Type("5")
                          .Keys({"Enter", "y"})
                          .Snap(snaps.file("box.png"))
                          .Key("Space");
  const auto run = RunEditor(swap, dir.path(), {"SET"});
  close(reader);
  ASSERT_TRUE(run.snapshot.valid()) << run.result.err;
  EXPECT_TRUE(AccessDeniedWithNote(ReadSnapshot(snaps.file("box.png")), InUseNoteLength));
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("SET.TIL")), original));
  EXPECT_TRUE(SlotShowsTile(run.snapshot, 2, 2));
  EXPECT_TRUE(SlotShowsTile(run.snapshot, 5, 5));
}

// --- crashes ------------------------------------------------------------------

Script SwapScript(int first, int second) {
  return Script()
      .LeaveTitle()
      .Key("Alt-S")
      .Type(std::to_string(first))
      .Key("Enter")
      .Type(std::to_string(second))
      .Keys({"Enter", "y"});
}

const std::string NoFile = "(no file)";

// What the next program to open the set finds: tilset reads it, which puts
// a crash's journal right first.
std::string SetAfterReopening(const TempDir& dir) {
  testsupport::RunProgram(TILSET_BINARY, {"info", dir.file("SET.TIL")});
  return fs::exists(dir.file("SET.TIL")) ? ReadWholeFile(dir.file("SET.TIL")) : NoFile;
}

// Killed after the first of the swap's two records went in: at the next
// opening the set is the old one again, not one with the same tile twice.
TEST(TileSetCompany, AKillBetweenTheSwapsTwoWritesLeavesTheOldSet) {
  TempDir dir;
  const std::string original = SetBytes(8, 1);
  WriteWholeFile(dir.file("SET.TIL"), original);
  FileEvents events;
  events.writesFile = dir.file("SET.TIL");
  events.writes = 1;
  events.signal = SIGKILL;
  const auto run = RunEditor(SwapScript(3, 7), dir.path(), {"SET"}, events);
  EXPECT_EQ(run.result.exitCode, 128 + SIGKILL);
  EXPECT_TRUE(SameBytes(SetAfterReopening(dir), original));
  EXPECT_TRUE(OnlyFiles(dir.path(), {"SET.TIL"}));
}

// Killed after each change the command makes to the folder in turn (and,
// with `torn`, also half-way through each write): once the set has been
// opened again it is the old one or the new one, and nothing else is left
// beside it.
void KillAtEveryStep(const char* what, const Script& script, const std::string& original, const std::string& done,
                     bool torn) {
  SCOPED_TRACE(what);
  for (int step = 1;; ++step) {
    bool finished = false;
    for (const bool half : {false, true}) {
      if (half && !torn) continue;
      SCOPED_TRACE("killed after step " + std::to_string(step) + (half ? ", half-way through it" : ""));
      TempDir dir;
      WriteWholeFile(dir.file("SET.TIL"), original);
      FileEvents events;
      events.folder = dir.path();
      events.step = step;
      events.signal = SIGKILL;
      events.tornWrite = half;
      const auto run = RunEditor(script, dir.path(), {"SET"}, events);
      const std::string after = SetAfterReopening(dir);
      EXPECT_TRUE(after == original || after == done) << after.size() << " bytes";
      EXPECT_TRUE(
          OnlyFiles(dir.path(), after == NoFile ? std::vector<std::string>{} : std::vector<std::string>{"SET.TIL"}));
      finished = run.result.exitCode != 128 + SIGKILL;
    }
    if (finished) return;
    ASSERT_LT(step, 40) << "the command never finished";
  }
}

TEST(TileSetCompany, AKillAtAnyStepOfASwapOrASaveLeavesTheOldSetOrTheNew) {
  const std::string original = SetBytes(8, 1);
  std::string swapped = original;
  swapped.replace(2 * 800, 800, Record(original, 7));
  swapped.replace(6 * 800, 800, Record(original, 3));
  KillAtEveryStep("swap", SwapScript(3, 7), original, swapped, true);
  // Saving the working tile (the blank tile with a light red dot) over
  // tile 9, past the end.
  const Script save = Script().LeaveTitle().Keys({"C", "Space", "s", "Enter"}).Type("9").Key("Enter");
  TempDir probe;
  WriteWholeFile(probe.file("SET.TIL"), original);
  ASSERT_TRUE(RunEditor(save, probe.path(), {"SET"}).snapshot.valid());
  KillAtEveryStep("save", save, original, ReadWholeFile(probe.file("SET.TIL")), false);
}

TEST(TileSetCompany, AKillAtAnyStepOfAnAuthorLineOrADeleteLeavesTheOldSetOrTheNew) {
  const std::string original = SetBytes(8, 1);
  std::string named = original;
  named.replace(0, 21, std::string("Zed") + std::string(18, '\0'));
  KillAtEveryStep("author line", Script().LeaveTitle().Then("key n\nkey Enter\ntype Zed\nkey Enter\nkey y\n"), original,
                  named, false);
  KillAtEveryStep("delete", Script().LeaveTitle().Then("key Alt-D\ntype SET.TIL\nkey Enter\nkey y\nkey Space\n"),
                  original, NoFile, false);
}

// A save is done only when the set is on the disk: a flush that fails is a
// failed write, reported, and the tile is not taken for saved.
TEST(TileSetCompany, AFlushThatFailsIsAFailedSave) {
  TempDir dir, snaps;
  const std::string original = SetBytes(3, 1);
  WriteWholeFile(dir.file("SET.TIL"), original);
  FileEvents events;
  events.failFsync = dir.file("SET.TIL");
  Script save =
      Script().LeaveTitle().Keys({"C", "Space", "s", "Enter"}).Type("2").Key("Enter").Snap(snaps.file("box.png"));
  const auto run = RunEditor(save.Then("key Space\n"), dir.path(), {"SET"}, events);
  ASSERT_TRUE(run.snapshot.valid()) << run.result.err;
  const Snapshot box = ReadSnapshot(snaps.file("box.png"));
  EXPECT_TRUE(DiskErrorBoxShown(box) || WindowShown(box, 100, 100, 326, 154));
  EXPECT_EQ(LabelLength(run.snapshot), 13);  // not saved
  EXPECT_TRUE(SameBytes(SetAfterReopening(dir), original));
}

}  // namespace
