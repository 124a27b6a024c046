#pragma once
// Inside the DOS services: how host names become 8.3 names and back, and
// how a DOS path is walked down the host file system.
//
// A host name that is a valid 8.3 name (plain ASCII, base of 1..8, at most
// one dot, extension of 0..3) shows as itself in upper case. Every other
// name, and every name that loses a case collision ("Tiles.til" beside
// "TILES.TIL"), gets an alias in the NAME~1.EXT style: up to two characters
// of its base, four hexadecimal digits computed from the whole host name,
// "~1", and up to three characters of its extension ("my tiles.til" becomes
// MY5C1A~1.TIL or the like). Because the digits depend on the name alone, a
// name keeps its alias while other names come and go in its directory
// (temporary folders change all the time), so a directory remembered by its
// DOS path stays reachable. Only when two names get the same alias does the
// second, in host byte order, count on to ~2.
//
// Every name a user gives is looked up through this same naming: the entry
// whose DOS name it is, never merely a host name of the same letters.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hostfile/folders.h"
#include "platform/base/ascii.h"

namespace dos {

// What kind of entry a directory read said it is; Unknown needs a stat
// (a link, or a file system that does not say).
using HostKind = hostfile::EntryType;

struct NamedEntry {
  std::string host;  // the name on the host
  std::string dos;   // the 8.3 name or the alias it is shown under
  HostKind kind = HostKind::Unknown;
  bool hidden = false;  // hidden by the host's convention (a name starting with "." on Linux)
  bool system = false;  // the host's own (a device or pipe on Linux, the system mark on Windows)
};

// The characters an 8.3 name may hold: letters, digits and !#$%&'()-@^_`{}~.
inline constexpr auto ShortNameChars = [] {
  struct Table {
    bool allowed[256] = {};
  } table;
  for (int c = 0; c < 256; ++c)
    table.allowed[c] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       std::string_view("!#$%&'()-@^_`{}~").find(static_cast<char>(c)) != std::string_view::npos;
  return table;
}();
inline bool IsShortNameChar(unsigned char c) { return ShortNameChars.allowed[c]; }
// True when `name` may stand unchanged (up to case) as a DOS 8.3 name.
bool IsValidShortName(std::string_view name);
// The 8.3 name DOS would make of a typed name: upper case, base cut to 8
// and extension to 3. Empty when the name holds a character DOS refuses.
std::string CanonicalShortName(std::string_view name);

// The alias `host` gets with `number`: "MY5C1A~1.TIL" for "my tiles.til".
std::string AliasOf(std::string_view host, unsigned number);

// Names that can meet when DOS names are given out: the first character of
// the 8.3 name and its extension. A host name's own 8.3 form and every
// alias it may get fall in the same group, and no name outside its group
// can take any of them, so an entry's DOS name depends on its group alone.
struct NameGroup {
  char first = 0;
  char extension[3] = {0, 0, 0};
  bool operator==(const NameGroup&) const = default;
};
NameGroup GroupOfHostName(std::string_view host);
NameGroup GroupOfDosName(std::string_view dosName);

// A pattern in the form names are compared in: made once for many names.
struct Wildcard {
  char fields[11];
};
Wildcard CompileWildcard(std::string_view pattern);
bool Matches(const Wildcard& wildcard, std::string_view name);

// Gives every entry its DOS name (in place; the order is kept). The host
// names are distinct, as in a directory. Any set of entries that holds the
// whole group of an entry names that entry as the whole directory would.
void AssignShortNames(std::vector<NamedEntry>& entries);
// The same for host names kept elsewhere: names[i] becomes the DOS name of
// hosts[i].
void AssignShortNames(std::span<const std::string_view> hosts, std::span<std::string> names);

// Reads the names of a host directory (without "." and ".."), with their
// DOS names; with `group`, only the entries of that group. False when the
// directory cannot be read.
bool ReadNamedDirectory(const std::string& hostDirectory, std::vector<NamedEntry>& entries,
                        const NameGroup* group = nullptr);

// Reads every name of a host directory (without "." and "..") into
// `names`, named by `namer` (platform/dos_folder_names.h). False when the
// directory cannot be read.
class FolderNamer;
struct FolderNames;
bool ReadFolderNames(const std::string& hostDirectory, FolderNamer& namer, FolderNames& names);

// Finds one DOS path component in a host directory: the entry whose DOS
// name it is; for a name that cannot be a DOS name, a host name given whole
// (the same bytes, else the same up to ASCII case), else the entry its 8.3
// form names. Empty when none.
std::string LookUpComponent(const std::string& hostDirectory, std::string_view component);

// The host name whose DOS name is the valid 8.3 name `upper`; empty when
// there is none.
std::string HostOfDosName(const std::string& hostDirectory, const std::string& upper);

// The DOS name of one entry of a host directory; empty when it cannot be
// told (the directory cannot be read).
std::string DosNameOfEntry(const std::string& hostDirectory, const std::string& host);

// A DOS name walked down the host file system.
struct ResolvedName {
  std::string hostDirectory;  // the host directory holding the last component
  std::string lastComponent;  // as given ("" when the name ends in "\")
  std::string hostPath;       // the whole host path when the last component exists
  bool exists = false;
  bool atRoot = false;  // hostDirectory is the root of its drive
  int drive = 0;        // the drive the name is on (0 = A:)
};

// Walks every component but the last (which may hold wildcards or be new).
// Returns 0, ErrPathNotFound, or ErrInvalidDrive for a drive with nothing
// behind it.
int ResolveName(std::string_view name, ResolvedName& resolved, bool lookUpLast = true);

// The current directory on the host as the user walked to it: through a
// link it stays below the link, as a shell's working directory does.
// Empty when the host cannot tell.
std::string CurrentHostDirectory();
// The DOS error for an errno value of the host's file layer (an open,
// create, stat or erase).
int ErrorFromErrno(int error);

// Makes a host directory current; 0, or the DOS error (and nothing changed)
// when the host refuses.
int EnterHostDirectory(const std::string& hostDirectory);

// The drive the current directory is on: the drive whose root holds it,
// else the first drive there is (a current directory outside every drive,
// never chosen by this program, counts as that drive's root).
int CurrentDrive();
// The host directory that is current on a drive other than the current
// one (DOS keeps one per drive): where the user last left it, at first its
// root. Empty when nothing is behind the drive.
std::string DriveDirectory(int drive);
// Remembers the current directory of a drive that is not the current one.
void SetDriveDirectory(int drive, const std::string& hostDirectory);

// The DOS path of an absolute host directory on `drive`, below its root
// and without a drive letter: "WORK\TILES" ("" for the root). `ok` false
// when the directory is not on the drive or a component could not be named
// (the names are then the host's, in upper case).
std::string DosPathOfHostDirectory(int drive, const std::string& hostDirectory, bool& ok);
// The drive whose root holds an absolute host directory, or -1.
int DriveOfHostDirectory(const std::string& hostDirectory);

}  // namespace dos
