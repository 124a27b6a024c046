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

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ascii.h"

namespace dos {

// What kind of entry readdir said it is; Unknown needs a stat.
enum class HostKind : std::uint8_t { Unknown, File, Directory };

struct NamedEntry {
  std::string host;     // the name on the host
  std::string dos;      // the 8.3 name or the alias it is shown under
  HostKind kind = HostKind::Unknown;
};

bool IsShortNameChar(unsigned char c);
// True when `name` may stand unchanged (up to case) as a DOS 8.3 name.
bool IsValidShortName(std::string_view name);
// The 8.3 name DOS would make of a typed name: upper case, base cut to 8
// and extension to 3. Empty when the name holds a character DOS refuses.
std::string CanonicalShortName(std::string_view name);

// Assigns the DOS names of one directory. The result is sorted by host name.
std::vector<NamedEntry> AssignShortNames(std::vector<NamedEntry> entries);

// Reads the names of a host directory (without "." and ".."), with their
// DOS names. False when the directory cannot be read.
bool ReadNamedDirectory(const std::string& hostDirectory, std::vector<NamedEntry>& entries);

// Finds one DOS path component in a host directory: the host name of the
// same bytes, else the entry whose DOS name it is, else a host name equal
// up to ASCII case, else the entry its 8.3 form names. Empty when none.
std::string LookUpComponent(const std::string& hostDirectory, std::string_view component);

// A DOS name walked down the host file system.
struct ResolvedName {
  std::string hostDirectory;  // the host directory holding the last component
  std::string lastComponent;  // as given ("" when the name ends in "\")
  std::string hostPath;       // the whole host path when the last component exists
  bool exists = false;
  bool atRoot = false;        // hostDirectory is the root of drive C:
};

// Walks every component but the last (which may hold wildcards or be new).
// Returns 0, ErrPathNotFound, or ErrInvalidDrive for a drive other than C:.
int ResolveName(std::string_view name, ResolvedName& resolved, bool lookUpLast = true);

// The DOS path of an absolute host directory, below the root and without a
// drive letter: "WORK\TILES" ("" for the root). Empty `ok` when a component
// could not be read.
std::string DosPathOfHostDirectory(const std::string& hostDirectory, bool& ok);

// Joins a host directory and a name.
std::string JoinHost(const std::string& directory, std::string_view name);

// The error code for an errno of an open, create or erase.
int ErrorFromErrno(int error);

inline constexpr int HostDrive = 2;  // C:
inline constexpr int DriveCount = 3;  // A:, B: (nothing behind them) and C:

}  // namespace dos
