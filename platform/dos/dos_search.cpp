// Directory search with DOS wildcards (find first / find next), and folders
// read once and listed from memory.
//
// A directory is read in one pass that keeps what the read says of each
// entry (file, directory, something else); only links, and entries of file
// systems that do not say, are looked at again, and only when their name
// matches. A search for one name without wildcards reads no directory.
//
// The last folder read stays in memory and stands for the next read of the
// same directory while the directory is unchanged (platform/dos_folder_stamp.h).

#include <algorithm>
#include <string>
#include <vector>

#include "hostfile/folders.h"
#include "platform/base/host_link.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_folder_names.h"
#include "platform/dos/dos_folder_stamp.h"
#include "platform/dos/dos_names.h"

namespace dos {

struct FolderState {
  std::string hostDirectory;
  bool atRoot = false;  // no "." and ".." at the root
  FolderNames names;
  FolderStamp stamp;  // taken before the read
};

struct FindState {
  std::string hostDirectory;
  std::uint8_t attributes = 0;
  std::vector<NamedEntry> entries;  // what is left to give, in order
  std::size_t next = 0;
};

namespace {

constexpr std::uint8_t SpecialAttributes = AttrHidden | AttrSystem | AttrDirectory;

// What a link leads to (a dangling link or a loop of links is Missing).
HostKind LookAtEntry(const std::string& hostDirectory, std::string_view host) {
  hostfile::Status status;
  if (hostfile::Stat(hostfile::Join(hostDirectory, host), status) != 0) return HostKind::Missing;
  return status.kind;
}

// Entries the host hides by its convention (a name starting with "." on
// Linux, the hidden mark on Windows) show as hidden files here, so a plain
// listing leaves them out. Devices, pipes and sockets, and what the host
// marks as its own, are system files, never opened as files.
std::uint8_t AttributesOf(HostKind kind, bool hidden, bool system) {
  std::uint8_t attributes = 0;
  if (kind == HostKind::Directory)
    attributes |= AttrDirectory;
  else if (kind == HostKind::File)
    attributes |= AttrArchive;
  else
    attributes |= AttrSystem;
  if (hidden) attributes |= AttrHidden;
  if (system) attributes |= AttrSystem;
  return attributes;
}

// A search with `attributes` finds an entry of this kind, which has a bit
// of `wanted` (or `wanted` is 0).
bool Finds(HostKind kind, bool hidden, bool system, std::uint8_t attributes, std::uint8_t wanted) {
  if (kind == HostKind::Missing || kind == HostKind::Unknown) return false;
  const std::uint8_t has = AttributesOf(kind, hidden, system);
  if (has & SpecialAttributes & ~attributes) return false;
  return wanted == 0 || (has & wanted) != 0;
}

// "." and "..", which lead a subdirectory.
const NamedEntry DotEntries[] = {{".", ".", HostKind::Directory}, {"..", "..", HostKind::Directory}};

// What a search finds in a folder: how many of "." and ".." lead, then the
// indices of the entries in the order DOS gives them (by DOS name).
struct Found {
  std::size_t dots = 0;
  std::vector<std::uint32_t> entries;
};

// The entries of a folder the search finds, the first `limit` of them.
// Picks them without sorting the whole folder, and without unpacking a
// name. What the read said of an entry rules it out before its name is
// looked at; a link is looked at only when its name matches, and what it
// leads to is not kept (it may lead elsewhere next time).
Found FirstFound(const FolderState& folder, std::string_view pattern, std::uint8_t attributes, std::uint8_t wanted,
                 std::size_t limit) {
  const Wildcard wildcard = CompileWildcard(pattern);
  Found found;
  if (!folder.atRoot)
    for (const NamedEntry& dot : DotEntries)
      if (found.dots < limit && Matches(wildcard, dot.dos) && Finds(dot.kind, false, false, attributes, wanted))
        ++found.dots;
  const std::size_t room = limit - found.dots;
  if (room == 0) return found;
  const PackedWildcard packed = PackWildcard(wildcard);
  struct Candidate {
    std::uint64_t head;
    std::uint32_t tail;
    std::uint32_t index;
    bool operator<(const Candidate& other) const { return head != other.head ? head < other.head : tail < other.tail; }
  };
  // The first `room` by name, kept as a heap with the last of them on top.
  const std::vector<FolderEntry>& entries = folder.names.entries;
  std::vector<Candidate> kept;
  kept.reserve(std::min(room, entries.size()));
  char buffer[12];
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const FolderEntry& entry = entries[i];
    if (entry.kind != HostKind::Unknown && !Finds(entry.kind, entry.hidden, entry.system, attributes, wanted)) continue;
    if (!Matches(packed, entry)) continue;
    const Candidate candidate{entry.head, entry.tail, static_cast<std::uint32_t>(i)};
    if (kept.size() == room && !(candidate < kept.front())) continue;
    if (entry.kind == HostKind::Unknown &&
        !Finds(LookAtEntry(folder.hostDirectory, HostNameOf(folder.names, entry, buffer)), entry.hidden, entry.system,
               attributes, wanted))
      continue;
    if (kept.size() == room) {
      std::pop_heap(kept.begin(), kept.end());
      kept.back() = candidate;
    } else {
      kept.push_back(candidate);
    }
    std::push_heap(kept.begin(), kept.end());
  }
  std::sort_heap(kept.begin(), kept.end());
  found.entries.reserve(kept.size());
  for (const Candidate& c : kept) found.entries.push_back(c.index);
  return found;
}

// The working room of every folder read, kept for the next.
FolderNamer namer;

// Reads the directory `hostDirectory` into a folder.
bool ReadHostFolder(const std::string& hostDirectory, bool atRoot, FolderState& folder) {
  folder.hostDirectory = hostDirectory;
  folder.atRoot = atRoot;
  return ReadFolderNames(hostDirectory, namer, folder.names);
}

// The last folder read by ReadFolder.
std::shared_ptr<FolderState> lastFolder;

}  // namespace

Folder::Folder() = default;
Folder::~Folder() = default;
void Folder::Reset(std::shared_ptr<const FolderState> state) { state_ = std::move(state); }

ErrorCode ReadFolder(std::string_view directory, Folder& folder) {
  folder.Reset(nullptr);
  if (int error = hostlink::RefreshFiles()) return error;
  ResolvedName r;
  // Named as a directory: ending in "\" ("" is the current one).
  std::string name = directory.empty() ? std::string(".") : std::string(directory);
  if (name.back() != '\\' && name.back() != '/') name += '\\';
  if (int error = ResolveName(name, r, false)) return error;
  if (lastFolder && lastFolder->atRoot == r.atRoot && lastFolder->hostDirectory == r.hostDirectory &&
      StillStands(lastFolder->stamp, r.hostDirectory)) {
    folder.Reset(lastFolder);
    return 0;
  }
  // The room of the last folder serves again unless someone still lists it.
  if (!lastFolder || lastFolder.use_count() > 1) lastFolder = std::make_shared<FolderState>();
  FolderState& state = *lastFolder;
  state.stamp = {};
  if (!StampFolder(r.hostDirectory, state.stamp) || !ReadHostFolder(r.hostDirectory, r.atRoot, state)) {
    state.stamp.settled = false;
    return ErrPathNotFound;
  }
  folder.Reset(lastFolder);
  return 0;
}

std::vector<std::string> ListFolder(const Folder& folder, std::string_view pattern, std::uint8_t attributes,
                                    std::uint8_t wanted, std::size_t limit) {
  std::vector<std::string> names;
  const FolderState* state = folder.state();
  if (!state) return names;
  const Found found = FirstFound(*state, pattern, attributes, wanted, limit);
  names.reserve(found.dots + found.entries.size());
  for (std::size_t d = 0; d < found.dots; ++d) names.push_back(DotEntries[d].dos);
  char buffer[12];
  for (std::uint32_t i : found.entries) names.emplace_back(DosNameOf(state->names.entries[i], buffer));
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
    const Found found = FirstFound(folder, last, attributes, 0, folder.names.entries.size() + 2);
    for (std::size_t d = 0; d < found.dots; ++d) state->entries.push_back(DotEntries[d]);
    char hostBuffer[12], dosBuffer[12];
    for (std::uint32_t i : found.entries) {
      const FolderEntry& e = folder.names.entries[i];
      state->entries.push_back({std::string(HostNameOf(folder.names, e, hostBuffer)),
                                std::string(DosNameOf(e, dosBuffer)), e.kind, e.hidden, e.system});
    }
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
    hostfile::Status status;
    if (hostfile::Stat(hostfile::Join(s.hostDirectory, candidate.host), status) != 0) continue;
    std::uint8_t attributes = AttributesOf(status.kind, status.hidden, status.system);
    if (attributes & SpecialAttributes & ~s.attributes) continue;
    const bool file = status.kind == HostKind::File;
    if (file && status.readOnly) attributes |= AttrReadOnly;
    entry.name = candidate.dos;
    entry.attributes = attributes;
    entry.size = file ? status.size : 0;
    return 0;
  }
  state_.reset();
  return ErrNoMoreFiles;
}

}  // namespace dos
