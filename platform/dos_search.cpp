// Directory search with DOS wildcards (find first / find next), and folders
// read once and listed from memory.
//
// A directory is read in one pass that keeps what the read says of each
// entry (file, directory, something else); only links, and entries of file
// systems that do not say, are looked at again, and only when their name
// matches. A search for one name without wildcards reads no directory.

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/dos_names.h"

namespace dos {

struct FolderState {
  std::string hostDirectory;
  bool atRoot = false;
  std::vector<NamedEntry> entries;  // "." and ".." first below the root
};

struct FindState {
  std::string hostDirectory;
  std::uint8_t attributes = 0;
  std::vector<NamedEntry> entries;  // what is left to give, in order
  std::size_t next = 0;
};

namespace {

constexpr std::uint8_t SpecialAttributes = AttrHidden | AttrSystem | AttrDirectory;

HostKind KindOfMode(mode_t mode) {
  if (S_ISDIR(mode)) return HostKind::Directory;
  if (S_ISREG(mode)) return HostKind::File;
  return HostKind::Other;
}

// What a link leads to (a dangling link or a loop of links is Missing).
HostKind LookAtEntry(const std::string& hostDirectory, const std::string& host) {
  struct stat st;
  if (stat(JoinHost(hostDirectory, host).c_str(), &st) != 0) return HostKind::Missing;
  return KindOfMode(st.st_mode);
}

// Host names starting with "." are hidden by convention there; they show
// as hidden files here, so a plain listing leaves them out. Devices, pipes
// and sockets are system files, never opened as files.
std::uint8_t AttributesOf(HostKind kind, const std::string& host) {
  std::uint8_t attributes = 0;
  if (kind == HostKind::Directory) attributes |= AttrDirectory;
  else if (kind == HostKind::File) attributes |= AttrArchive;
  else attributes |= AttrSystem;
  if (host.size() > 1 && host[0] == '.' && host != "..") attributes |= AttrHidden;
  return attributes;
}

// A search with `attributes` finds the entry, which has a bit of `wanted`
// (or `wanted` is 0). Settles the kind of a link on the way.
bool Finds(const std::string& hostDirectory, NamedEntry& entry, std::uint8_t attributes, std::uint8_t wanted) {
  if (entry.kind == HostKind::Unknown) entry.kind = LookAtEntry(hostDirectory, entry.host);
  if (entry.kind == HostKind::Missing) return false;
  const std::uint8_t has = AttributesOf(entry.kind, entry.host);
  if (has & SpecialAttributes & ~attributes) return false;
  return wanted == 0 || (has & wanted) != 0;
}

// The entries of a folder the search finds, the first `limit` of them in the
// order DOS gives them: "." and ".." first (they lead a subdirectory), then
// by DOS name. Picks them without sorting the whole folder, comparing names
// held next to each other in memory.
std::vector<NamedEntry*> FirstFound(FolderState& folder, std::string_view pattern, std::uint8_t attributes,
                                    std::uint8_t wanted, std::size_t limit) {
  struct Candidate {
    std::array<char, 12> name;  // the DOS name, padded with zeros
    std::uint32_t index;
    bool operator<(const Candidate& other) const { return name < other.name; }
  };
  const Wildcard wildcard = CompileWildcard(pattern);
  std::vector<NamedEntry*> found;
  std::vector<Candidate> candidates;
  for (std::size_t i = 0; i < folder.entries.size(); ++i) {
    NamedEntry& entry = folder.entries[i];
    // What the read said of an entry rules it out before its name is
    // looked at; a link is looked at only when its name matches.
    if (entry.kind != HostKind::Unknown && !Finds(folder.hostDirectory, entry, attributes, wanted)) continue;
    if (!Matches(wildcard, entry.dos) || !Finds(folder.hostDirectory, entry, attributes, wanted)) continue;
    if (entry.dos == "." || entry.dos == "..") {
      if (found.size() < limit) found.push_back(&entry);
      continue;
    }
    Candidate candidate{{}, static_cast<std::uint32_t>(i)};
    std::copy_n(entry.dos.begin(), std::min(entry.dos.size(), candidate.name.size()), candidate.name.begin());
    candidates.push_back(candidate);
  }
  const std::size_t room = limit - found.size();
  if (candidates.size() > room) {
    std::nth_element(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(room), candidates.end());
    candidates.resize(room);
  }
  std::sort(candidates.begin(), candidates.end());
  for (const Candidate& c : candidates) found.push_back(&folder.entries[c.index]);
  return found;
}

// Reads the directory `hostDirectory` into a folder.
bool ReadHostFolder(const std::string& hostDirectory, bool atRoot, FolderState& folder) {
  folder.hostDirectory = hostDirectory;
  folder.atRoot = atRoot;
  std::vector<NamedEntry> names;
  if (!ReadNamedDirectory(hostDirectory, names)) return false;
  folder.entries.clear();
  folder.entries.reserve(names.size() + 2);
  if (!atRoot) {
    folder.entries.push_back({".", ".", HostKind::Directory});
    folder.entries.push_back({"..", "..", HostKind::Directory});
  }
  std::move(names.begin(), names.end(), std::back_inserter(folder.entries));
  return true;
}

}  // namespace

Folder::Folder() = default;
Folder::~Folder() = default;
void Folder::Reset(std::unique_ptr<FolderState> state) { state_ = std::move(state); }

int ReadFolder(std::string_view directory, Folder& folder) {
  folder.Reset(nullptr);
  ResolvedName r;
  // Named as a directory: ending in "\" ("" is the current one).
  std::string name = directory.empty() ? std::string(".") : std::string(directory);
  if (name.back() != '\\' && name.back() != '/') name += '\\';
  if (int error = ResolveName(name, r, false)) return error;
  auto state = std::make_unique<FolderState>();
  if (!ReadHostFolder(r.hostDirectory, r.atRoot, *state)) return ErrPathNotFound;
  folder.Reset(std::move(state));
  return 0;
}

std::vector<std::string> ListFolder(Folder& folder, std::string_view pattern, std::uint8_t attributes,
                                    std::uint8_t wanted, std::size_t limit) {
  std::vector<std::string> names;
  if (!folder.state()) return names;
  for (const NamedEntry* entry : FirstFound(*folder.state(), pattern, attributes, wanted, limit))
    names.push_back(entry->dos);
  return names;
}

Search::Search() = default;
Search::~Search() = default;

int Search::First(std::string_view pattern, std::uint8_t attributes, FindEntry& entry) {
  state_.reset();
  ResolvedName r;
  if (int error = ResolveName(pattern, r, false)) return error;
  if (r.lastComponent.empty()) return ErrNoMoreFiles;
  auto state = std::make_unique<FindState>();
  state->hostDirectory = r.hostDirectory;
  state->attributes = attributes;
  const std::string& last = r.lastComponent;
  const std::string exact = CanonicalShortName(last);
  if (last.find_first_of("*?") == std::string::npos && !exact.empty()) {
    // One name: the entry it names, if any, looked up directly.
    const std::string host = HostOfDosName(r.hostDirectory, exact);
    if (host.empty()) return ErrNoMoreFiles;
    state->entries.push_back({host, exact, HostKind::Unknown});
  } else {
    FolderState folder;
    if (!ReadHostFolder(r.hostDirectory, r.atRoot, folder)) return ErrPathNotFound;
    for (NamedEntry* found : FirstFound(folder, last, attributes, 0, folder.entries.size()))
      state->entries.push_back(std::move(*found));
  }
  state_ = std::move(state);
  return Next(entry);
}

int Search::Next(FindEntry& entry) {
  if (!state_) return ErrNoMoreFiles;
  FindState& s = *state_;
  while (s.next < s.entries.size()) {
    const NamedEntry& candidate = s.entries[s.next++];
    // The size and the read-only bit are the entry's now, as DOS would
    // have read them from the directory when it got there.
    struct stat st;
    if (stat(JoinHost(s.hostDirectory, candidate.host).c_str(), &st) != 0) continue;
    std::uint8_t attributes = AttributesOf(KindOfMode(st.st_mode), candidate.host);
    if (attributes & SpecialAttributes & ~s.attributes) continue;
    if (S_ISREG(st.st_mode) && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) attributes |= AttrReadOnly;
    entry.name = candidate.dos;
    entry.attributes = attributes;
    entry.size = S_ISREG(st.st_mode) ? static_cast<std::int64_t>(st.st_size) : 0;
    return 0;
  }
  state_.reset();
  return ErrNoMoreFiles;
}

}  // namespace dos
