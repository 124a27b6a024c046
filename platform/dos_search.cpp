// Directory search with DOS wildcards (find first / find next).
//
// The names of the directory are read once when the search starts (the
// aliases need all of them); the entries are looked at one by one as the
// caller asks, so a caller that stops early stats no more than it took.

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/dos_names.h"

namespace dos {

struct FindState {
  std::string hostDirectory;
  std::string pattern;
  std::uint8_t attributes = 0;
  std::vector<NamedEntry> entries;
  std::size_t next = 0;
};

namespace {

// Host names starting with "." are hidden by convention there; they show
// as hidden files here, so a plain listing leaves them out.
std::uint8_t AttributesOf(const struct stat& st, const std::string& host) {
  std::uint8_t attributes = 0;
  if (S_ISDIR(st.st_mode)) attributes |= AttrDirectory;
  else if (S_ISREG(st.st_mode)) attributes |= AttrArchive;
  else attributes |= AttrSystem;  // devices, pipes, sockets: never opened as files
  if (S_ISREG(st.st_mode) && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) attributes |= AttrReadOnly;
  if (host.size() > 1 && host[0] == '.' && host != "..") attributes |= AttrHidden;
  return attributes;
}

}  // namespace

Search::Search() = default;
Search::~Search() = default;

int Search::First(std::string_view pattern, std::uint8_t attributes, FindEntry& entry) {
  state_.reset();
  ResolvedName r;
  if (int error = ResolveName(pattern, r, false)) return error;
  if (r.lastComponent.empty()) return ErrNoMoreFiles;
  auto state = std::make_unique<FindState>();
  state->hostDirectory = r.hostDirectory;
  state->pattern = UpperAscii(r.lastComponent);
  state->attributes = attributes;
  std::vector<NamedEntry> names;
  if (!ReadNamedDirectory(r.hostDirectory, names)) return ErrPathNotFound;
  // Listed in the order of the names the caller sees.
  std::sort(names.begin(), names.end(),
            [](const NamedEntry& a, const NamedEntry& b) { return a.dos < b.dos; });
  if (!r.atRoot) {
    state->entries.push_back({".", ".", HostKind::Directory});
    state->entries.push_back({"..", "..", HostKind::Directory});
  }
  state->entries.insert(state->entries.end(), std::make_move_iterator(names.begin()),
                        std::make_move_iterator(names.end()));
  state_ = std::move(state);
  return Next(entry);
}

int Search::Next(FindEntry& entry) {
  if (!state_) return ErrNoMoreFiles;
  FindState& s = *state_;
  const std::uint8_t special = AttrHidden | AttrSystem | AttrDirectory;
  while (s.next < s.entries.size()) {
    const NamedEntry& candidate = s.entries[s.next++];
    if (!MatchesWildcard(candidate.dos, s.pattern)) continue;
    // stat follows links; a dangling link or a loop of links is skipped.
    struct stat st;
    if (stat(JoinHost(s.hostDirectory, candidate.host).c_str(), &st) != 0) continue;
    const std::uint8_t attributes = AttributesOf(st, candidate.host);
    if (attributes & special & ~s.attributes) continue;
    entry.name = candidate.dos;
    entry.attributes = attributes;
    entry.size = S_ISREG(st.st_mode) ? static_cast<std::int64_t>(st.st_size) : 0;
    return 0;
  }
  state_.reset();
  return ErrNoMoreFiles;
}

}  // namespace dos
