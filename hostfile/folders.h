#pragma once
// The host's folders as the DOS services need them: the shape of a path,
// the drives, folders and what their entries are, the working folder.
// Files themselves are opened through files.h. posix/folders.cpp serves a
// POSIX system (and the browser's file system), windows/folders.cpp
// Windows through its wide-character calls; the build picks one.
//
// Host paths are UTF-8 with "/" between components, whatever the host: a
// POSIX path starts at "/", a Windows path at its drive ("C:/Users/me").
// Results are 0 or an errno value, the same on both hosts: ENOENT for a
// missing entry, ENOTDIR for a path that is not there (a folder on the way
// missing, or no folder), ENODEV for a drive with nothing in it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hostfile {

// --- paths ---------------------------------------------------------------

// Whether two names that differ only in the case of their letters are two
// entries. A host that ignores case finds an entry under any spelling, so
// spellings cannot be tried one by one to learn the entry's own.
bool NamesKeepCase();

// The components of an absolute host path: "/usr/share" gives {"usr",
// "share"}, "C:/Users" gives {"C:", "Users"}. Empty for "/" alone.
std::vector<std::string> SplitPath(std::string_view path);
// The host path of components (the reverse of SplitPath).
std::string JoinPath(const std::vector<std::string>& parts);
// A name inside a directory.
std::string Join(const std::string& directory, std::string_view name);
// Whether a host path is absolute (a POSIX "/...", a Windows "C:/...").
bool IsAbsolute(std::string_view path);
// Whether two components name the same entry of a directory (on a host
// that ignores case, whatever the case of their letters).
bool SameName(std::string_view a, std::string_view b);
// The longest host path the host can take.
std::size_t MaxPathBytes();
// Whether `name` can be one entry's name on the host, and nothing more: no
// separator, nothing the host would read as a stream or device part.
bool IsValidName(std::string_view name);
// An absolute path without links, "." or ".." for a path that exists; ""
// when it cannot be made.
std::string CanonicalPath(const std::string& path);

// --- the environment -----------------------------------------------------

// A variable of the host's environment, UTF-8 ("" when unset).
std::string Environment(std::string_view name);
// What separates the directories of PATH (":" on POSIX, ";" on Windows).
char PathListSeparator();

// --- drives --------------------------------------------------------------

// DOS drives: 0 is A:. How many drive letters there are (the last one in
// use, plus one).
int DriveCount();
// The components of the host directory that drive `drive` stands for; false
// when nothing is behind the letter (no drive, or no disk in it).
bool DriveRoot(int drive, std::vector<std::string>& root);

// --- directories and entries --------------------------------------------

enum class EntryType : std::uint8_t {
  Unknown,  // the read did not say (a link, or a file system that does not say)
  File,     // a regular file
  Directory,
  Other,    // a device, a pipe, a socket: never opened as a file
  Missing,  // a link that leads nowhere
};

struct Entry {
  std::string name;
  EntryType kind = EntryType::Unknown;
  bool hidden = false;  // hidden by the host's convention
  bool system = false;  // marked as the system's own
};

// Reads a directory's entries (without "." and ".."). With `spellingsOf`,
// a name, the host may give just the entries whose names are that name up
// to case (a host that ignores case finds them at once); the caller still
// filters what it gets.
int ReadDirectory(const std::string& directory, std::vector<Entry>& entries, std::string_view spellingsOf = {});
// The size the host gives a directory, which says roughly how many entries
// it holds (0 when the host gives none).
std::uint64_t DirectoryBytes(const std::string& directory);

// The volume and the file's number on it, which tell one entry from every
// other, whatever names lead to it.
struct Identity {
  std::uint64_t volume = 0;
  std::uint64_t index = 0;
  bool operator==(const Identity&) const = default;
};

struct Status {
  EntryType kind = EntryType::Missing;
  bool readOnly = false;  // nobody may write it (the host's read-only mark)
  bool hidden = false;
  bool system = false;
  std::int64_t size = 0;
  Identity identity;
};
// What the entry at `path` is: with `followLinks`, what a link leads to,
// else the link itself (EntryType::Unknown). A missing entry is ENOENT.
int Stat(const std::string& path, Status& status, bool followLinks = true);
// Whether the program may look up names in the directory.
bool CanSearch(const std::string& directory);

// What a directory is at a moment, to tell later whether it changed: which
// one it is, its size and times. A change of its entries moves its times,
// but only to the file system's clock tick, so a read of a directory whose
// times are within a tick or two of the read could be followed by a change
// within the same tick: such a read stands for nothing later. `settled`
// says the times were old enough, on a file system known to keep them,
// for a read made after the stamp to stand for later ones.
struct DirectoryStamp {
  Identity identity;
  std::uint64_t size = 0;
  std::int64_t modified = 0;  // nanoseconds
  std::int64_t changed = 0;   // nanoseconds
  bool settled = false;

  // The same directory, unchanged (whether settled or not).
  bool SameAs(const DirectoryStamp& other) const {
    return identity == other.identity && size == other.size && modified == other.modified && changed == other.changed;
  }
};
// Takes a directory's stamp (following links); 0, or the error (ENOTDIR
// when it is no directory).
int StampDirectory(const std::string& directory, DirectoryStamp& stamp);

// --- the working directory ----------------------------------------------

// The host directory of the running executable, without a trailing "/";
// empty when the host cannot tell.
std::string ProgramDirectory();

// The process's working directory, "" when the host cannot tell.
std::string WorkingDirectory();
// Makes a directory the working one; 0, EACCES, ENODEV (no disk in the
// drive) or ENOTDIR (no such directory).
int ChangeWorkingDirectory(const std::string& directory);

}  // namespace hostfile
