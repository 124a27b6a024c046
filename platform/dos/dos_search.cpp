// Directory search with DOS wildcards (find first / find next), and folders
// read once and listed from memory.
//
// A directory is read in one pass that keeps what the read says of each
// entry (file, directory, something else); only links, and entries of file
// systems that do not say, are looked at again, and only when their name
// matches. A search for one name without wildcards reads no directory.

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/host_link.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_names.h"

namespace dos {

// What a listing needs of one entry, kept side by side with the others so
// that a big folder is gone through quickly: the DOS name as two numbers
// that compare as its characters do, what the entry is, and whether it is
// hidden.
struct Listed {
  std::uint64_t head = 0;  // the first eight characters of the DOS name
  std::uint32_t tail = 0;  // the other four, padded with zeros
  HostKind kind = HostKind::Unknown;
  bool hidden = false;

  bool operator<(const Listed& other) const { return head != other.head ? head < other.head : tail < other.tail; }
  // The DOS name again, in `buffer`.
  std::string_view Name(char (&buffer)[12]) const {
    std::size_t length = 0;
    for (int shift = 56; shift >= 0; shift -= 8)
      if (const char c = static_cast<char>(head >> shift)) buffer[length++] = c;
    for (int shift = 24; shift >= 0; shift -= 8)
      if (const char c = static_cast<char>(tail >> shift)) buffer[length++] = c;
    return {buffer, length};
  }
};

struct FolderState {
  std::string hostDirectory;
  bool atRoot = false;              // no "." and ".." at the root
  std::vector<NamedEntry> entries;  // in the order the host read them
  std::vector<Listed> listed;       // one for each entry, in the same order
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
bool IsHidden(const std::string& host) { return host.size() > 1 && host[0] == '.' && host != ".."; }

std::uint8_t AttributesOf(HostKind kind, bool hidden) {
  std::uint8_t attributes = 0;
  if (kind == HostKind::Directory)
    attributes |= AttrDirectory;
  else if (kind == HostKind::File)
    attributes |= AttrArchive;
  else
    attributes |= AttrSystem;
  if (hidden) attributes |= AttrHidden;
  return attributes;
}

// A search with `attributes` finds an entry of this kind, which has a bit
// of `wanted` (or `wanted` is 0).
bool Finds(HostKind kind, bool hidden, std::uint8_t attributes, std::uint8_t wanted) {
  if (kind == HostKind::Missing || kind == HostKind::Unknown) return false;
  const std::uint8_t has = AttributesOf(kind, hidden);
  if (has & SpecialAttributes & ~attributes) return false;
  return wanted == 0 || (has & wanted) != 0;
}

Listed ListedOf(const NamedEntry& entry) {
  Listed listed;
  for (std::size_t k = 0; k < 8; ++k)
    listed.head = listed.head << 8 | (k < entry.dos.size() ? static_cast<unsigned char>(entry.dos[k]) : 0);
  for (std::size_t k = 8; k < 12; ++k)
    listed.tail = listed.tail << 8 | (k < entry.dos.size() ? static_cast<unsigned char>(entry.dos[k]) : 0);
  listed.kind = entry.kind;
  listed.hidden = IsHidden(entry.host);
  return listed;
}

// "." and "..", which lead a subdirectory.
const NamedEntry DotEntries[] = {{".", ".", HostKind::Directory}, {"..", "..", HostKind::Directory}};

// The entries of a folder the search finds, the first `limit` of them in the
// order DOS gives them: "." and ".." first, then by DOS name. Picks them
// without sorting the whole folder. What the read said of an entry rules it
// out before its name is looked at; a link is looked at (and what it leads
// to kept) only when its name matches.
std::vector<const NamedEntry*> FirstFound(FolderState& folder, std::string_view pattern, std::uint8_t attributes,
                                          std::uint8_t wanted, std::size_t limit) {
  const Wildcard wildcard = CompileWildcard(pattern);
  std::vector<const NamedEntry*> found;
  if (!folder.atRoot)
    for (const NamedEntry& dot : DotEntries)
      if (found.size() < limit && Matches(wildcard, dot.dos) && Finds(dot.kind, false, attributes, wanted))
        found.push_back(&dot);
  struct Candidate {
    Listed name;
    std::uint32_t index;
    bool operator<(const Candidate& other) const { return name < other.name; }
  };
  std::vector<Candidate> candidates;
  char buffer[12];
  for (std::size_t i = 0; i < folder.listed.size(); ++i) {
    Listed& listed = folder.listed[i];
    if (listed.kind != HostKind::Unknown && !Finds(listed.kind, listed.hidden, attributes, wanted)) continue;
    if (!Matches(wildcard, listed.Name(buffer))) continue;
    if (listed.kind == HostKind::Unknown) {
      NamedEntry& entry = folder.entries[i];
      entry.kind = listed.kind = LookAtEntry(folder.hostDirectory, entry.host);
      if (!Finds(listed.kind, listed.hidden, attributes, wanted)) continue;
    }
    candidates.push_back({listed, static_cast<std::uint32_t>(i)});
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
  if (!ReadNamedDirectory(hostDirectory, folder.entries)) return false;
  folder.listed.resize(folder.entries.size());
  std::transform(folder.entries.begin(), folder.entries.end(), folder.listed.begin(), ListedOf);
  return true;
}

}  // namespace

Folder::Folder() = default;
Folder::~Folder() = default;
void Folder::Reset(std::unique_ptr<FolderState> state) { state_ = std::move(state); }

int ReadFolder(std::string_view directory, Folder& folder) {
  folder.Reset(nullptr);
  if (int error = hostlink::RefreshFiles()) return error;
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
  if (int error = hostlink::RefreshFiles()) return error;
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
    for (const NamedEntry* found : FirstFound(folder, last, attributes, 0, folder.entries.size() + 2))
      state->entries.push_back(*found);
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
    std::uint8_t attributes = AttributesOf(KindOfMode(st.st_mode), IsHidden(candidate.host));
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
