// The slips that must never cost a file: a picture named where the set
// belongs (arguments the wrong way round), one file named as both input and
// output, read-only files, existing files of another kind; and the
// conventions of a console tool (-h, unknown short options, no picture on
// a terminal, a warning for what export leaves out).

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/tilset/tilset_fixtures.h"

namespace {

using namespace tilsetfixture;
namespace fs = std::filesystem;

// Every file in `dir` and its bytes, to show that nothing changed.
std::vector<std::pair<std::string, std::string>> Contents(const TempDir& dir) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& entry : fs::directory_iterator(dir.path()))
    if (entry.is_regular_file()) files.emplace_back(entry.path().filename().string(), ReadWholeFile(entry.path()));
  std::sort(files.begin(), files.end());
  return files;
}

struct Refusal {
  std::vector<std::string> arguments;
  int status;
  std::string message;  // all of standard error
};

// Runs each refusal in `dir` and checks that it said so and changed nothing.
void ExpectRefusals(const TempDir& dir, const std::vector<Refusal>& refusals) {
  for (const Refusal& r : refusals) {
    std::string shown;
    for (const auto& a : r.arguments) shown += " " + a;
    SCOPED_TRACE("tilset" + shown);
    const auto before = Contents(dir);
    const auto run = Tilset(r.arguments, dir);
    EXPECT_EQ(run.exitCode, r.status);
    EXPECT_EQ(run.err, r.message);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(Contents(dir) == before) << "a file changed";
  }
}

TEST(TilsetSlips, APictureNamedAsTheSetIsRefusedWithTheCommandMeant) {
  TempDir dir;
  WriteWholeFile(dir.file("MY.TIL"), SampleSet());
  ASSERT_EQ(Tilset({"export", "MY.TIL", "sheet.png"}, dir).exitCode, 0);
  ASSERT_EQ(Tilset({"get", "MY.TIL", "5", "tile.png"}, dir).exitCode, 0);
  ASSERT_GE(ReadWholeFile(dir.file("sheet.png")).size(), 800u);  // a whole record's worth
  std::vector<Refusal> refusals = {
      {{"export", "sheet.png", "MY.TIL"},
       1,
       "tilset: sheet.png: a PNG picture, not a tile set; did you mean 'tilset import sheet.png MY.TIL'?\n"},
      {{"export", "sheet.png", "MY.TIL", "--scale", "4", "--gap", "2"},
       1,
       "tilset: sheet.png: a PNG picture, not a tile set; did you mean 'tilset import sheet.png MY.TIL --scale 4 "
       "--gap 2'?\n"},
      {{"get", "sheet.png", "1", "MY.TIL"},
       1,
       "tilset: sheet.png: a PNG picture, not a tile set; did you mean 'tilset put MY.TIL 1 sheet.png'?\n"},
      {{"put", "sheet.png", "3", "tile.png"},
       1,
       "tilset: sheet.png: a PNG picture, not a tile set; did you mean 'tilset put tile.png 3 sheet.png'?\n"},
      {{"info", "sheet.png"}, 1, "tilset: sheet.png: a PNG picture, not a tile set\n"},
  };
  // The other common pictures, as ImageMagick writes them.
  for (const char* kind : {"JPEG", "GIF", "BMP", "TIFF", "WebP"}) {
    std::string name = std::string("picture.") + kind;
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    ASSERT_EQ(Convert({"sheet.png", name}, dir).exitCode, 0) << name;
    refusals.push_back(
        {{"export", name, "MY.TIL"}, 1, "tilset: " + name + ": a " + kind + " picture, not a tile set\n"});
  }
  // A name with a space is quoted as a shell wants it.
  WriteWholeFile(dir.file("MY SET.TIL"), SampleSet());
  refusals.push_back({{"get", "sheet.png", "2", "MY SET.TIL", "--scale", "3"},
                      1,
                      "tilset: sheet.png: a PNG picture, not a tile set; did you mean 'tilset put 'MY SET.TIL' 2 "
                      "sheet.png --scale 3'?\n"});
  ExpectRefusals(dir, refusals);
}

TEST(TilsetSlips, AnOutputThatIsTheInputIsRefusedAlsoThroughALink) {
  TempDir dir;
  WriteWholeFile(dir.file("MY.TIL"), SampleSet());
  ASSERT_EQ(Tilset({"export", "MY.TIL", "sheet.png"}, dir).exitCode, 0);
  fs::create_symlink("MY.TIL", dir.file("LINK.TIL"));
  fs::create_symlink("sheet.png", dir.file("link.png"));
  fs::create_hard_link(dir.file("MY.TIL"), dir.file("HARD.TIL"));
  const std::string same = ": is the input file as well; name another file to write\n";
  ExpectRefusals(dir, {
                          {{"export", "MY.TIL", "MY.TIL"}, 64, "tilset: MY.TIL" + same},
                          {{"export", "MY.TIL", "LINK.TIL", "--force"}, 64, "tilset: LINK.TIL" + same},
                          {{"export", "LINK.TIL", "HARD.TIL"}, 64, "tilset: HARD.TIL" + same},
                          {{"get", "MY.TIL", "1", "./MY.TIL"}, 64, "tilset: ./MY.TIL" + same},
                          {{"import", "sheet.png", "link.png", "--force"}, 64, "tilset: link.png" + same},
                          {{"put", "MY.TIL", "1", "LINK.TIL"}, 64, "tilset: MY.TIL" + same},
                      });
}

TEST(TilsetSlips, ReadOnlyFilesAreNeverWrittenEvenByRoot) {
  TempDir dir;
  WriteWholeFile(dir.file("MY.TIL"), SetBytes(3, 1));
  WriteWholeFile(dir.file("OTHER.TIL"), SampleSet());
  ASSERT_EQ(Tilset({"export", "OTHER.TIL", "sheet.png"}, dir).exitCode, 0);
  ASSERT_EQ(Tilset({"get", "OTHER.TIL", "9", "tile.png"}, dir).exitCode, 0);
  ASSERT_EQ(Tilset({"export", "MY.TIL", "old.png"}, dir).exitCode, 0);
  for (const char* name : {"MY.TIL", "old.png"}) fs::permissions(dir.file(name), fs::perms(0444));
  const std::string readOnly = ": cannot write: the file is read-only (no write permission)\n";
  ExpectRefusals(dir, {
                          {{"import", "sheet.png", "MY.TIL"}, 2, "tilset: MY.TIL" + readOnly},
                          {{"import", "sheet.png", "MY.TIL", "--force"}, 2, "tilset: MY.TIL" + readOnly},
                          {{"put", "MY.TIL", "2", "tile.png"}, 2, "tilset: MY.TIL" + readOnly},
                          {{"export", "OTHER.TIL", "old.png"}, 2, "tilset: old.png" + readOnly},
                          {{"get", "OTHER.TIL", "1", "old.png"}, 2, "tilset: old.png" + readOnly},
                      });
  EXPECT_EQ(fs::status(dir.file("MY.TIL")).permissions(), fs::perms(0444));
}

// An ordinary user may rename a new file over one they may not write when
// the folder is theirs; tilset must not. As root, the run is as "nobody".
TEST(TilsetSlips, AnOrdinaryUserCannotReplaceAFileTheyMayNotWrite) {
  const bool root = geteuid() == 0;
  if (root && !fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "running as root and setpriv is not installed";
  TempDir dir;
  const uid_t user = root ? 65534 : geteuid();
  const gid_t group = root ? 65534 : getegid();
  fs::permissions(dir.path(), fs::perms(0755));
  const std::string folder = dir.file("sets");
  fs::create_directory(folder);
  WriteWholeFile(dir.file("FULL.TIL"), SampleSet());
  ASSERT_EQ(Tilset({"export", "FULL.TIL", folder + "/sheet.png"}, dir).exitCode, 0);
  WriteWholeFile(folder + "/OWN.TIL", SetBytes(2, 1));     // the user's own, made read-only
  WriteWholeFile(folder + "/THEIRS.TIL", SetBytes(2, 5));  // root's, writable only by root
  ASSERT_EQ(chown(folder.c_str(), user, group), 0);
  ASSERT_EQ(chown((folder + "/OWN.TIL").c_str(), user, group), 0);
  fs::permissions(folder + "/OWN.TIL", fs::perms(0444));
  fs::permissions(folder + "/THEIRS.TIL", fs::perms(0644));
  const struct {
    const char* set;
    bool applies;  // THEIRS.TIL needs another user than the one running
    std::string bytes;
  } cases[] = {{"OWN.TIL", true, SetBytes(2, 1)}, {"THEIRS.TIL", root, SetBytes(2, 5)}};
  for (const auto& c : cases) {
    if (!c.applies) continue;
    SCOPED_TRACE(c.set);
    std::vector<std::string> arguments = {"import", "sheet.png", c.set};
    std::string binary = TILSET_BINARY;
    if (root) {
      arguments.insert(arguments.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups", binary});
      binary = "/usr/bin/setpriv";
    }
    RunOptions options;
    options.workingDirectory = folder;
    const auto run = RunProgram(binary, arguments, options);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err,
              std::string("tilset: ") + c.set + ": cannot write: the file is read-only (no write permission)\n");
    EXPECT_TRUE(SameBytes(ReadWholeFile(folder + "/" + c.set), c.bytes));
  }
}

TEST(TilsetSlips, AnExistingFileOfAnotherKindIsReplacedOnlyWithForce) {
  TempDir dir;
  WriteWholeFile(dir.file("MY.TIL"), SampleSet());
  ASSERT_EQ(Tilset({"export", "MY.TIL", "sheet.png"}, dir).exitCode, 0);
  ASSERT_EQ(Convert({"sheet.png", "photo.jpg"}, dir).exitCode, 0);
  WriteWholeFile(dir.file("notes.txt"), "Tile ideas: a castle, a well.\n");
  WriteWholeFile(dir.file("ODD.TIL"), SetBytes(2, 1).substr(0, 1000));
  ExpectRefusals(dir,
                 {
                     {{"export", "MY.TIL", "notes.txt"}, 2, "tilset: notes.txt: not a PNG file; --force replaces it\n"},
                     {{"get", "MY.TIL", "4", "photo.jpg"},
                      2,
                      "tilset: photo.jpg: a JPEG picture, not a PNG file; --force replaces it\n"},
                     {{"import", "sheet.png", "notes.txt"},
                      2,
                      "tilset: notes.txt: not a tile set (30 bytes, not whole 800-byte records up to 42); --force "
                      "replaces it\n"},
                     {{"import", "sheet.png", "ODD.TIL"},
                      2,
                      "tilset: ODD.TIL: not a tile set (1000 bytes, not whole 800-byte records up to 42); --force "
                      "replaces it\n"},
                     {{"import", "sheet.png", "photo.jpg"},
                      2,
                      "tilset: photo.jpg: a JPEG picture, not a tile set; --force replaces it\n"},
                     {{"put", "MY.TIL", "1", "sheet.png", "--force"},
                      64,
                      "tilset: --force does not apply to put\nTry 'tilset --help'.\n"},
                 });

  // Files of the kind being written, and empty ones, are replaced as ever;
  // --force replaces the others.
  WriteWholeFile(dir.file("empty.png"), "");
  WriteWholeFile(dir.file("EMPTY.TIL"), "");
  WriteWholeFile(dir.file("OLD.TIL"), SetBytes(5, 1));
  const std::vector<std::string> replacing[] = {
      {"export", "MY.TIL", "empty.png"},
      {"import", "sheet.png", "EMPTY.TIL"},
      {"import", "sheet.png", "OLD.TIL"},
      {"export", "OLD.TIL", "sheet.png"},
      {"export", "MY.TIL", "notes.txt", "--force"},
      {"import", "sheet.png", "ODD.TIL", "--force"},
  };
  for (const auto& arguments : replacing) {
    SCOPED_TRACE(arguments[0] + " " + arguments[1] + " " + arguments[2]);
    const auto run = Tilset(arguments, dir);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
  }
  EXPECT_EQ(ReadWholeFile(dir.file("notes.txt")).substr(1, 3), "PNG");
  // OLD.TIL took the sample's 42 tiles, and sheet.png them again.
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("OLD.TIL")), SampleSet()));
  EXPECT_TRUE(SameBytes(ReadWholeFile(dir.file("ODD.TIL")), SampleSet()));
}

// Runs tilset with its standard output on a pseudo-terminal; prints the
// exit status and how many bytes reached the terminal.
constexpr const char* OnTerminal = R"(
import os, pty, select, subprocess, sys
master, slave = pty.openpty()
run = subprocess.run(sys.argv[1:], stdout=slave, stderr=subprocess.PIPE)
os.close(slave)
shown = 0
while select.select([master], [], [], 0.2)[0]:
    try:
        data = os.read(master, 65536)
    except OSError:
        break
    if not data:
        break
    shown += len(data)
sys.stderr.buffer.write(run.stderr)
print(run.returncode, shown)
)";

TEST(TilsetUsage, APictureIsNeverWrittenToATerminal) {
  TempDir dir;
  WriteWholeFile(dir.file("MY.TIL"), SampleSet());
  for (const std::vector<std::string>& command :
       {std::vector<std::string>{"export", "MY.TIL", "-"}, std::vector<std::string>{"get", "MY.TIL", "3", "-"}}) {
    SCOPED_TRACE(command[0]);
    const auto run = Python(OnTerminal, With({TILSET_BINARY}, command), dir);
    EXPECT_EQ(run.out, "64 0\n");
    EXPECT_EQ(run.err,
              "tilset: standard output: is a terminal; a PNG picture is not written to one (redirect it to a file or "
              "a pipe)\n");
  }
}

TEST(TilsetUsage, ShortOptionsAndWhatExportLeavesOut) {
  TempDir dir;
  const auto help = Tilset({"--help"}, dir);
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"-h"}, std::vector<std::string>{"export", "-h"}}) {
    const auto run = Tilset(arguments, dir);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, help.out);
  }
  WriteWholeFile(dir.file("MY.TIL"), SetBytes(2, 1).substr(0, 1000));
  WriteWholeFile(dir.file("LONG.TIL"), SetBytes(43, 1).substr(0, 34000));
  ExpectRefusals(dir,
                 {
                     {{"-q"}, 64, "tilset: unknown option '-q'\nTry 'tilset --help'.\n"},
                     {{"export", "-v", "MY.TIL", "s.png"}, 64, "tilset: unknown option '-v'\nTry 'tilset --help'.\n"},
                     {{"import", "s.png", "-o", "NEW.TIL"}, 64, "tilset: unknown option '-o'\nTry 'tilset --help'.\n"},
                     {{"get", "MY.TIL", "-1", "t.png"}, 64, "tilset: unknown option '-1'\nTry 'tilset --help'.\n"},
                 });
  // "--" still lets a name start with "-".
  EXPECT_EQ(Tilset({"export", "MY.TIL", "--", "-v.png"}, dir).exitCode, 0);
  EXPECT_TRUE(fs::exists(dir.file("-v.png")));

  const auto partial = Tilset({"export", "MY.TIL", "sheet.png"}, dir);
  EXPECT_EQ(partial.exitCode, 0);
  EXPECT_EQ(partial.err, "tilset: MY.TIL: warning: the last 200 bytes are part of a record and left out\n");
  const auto past = Tilset({"export", "LONG.TIL", "long.png"}, dir);
  EXPECT_EQ(past.exitCode, 0);
  EXPECT_EQ(past.err, "tilset: LONG.TIL: warning: the 400 bytes after tile 42 are left out\n");
}

}  // namespace
