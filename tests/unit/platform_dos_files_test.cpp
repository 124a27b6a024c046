// DOS file services over a real host directory: names without regard to
// case, aliases, error codes, directory search, drives and text lines.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/dos/text_lines.h"
#include "tests/support/run_program.h"

namespace fs = std::filesystem;
using testsupport::ReadWholeFile;
using testsupport::WriteWholeFile;

namespace {

// A fresh directory whose own name is a valid 8.3 name, so its DOS name
// cannot shift while other tests add and remove directories beside it.
class ShortTempDir {
 public:
  ShortTempDir() {
    char pattern[] = "/tmp/MDXXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~ShortTempDir() {
    std::error_code ignored;
    chmod(path_.c_str(), 0700);
    for (auto& entry : fs::recursive_directory_iterator(path_, ignored))
      if (!entry.is_symlink(ignored)) chmod(entry.path().c_str(), 0700);
    fs::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Each test runs inside a fresh directory as the process's current one.
class DosFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    char buffer[PATH_MAX];
    ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
    previous_ = buffer;
    ASSERT_EQ(chdir(dir_.path().c_str()), 0);
  }
  void TearDown() override { ASSERT_EQ(chdir(previous_.c_str()), 0); }
  std::string Host(const std::string& name) const { return dir_.file(name); }

  ShortTempDir dir_;
  std::string previous_;
};

std::string ReadAll(std::string_view name, int& error) {
  dos::File file;
  error = dos::Open(name, dos::Access::Read, file);
  if (error) return {};
  std::string text(4096, '\0');
  std::size_t got = 0;
  error = dos::Read(file, text.data(), text.size(), got);
  text.resize(got);
  return text;
}

std::vector<dos::FindEntry> List(std::string_view pattern, std::uint8_t attributes) {
  std::vector<dos::FindEntry> found;
  dos::Search search;
  dos::FindEntry entry;
  for (int r = search.First(pattern, attributes, entry); r == 0; r = search.Next(entry)) found.push_back(entry);
  return found;
}

std::vector<std::string> Names(const std::vector<dos::FindEntry>& entries) {
  std::vector<std::string> names;
  for (const auto& e : entries) names.push_back(e.name);
  return names;
}

TEST_F(DosFiles, NamesAreFoundWithoutRegardToCase) {
  fs::create_directory(Host("Sub"));
  WriteWholeFile(Host("Tiles.til"), "tiles");
  WriteWholeFile(Host("Sub/Inner.pcx"), "inner");
  int error = -1;
  for (const char* name : {"TILES.TIL", "tiles.til", "Tiles.til", ".\\TILES.TIL"}) {
    EXPECT_EQ(ReadAll(name, error), "tiles") << name;
    EXPECT_EQ(error, 0) << name;
  }
  for (const char* name : {"SUB\\INNER.PCX", "sub/inner.pcx", "Sub\\..\\SUB\\Inner.PCX", "C:SUB\\INNER.PCX"}) {
    EXPECT_EQ(ReadAll(name, error), "inner") << name;
    EXPECT_EQ(error, 0) << name;
  }
  const std::string absolute = dos::CurrentDosDirectory() + "\\SUB\\INNER.PCX";
  EXPECT_EQ(ReadAll(absolute, error), "inner") << absolute;
}

TEST_F(DosFiles, HostNamesDosCouldNotHoldAreListedAndOpenedUnderAliases) {
  WriteWholeFile(Host("my long name.til"), "long");
  WriteWholeFile(Host("bad\xff.til"), "bytes");
  WriteWholeFile(Host("PLAIN.TIL"), "plain");
  EXPECT_EQ(Names(List("*.TIL", 0)), (std::vector<std::string>{"BA1B2F~1.TIL", "MY3E2A~1.TIL", "PLAIN.TIL"}));
  int error = -1;
  EXPECT_EQ(ReadAll("MY3E2A~1.TIL", error), "long");
  EXPECT_EQ(ReadAll("my3e2a~1.til", error), "long");
  EXPECT_EQ(ReadAll("BA1B2F~1.TIL", error), "bytes");
  // A long host name may also be given as it is, in any case, and then
  // means that file even where its 8.3 cut names another.
  EXPECT_EQ(ReadAll("MY LONG NAME.TIL", error), "long");
  WriteWholeFile(Host("abcdefghij.til"), "ten letters");
  WriteWholeFile(Host("ABCDEFGH.TIL"), "eight letters");
  EXPECT_EQ(ReadAll("abcdefghij.til", error), "ten letters");
  EXPECT_EQ(ReadAll("ABCDEFGH.TIL", error), "eight letters");
  EXPECT_EQ(dos::Erase("BA1B2F~1.TIL"), 0);
  EXPECT_FALSE(fs::exists(Host("bad\xff.til")));
}

// What a name opens is named the way a listing shows it, whether the name
// is an alias, a long host name, a host path or a DOS path.
TEST_F(DosFiles, ListedNameIsWhatTheListingShows) {
  fs::create_directory(Host("A Folder"));
  WriteWholeFile(Host("A Folder/My Favourite Tiles.til"), "long");
  WriteWholeFile(Host("A Folder/plain.til"), "plain");
  const std::string folder = Names(List("A*", dos::AttrDirectory)).at(0);
  const std::string alias = Names(List(folder + "\\MY*.TIL", 0)).at(0);
  EXPECT_EQ(alias.find('~'), 6u);
  for (const std::string& name :
       {std::string("A Folder/My Favourite Tiles.til"), Host("A Folder/my favourite tiles.TIL"), folder + "\\" + alias})
    EXPECT_EQ(dos::ListedName(name), alias) << name;
  EXPECT_EQ(dos::ListedName("a folder/PLAIN.til"), "PLAIN.TIL");
  EXPECT_EQ(dos::ListedName("a folder/none.til"), "");
  EXPECT_EQ(dos::ListedName("none/plain.til"), "");
}

// Names that differ only in case: the host name in upper case, or the first
// in byte order, is listed as itself and the others under aliases. A name
// given in any case means the entry listed under it, never another entry
// whose host name has exactly the letters typed.
TEST_F(DosFiles, EveryNameMeansTheEntryListedUnderIt) {
  for (const char* dir : {"Sub", "sub"}) fs::create_directory(Host(dir));
  WriteWholeFile(Host("Sub/A.TIL"), "in Sub");
  WriteWholeFile(Host("sub/A.TIL"), "in sub");
  WriteWholeFile(Host("A.TIL"), "upper");
  WriteWholeFile(Host("a.til"), "lower");
  const auto directories = Names(List("*.*", dos::AttrDirectory));
  ASSERT_EQ(directories.size(), 6u);  // ".", "..", A.TIL, the alias of a.til, SUB and the alias of sub
  EXPECT_EQ(std::count(directories.begin(), directories.end(), "SUB"), 1);
  std::string subAlias;
  for (const std::string& name : directories)
    if (name.rfind("SU", 0) == 0 && name != "SUB") subAlias = name;
  ASSERT_FALSE(subAlias.empty());
  const auto files = Names(List("A*.*", 0));
  EXPECT_EQ(files[0], "A.TIL");

  int error = -1;
  for (const char* name : {"sub\\a.til", "Sub\\A.TIL", "SUB/a.til", "C:sub/A.TIL"}) {
    EXPECT_EQ(ReadAll(name, error), "in Sub") << name;
    EXPECT_EQ(error, 0) << name;
  }
  EXPECT_EQ(ReadAll(subAlias + "\\A.TIL", error), "in sub");
  for (const char* name : {"a.til", "A.TIL", "A.til"}) EXPECT_EQ(ReadAll(name, error), "upper") << name;
  EXPECT_EQ(ReadAll(files[1], error), "lower");

  // Erasing through a name never reaches the other entry.
  EXPECT_EQ(dos::Erase("sub\\a.til"), 0);
  EXPECT_FALSE(fs::exists(Host("Sub/A.TIL")));
  EXPECT_TRUE(fs::exists(Host("sub/A.TIL")));
  EXPECT_EQ(dos::Erase("a.til"), 0);
  EXPECT_FALSE(fs::exists(Host("A.TIL")));
  EXPECT_EQ(ReadWholeFile(Host("a.til")), "lower");

  EXPECT_EQ(dos::ChangeDirectory("sub"), 0);
  EXPECT_EQ(fs::current_path(), fs::path(Host("Sub")));
  EXPECT_EQ(dos::ChangeDirectory("..\\" + subAlias), 0);
  EXPECT_EQ(fs::current_path(), fs::path(Host("sub")));
}

// In a big directory names are found by trying their spellings rather than
// by reading the directory; the answers are the same.
TEST_F(DosFiles, NamesInABigDirectoryMeanTheEntriesListedUnderThem) {
  fs::create_directory(Host("BIG"));
  for (int i = 0; i < 4000; ++i) WriteWholeFile(Host("BIG/filler " + std::to_string(i)), "");
  for (const char* dir : {"BIG/Sub", "BIG/sub", "BIG/Work"}) fs::create_directory(Host(dir));
  WriteWholeFile(Host("BIG/Sub/A.TIL"), "in Sub");
  WriteWholeFile(Host("BIG/sub/A.TIL"), "in sub");
  WriteWholeFile(Host("BIG/tiles.til"), "tiles");
  int error = -1;
  for (const char* name : {"big\\sub\\a.til", "BIG/SUB/A.TIL"}) EXPECT_EQ(ReadAll(name, error), "in Sub") << name;
  EXPECT_EQ(ReadAll("BIG\\TILES.TIL", error), "tiles");
  const std::string big = dos::CurrentDosDirectory() + "\\BIG";
  EXPECT_EQ(dos::DosNameOfHostDirectory(Host("BIG/Sub")), big + "\\SUB");
  EXPECT_EQ(dos::DosNameOfHostDirectory(Host("BIG/Work")), big + "\\WORK");
  const std::string sub = dos::DosNameOfHostDirectory(Host("BIG/sub"));
  EXPECT_NE(sub.find('~'), std::string::npos) << sub;
  EXPECT_EQ(ReadAll(sub + "\\A.TIL", error), "in sub");
}

// Host directories (beside the program, along PATH) named the DOS way lead
// back to themselves.
TEST_F(DosFiles, HostDirectoriesInDosForm) {
  for (const char* dir : {"Sub", "sub"}) fs::create_directory(Host(dir));
  const std::string here = dos::CurrentDosDirectory();
  EXPECT_EQ(dos::DosNameOfHostDirectory(dir_.path()), here);
  EXPECT_EQ(dos::DosNameOfHostDirectory(Host("Sub")), here + "\\SUB");
  const std::string sub = dos::DosNameOfHostDirectory(Host("sub"));
  EXPECT_NE(sub.find('~'), std::string::npos) << sub;
  ASSERT_EQ(dos::ChangeDirectory(sub), 0);
  EXPECT_EQ(fs::current_path(), fs::path(Host("sub")));
  EXPECT_EQ(dos::DosNameOfHostDirectory("/"), "C:\\");
  EXPECT_EQ(dos::DosNameOfHostDirectory("relative/dir"), "");
}

// A directory entered through a link stays below the link: its DOS path is
// the one walked, and ".." leads back beside the link, as in a shell.
TEST_F(DosFiles, ThroughALinkTheCurrentDirectoryIsTheWalkedPath) {
  fs::create_directories(Host("REAL/INNER"));
  fs::create_directory(Host("WALK"));
  ASSERT_EQ(symlink("../REAL/INNER", Host("WALK/LINK").c_str()), 0);
  WriteWholeFile(Host("WALK/BESIDE.TXT"), "beside");
  const std::string start = dos::CurrentDosDirectory();

  ASSERT_EQ(dos::ChangeDirectory("walk\\link"), 0);
  EXPECT_EQ(fs::current_path(), fs::path(Host("REAL/INNER")));  // the process is really there
  EXPECT_EQ(dos::CurrentDosDirectory(), start + "\\WALK\\LINK");
  int error = -1;
  EXPECT_EQ(ReadAll("..\\BESIDE.TXT", error), "beside");
  EXPECT_EQ(dos::ChangeDirectory(".."), 0);
  EXPECT_EQ(dos::CurrentDosDirectory(), start + "\\WALK");
  EXPECT_EQ(fs::current_path(), fs::path(Host("WALK")));

  // Moved by something else than a change of directory here, the process
  // is found where it really is.
  ASSERT_EQ(dos::ChangeDirectory("LINK"), 0);
  ASSERT_EQ(chdir(Host("REAL").c_str()), 0);
  EXPECT_EQ(dos::CurrentDosDirectory(), start + "\\REAL");
}

TEST_F(DosFiles, ErrorCodes) {
  fs::create_directory(Host("DIR"));
  WriteWholeFile(Host("FILE.TIL"), "x");
  struct Case {
    const char* name;
    int code;
  };
  const std::string longName(300, 'N');
  for (const Case& c : std::vector<Case>{{"MISSING.TIL", dos::ErrFileNotFound},
                                         {"NODIR\\X.TIL", dos::ErrPathNotFound},
                                         {"FILE.TIL\\X.TIL", dos::ErrPathNotFound},
                                         {"DIR", dos::ErrAccessDenied},
                                         {"DIR\\", dos::ErrAccessDenied},
                                         {"A:\\X.TIL", dos::ErrInvalidDrive},
                                         {"Q:X.TIL", dos::ErrInvalidDrive},
                                         {longName.c_str(), dos::ErrFileNotFound},
                                         {"*.TIL", dos::ErrFileNotFound}}) {
    dos::File file;
    EXPECT_EQ(dos::Open(c.name, dos::Access::Read, file), c.code) << c.name;
    EXPECT_FALSE(file.IsOpen());
  }
  std::string deep;
  for (int i = 0; i < 800; ++i) deep += "DIRECTOR\\";
  dos::File file;
  EXPECT_EQ(dos::Open(deep + "X", dos::Access::Read, file), dos::ErrPathNotFound);
  EXPECT_EQ(dos::Create("NODIR\\NEW.TIL", file), dos::ErrPathNotFound);
  EXPECT_EQ(dos::Create("DIR", file), dos::ErrAccessDenied);
  EXPECT_EQ(dos::Create("BAD NAME.TIL", file), dos::ErrPathNotFound);
  EXPECT_EQ(dos::Erase("MISSING.TIL"), dos::ErrFileNotFound);
  EXPECT_EQ(dos::Erase("DIR"), dos::ErrAccessDenied);
  std::size_t got = 0;
  char byte;
  EXPECT_EQ(dos::Read(file, &byte, 1, got), dos::ErrInvalidHandle);
  EXPECT_EQ(dos::Write(file, &byte, 1), dos::ErrInvalidHandle);
  // Writing through a handle opened for reading is refused, not lost silently.
  ASSERT_EQ(dos::Open("FILE.TIL", dos::Access::Read, file), 0);
  EXPECT_EQ(dos::Write(file, "y", 1), dos::ErrAccessDenied);
}

TEST_F(DosFiles, ReadOnlyFilesAreRefusedForWritingAndErasing) {
  WriteWholeFile(Host("LOCKED.TIL"), "keep");
  ASSERT_EQ(chmod(Host("LOCKED.TIL").c_str(), 0444), 0);
  dos::File file;
  EXPECT_EQ(dos::Open("LOCKED.TIL", dos::Access::Write, file), dos::ErrAccessDenied);
  EXPECT_EQ(dos::Open("LOCKED.TIL", dos::Access::ReadWrite, file), dos::ErrAccessDenied);
  EXPECT_EQ(dos::Create("LOCKED.TIL", file), dos::ErrAccessDenied);
  EXPECT_EQ(dos::Erase("LOCKED.TIL"), dos::ErrAccessDenied);
  EXPECT_EQ(ReadWholeFile(Host("LOCKED.TIL")), "keep");
  EXPECT_EQ(dos::Open("LOCKED.TIL", dos::Access::Read, file), 0);
  const auto listed = List("LOCKED.TIL", 0);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_TRUE(listed[0].attributes & dos::AttrReadOnly);
}

// Runs `body` in a child process and returns its exit status (77: skipped).
template <typename Body>
int InChild(Body body) {
  pid_t child = fork();
  if (child == 0) _exit(body());
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The kernel's own refusals, which root never meets: as an ordinary user a
// file without write permission for it and an unreadable directory.
TEST_F(DosFiles, KernelRefusalsReachTheCallerAsDosCodes) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to become another user";
  const passwd* nobody = getpwnam("nobody");
  if (!nobody) GTEST_SKIP() << "no user 'nobody' on this machine";
  ASSERT_EQ(chmod(dir_.path().c_str(), 0755), 0);
  WriteWholeFile(Host("OWNED.TIL"), "root's");
  ASSERT_EQ(chmod(Host("OWNED.TIL").c_str(), 0644), 0);
  fs::create_directory(Host("CLOSED"));
  WriteWholeFile(Host("CLOSED/IN.TIL"), "x");
  ASSERT_EQ(chmod(Host("CLOSED").c_str(), 0), 0);
  const int status = InChild([&] {
    if (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) return 77;
    dos::File file;
    if (dos::Open("OWNED.TIL", dos::Access::Write, file) != dos::ErrAccessDenied) return 1;
    if (dos::Open("OWNED.TIL", dos::Access::Read, file) != 0) return 2;
    if (dos::Erase("OWNED.TIL") != dos::ErrAccessDenied) return 3;
    if (!List("CLOSED\\*.*", 0).empty()) return 4;
    if (dos::Open("CLOSED\\IN.TIL", dos::Access::Read, file) != dos::ErrAccessDenied) return 5;
    if (dos::ChangeDirectory("CLOSED") != dos::ErrAccessDenied) return 6;
    return 0;
  });
  if (status == 77) GTEST_SKIP() << "could not become 'nobody'";
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadWholeFile(Host("OWNED.TIL")), "root's");
}

// A file system mounted read-only: root meets EROFS like everyone else.
TEST_F(DosFiles, ReadOnlyFileSystemRefusesWriting) {
  fs::create_directory(Host("RO"));
  const std::string mountPoint = Host("RO");
  const int status = InChild([&] {
    if (unshare(CLONE_NEWNS) != 0) return 77;
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return 77;
    if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0) return 77;
    WriteWholeFile(mountPoint + "/SET.TIL", "data");
    if (mount(nullptr, mountPoint.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) return 77;
    dos::File file;
    if (dos::Open("RO\\SET.TIL", dos::Access::ReadWrite, file) != dos::ErrAccessDenied) return 1;
    if (dos::Create("RO\\NEW.TIL", file) != dos::ErrAccessDenied) return 2;
    if (dos::Erase("RO\\SET.TIL") != dos::ErrAccessDenied) return 3;
    if (dos::Open("RO\\SET.TIL", dos::Access::Read, file) != 0) return 4;
    return 0;
  });
  if (status == 77) GTEST_SKIP() << "mount namespaces are not available here (needs CAP_SYS_ADMIN)";
  EXPECT_EQ(status, 0);
}

TEST_F(DosFiles, CreateWriteSeekSizeAndNewNamesInDosForm) {
  dos::File file;
  ASSERT_EQ(dos::Create("new.til", file), 0);
  EXPECT_TRUE(fs::exists(Host("NEW.TIL")));
  ASSERT_EQ(dos::Write(file, "abcdef", 6), 0);
  ASSERT_EQ(dos::Seek(file, 2), 0);
  ASSERT_EQ(dos::Write(file, "XY", 2), 0);
  ASSERT_EQ(dos::Seek(file, 10), 0);  // past the end: the file grows on the next write
  ASSERT_EQ(dos::Write(file, "Z", 1), 0);
  std::int64_t size = 0;
  ASSERT_EQ(dos::Size(file, size), 0);
  EXPECT_EQ(size, 11);
  EXPECT_EQ(dos::Close(file), 0);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(ReadWholeFile(Host("NEW.TIL")), std::string("abXYef\0\0\0\0Z", 11));

  ASSERT_EQ(dos::Create("verylongname.tile", file), 0);
  EXPECT_TRUE(fs::exists(Host("VERYLONG.TIL")));
  // An existing host file is emptied under its own name, not beside it.
  WriteWholeFile(Host("Old.til"), "old contents");
  ASSERT_EQ(dos::Create("OLD.TIL", file), 0);
  EXPECT_EQ(fs::file_size(Host("Old.til")), 0u);
  EXPECT_FALSE(fs::exists(Host("OLD.TIL")));
}

TEST_F(DosFiles, SearchFiltersByAttributeAndShowsDotEntriesBelowTheRoot) {
  WriteWholeFile(Host("A.TIL"), "a");
  WriteWholeFile(Host("b.pcx"), "bb");
  WriteWholeFile(Host(".hidden.til"), "h");
  fs::create_directory(Host("SUB"));
  fs::create_directory(Host(".git"));
  ASSERT_EQ(symlink("loop", Host("loop").c_str()), 0);
  ASSERT_EQ(symlink("nowhere", Host("dangling").c_str()), 0);

  EXPECT_EQ(Names(List("*.*", 0)), (std::vector<std::string>{"A.TIL", "B.PCX"}));
  const auto withDirectories = List("*.*", dos::AttrDirectory);
  EXPECT_EQ(Names(withDirectories), (std::vector<std::string>{".", "..", "A.TIL", "B.PCX", "SUB"}));
  for (const auto& e : withDirectories)
    EXPECT_EQ((e.attributes & dos::AttrDirectory) != 0, e.name == "." || e.name == ".." || e.name == "SUB") << e.name;
  EXPECT_EQ(withDirectories[3].size, 2);
  const auto hidden = Names(List("*.*", dos::AttrDirectory | dos::AttrHidden));
  EXPECT_EQ(hidden.size(), 7u);  // adds .git and .hidden.til under their aliases
  EXPECT_TRUE(List("*.XYZ", 0).empty());
  dos::Search search;
  dos::FindEntry entry;
  EXPECT_EQ(search.First("NODIR\\*.*", 0, entry), dos::ErrPathNotFound);
  EXPECT_EQ(search.Next(entry), dos::ErrNoMoreFiles);

  // The root of C: is the host root: no "." or ".." there.
  const auto root = Names(List("C:\\*.*", dos::AttrDirectory));
  EXPECT_EQ(std::count(root.begin(), root.end(), "."), 0);
  EXPECT_EQ(std::count(root.begin(), root.end(), ".."), 0);
  EXPECT_EQ(std::count(root.begin(), root.end(), "TMP"), 1);

  // A loop of links is no directory to enter and no file to open.
  dos::File file;
  EXPECT_NE(dos::Open("LOOP", dos::Access::Read, file), 0);
  EXPECT_EQ(dos::ChangeDirectory("LOOP"), dos::ErrPathNotFound);
}

TEST_F(DosFiles, SearchCanStopEarlyInALargeDirectory) {
  fs::create_directory(Host("MANY"));
  for (int i = 0; i < 10000; ++i) WriteWholeFile(Host("MANY/tile-set-" + std::to_string(i) + ".til"), "");
  dos::Search search;
  dos::FindEntry entry;
  int taken = 0;
  std::set<std::string> names;
  for (int r = search.First("MANY\\*.TIL", 0, entry); r == 0 && taken < 400; r = search.Next(entry)) {
    names.insert(entry.name);
    ++taken;
  }
  EXPECT_EQ(taken, 400);
  EXPECT_EQ(names.size(), 400u);
  EXPECT_EQ(List("MANY\\*.*", 0).size(), 10000u);
  int error = -1;
  ReadAll("MANY\\" + *names.begin(), error);
  EXPECT_EQ(error, 0);
}

TEST_F(DosFiles, DrivesAndTheCurrentDirectory) {
  fs::create_directories(Host("Tiles/Sets"));
  const std::string start = dos::GetCurrentDirectory(dos::GetCurrentDrive());
  EXPECT_EQ(dos::GetCurrentDrive(), 2);
  EXPECT_EQ(dos::CurrentDosDirectory(), "C:\\" + start);
  EXPECT_EQ(start.find('/'), std::string::npos);
  EXPECT_EQ(start, dos::GetCurrentDirectory(2));

  EXPECT_EQ(dos::ChangeDirectory("tiles\\sets"), 0);
  EXPECT_EQ(dos::GetCurrentDirectory(2), start + "\\TILES\\SETS");
  EXPECT_EQ(fs::current_path(), fs::path(Host("Tiles/Sets")));  // the process really moved
  EXPECT_EQ(dos::ChangeDirectory(".."), 0);
  EXPECT_EQ(dos::GetCurrentDirectory(2), start + "\\TILES");
  EXPECT_EQ(dos::ChangeDirectory("NOWHERE"), dos::ErrPathNotFound);
  EXPECT_EQ(dos::GetCurrentDirectory(2), start + "\\TILES");
  EXPECT_EQ(dos::ChangeDirectory("\\"), 0);
  EXPECT_EQ(dos::GetCurrentDirectory(2), "");
  EXPECT_EQ(dos::ChangeDirectory(".."), dos::ErrPathNotFound);  // nothing above the root
  EXPECT_EQ(dos::ChangeDirectory("\\" + start), 0);             // how the program returns at exit
  EXPECT_EQ(fs::current_path(), fs::path(dir_.path()));

  // A: and B: have nothing behind them: refused, nothing reported, C: stays.
  EXPECT_EQ(dos::SelectDrive(0), 3);
  EXPECT_EQ(dos::GetCurrentDrive(), 2);
  EXPECT_EQ(dos::SelectDrive(2), 3);
  EXPECT_EQ(dos::GetCurrentDirectory(0), "");
  EXPECT_EQ(dos::ChangeDirectory("A:\\"), dos::ErrInvalidDrive);
}

TEST_F(DosFiles, TextFilesLineByLine) {
  // The help viewer's reader over an open file, a block at a time.
  WriteWholeFile(Host("TEXT.HLP"), "one\r\ntwo\n\n" + std::string(300, 'x') + "\r\nlast\x1a" + "ignored\n");
  dos::File file;
  ASSERT_EQ(dos::Open("TEXT.HLP", dos::Access::Read, file), 0);
  dos::TextReader reader = dos::ReadTextOf(file);
  reader.blockSize = 16;  // lines across block edges
  std::vector<std::string> lines;
  std::string line;
  while (dos::NextTextLine(reader, line)) lines.push_back(line);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "one");
  EXPECT_EQ(lines[1], "two");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], std::string(255, 'x'));  // cut, and the rest of the line skipped
  EXPECT_EQ(lines[4], "last");
  EXPECT_FALSE(dos::NextTextLine(reader, line));

  // A noted line is read again after one seek; a last line needs no LF.
  WriteWholeFile(Host("TWO.TXT"), "first\nsecond");
  ASSERT_EQ(dos::Open("TWO.TXT", dos::Access::Read, file), 0);
  reader = dos::ReadTextOf(file);
  ASSERT_TRUE(dos::NextTextLine(reader, line));
  const std::int64_t second = dos::TextOffset(reader);
  EXPECT_EQ(second, 6);
  ASSERT_TRUE(dos::NextTextLine(reader, line));
  EXPECT_EQ(line, "second");
  EXPECT_FALSE(dos::NextTextLine(reader, line));
  dos::SeekText(reader, second);
  ASSERT_TRUE(dos::NextTextLine(reader, line));
  EXPECT_EQ(line, "second");
}

TEST_F(DosFiles, PathInDosFormAndTheSearchAlongIt) {
  fs::create_directories(Host("Help Files"));
  WriteWholeFile(Host("Help Files/orvale.hlp"), "1\n");
  const char* saved = std::getenv("PATH");
  const std::string savedPath = saved ? saved : "";
  setenv("PATH", ("/no/such/dir:" + Host("Help Files") + ":/").c_str(), 1);
  const std::string path = dos::GetEnvironment("PATH");
  setenv("PATH", savedPath.c_str(), 1);

  const std::string here = dos::CurrentDosDirectory();
  EXPECT_EQ(path, here + "\\HECEFA~1;C:\\");
  const std::string found = dos::SearchPath("orvale.hlp", path);
  EXPECT_EQ(found, here + "\\HECEFA~1\\orvale.hlp");
  dos::File file;
  EXPECT_EQ(dos::Open(found, dos::Access::Read, file), 0);
  EXPECT_EQ(dos::SearchPath("missing.hlp", path), "");
  // The current directory comes first.
  WriteWholeFile(Host("orvale.hlp"), "2\n");
  EXPECT_EQ(dos::SearchPath("orvale.hlp", path), "orvale.hlp");
  EXPECT_EQ(dos::GetEnvironment("ORVALE_SURELY_UNSET"), "");
}

}  // namespace
