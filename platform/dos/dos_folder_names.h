#pragma once
// Inside the DOS services: the names of one whole folder in the compact
// form its listings go through, and how they are given.
//
// A big folder is read often (the file dialog lists it at every opening and
// every change of pattern), so each entry is kept in 24 bytes: its DOS name
// packed into two numbers that compare as its characters do, what it is,
// and where its host name is when that differs from the DOS name. Most
// names in a folder are already valid 8.3 names; they are named as they
// are read, by their packed form alone. Only the names that can meet
// another (aliases, names holding a "~", spellings of one name in different
// case) go through AssignShortNames, which names them as it names the whole
// directory.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos_names.h"

namespace dos {

// FolderEntry::host of an entry whose host name is its DOS name.
inline constexpr std::uint32_t HostIsDosName = 0xFFFFFFFFu;

struct FolderEntry {
  std::uint64_t head = 0;              // the first eight characters of the DOS name
  std::uint32_t tail = 0;              // the other four, padded with zeros
  std::uint32_t host = HostIsDosName;  // where FolderNames::hostNames holds the host name
  HostKind kind = HostKind::Unknown;
  bool hidden = false;     // hidden by the host's convention
  bool system = false;     // marked as the host's own
  std::uint8_t shape = 0;  // base length * 4 + extension length of the DOS name

  bool operator<(const FolderEntry& other) const { return head != other.head ? head < other.head : tail < other.tail; }
};

struct FolderNames {
  std::vector<FolderEntry> entries;  // in the order the host read them
  std::string hostNames;             // the host names that differ from the DOS names, each ending in NUL
};

// The DOS name of an entry, in `buffer`.
std::string_view DosNameOf(const FolderEntry& entry, char (&buffer)[12]);
// The host name of an entry (in `buffer` when it is the DOS name).
std::string_view HostNameOf(const FolderNames& names, const FolderEntry& entry, char (&buffer)[12]);

// Gives the entries of a folder their DOS names as a directory read hands
// them over: Start, Add for every entry but "." and "..", then Finish. The
// names are the ones AssignShortNames gives the whole directory. A namer
// keeps its working room for the next folder.
class FolderNamer {
 public:
  // Empties `names` (keeping its room) and names into it until Finish.
  void Start(FolderNames& names);
  // False when the folder holds more than the compact form can (entries
  // counted and host names stored in 32 bits); the entry is not added.
  bool Add(std::string_view host, HostKind kind, bool hidden = false, bool system = false);
  void Finish();

 private:
  std::uint32_t KeepHostName(std::string_view host);

  FolderNames* names_ = nullptr;
  std::vector<std::uint32_t> spellings_;  // valid 8.3 names not in upper case
  std::vector<std::uint32_t> meeting_;    // names that may meet another: named by AssignShortNames
  std::vector<std::uint32_t> slots_;      // a table of the spellings' DOS names
  std::vector<std::string_view> hosts_;   // the meeting names' host names,
  std::vector<std::string> dosNames_;     // and their DOS names
};

// A wildcard compiled for packed names: what each shape of name must hold.
struct PackedWildcard {
  struct Shape {
    std::uint64_t headMask = 0, headValue = 0;
    std::uint32_t tailMask = 0, tailValue = 0;
    bool possible = false;
  };
  Shape shapes[9 * 4];
};
PackedWildcard PackWildcard(const Wildcard& wildcard);
inline bool Matches(const PackedWildcard& wildcard, const FolderEntry& entry) {
  const PackedWildcard::Shape& s = wildcard.shapes[entry.shape];
  return s.possible && ((entry.head ^ s.headValue) & s.headMask) == 0 && ((entry.tail ^ s.tailValue) & s.tailMask) == 0;
}

}  // namespace dos
