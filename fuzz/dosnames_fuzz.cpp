// Fuzzing the DOS names of a directory: any set of host names (the input
// split at "/" and NUL, the two bytes a host name cannot hold) gets DOS
// names that are valid 8.3 names in upper case, one per entry, the same as
// the plain rule gives, the same in any order of reading, and the same when
// only the entry's own group is named (as a lookup names it), and the same
// when a whole folder is named as it is read; wildcards match the packed
// names of a folder as they match the names.

#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/dos/dos_folder_names.h"
#include "platform/dos/dos_names.h"
#include "tests/support/dos_names_reference.h"

namespace {

constexpr std::size_t MaxNames = 3000;
constexpr std::size_t MaxNameBytes = 255;

void Check(bool ok) {
  if (!ok) std::abort();
}

std::vector<std::string> HostNames(const std::uint8_t* data, std::size_t size) {
  std::set<std::string> names;
  std::string name;
  for (std::size_t i = 0; i <= size && names.size() < MaxNames; ++i) {
    if (i == size || data[i] == '/' || data[i] == 0) {
      if (!name.empty() && name != "." && name != ".." && name.size() <= MaxNameBytes) names.insert(name);
      name.clear();
    } else {
      name.push_back(static_cast<char>(data[i]));
    }
  }
  return {names.begin(), names.end()};
}

std::map<std::string, std::string> Assign(const std::vector<std::string>& hosts) {
  std::vector<dos::NamedEntry> entries;
  for (const std::string& h : hosts) entries.push_back({h, "", dos::HostKind::File});
  dos::AssignShortNames(entries);
  std::map<std::string, std::string> names;
  for (const dos::NamedEntry& e : entries) names[e.host] = e.dos;
  return names;
}

// The names a folder read in this order gets; checks the host names it keeps.
std::map<std::string, std::string> NameAsFolder(const std::vector<std::string>& hosts, dos::FolderNames& folder) {
  dos::FolderNamer namer;
  namer.Start(folder);
  for (const std::string& h : hosts) Check(namer.Add(h, dos::HostKind::File));
  namer.Finish();
  Check(folder.entries.size() == hosts.size());
  std::map<std::string, std::string> names;
  char hostBuffer[12], dosBuffer[12];
  for (std::size_t i = 0; i < hosts.size(); ++i) {
    const dos::FolderEntry& e = folder.entries[i];
    Check(dos::HostNameOf(folder, e, hostBuffer) == hosts[i]);
    names[hosts[i]] = std::string(dos::DosNameOf(e, dosBuffer));
  }
  return names;
}

auto Key(const dos::NameGroup& g) { return std::make_tuple(g.first, g.extension[0], g.extension[1], g.extension[2]); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> hosts = HostNames(data, size);
  const std::map<std::string, std::string> names = Assign(hosts);
  Check(names.size() == hosts.size());

  // Valid, in upper case, one per entry, and each in the group of its host.
  std::set<std::string> seen;
  for (const auto& [host, dos] : names) {
    Check(dos::IsValidShortName(dos));
    Check(UpperAscii(dos) == dos);
    Check(seen.insert(dos).second);
    Check(dos::GroupOfHostName(host) == dos::GroupOfDosName(dos));
    Check(dos::Matches(dos::CompileWildcard("*.*"), dos));
    Check(dos::Matches(dos::CompileWildcard(dos), dos));
    if (dos::IsValidShortName(host) && UpperAscii(host) == host) Check(dos == host);
  }

  // The plain rule, and the same names read in the opposite order.
  Check(names == testsupport::ReferenceNames(hosts));
  Check(names == Assign({hosts.rbegin(), hosts.rend()}));

  // A folder named as it is read, in either order.
  dos::FolderNames folder;
  Check(NameAsFolder(hosts, folder) == names);
  Check(NameAsFolder({hosts.rbegin(), hosts.rend()}, folder) == names);

  // Patterns made of the names themselves, with a "?" or "*" put in, match
  // the packed names as they match the names.
  std::vector<std::string> patterns = {"*.*", "*", "?.*", "*.?", "????????.???"};
  for (std::size_t i = 0; i < hosts.size() && patterns.size() < 40; i += 7) {
    std::string p = hosts[i];
    p[p.size() / 2] = '?';
    patterns.push_back(p);
    patterns.push_back(hosts[i].substr(0, hosts[i].size() / 3) + "*" + (i % 2 ? ".T*" : ""));
  }
  for (const std::string& pattern : patterns) {
    const dos::Wildcard wildcard = dos::CompileWildcard(pattern);
    const dos::PackedWildcard packed = dos::PackWildcard(wildcard);
    char buffer[12];
    for (const dos::FolderEntry& e : folder.entries)
      Check(dos::Matches(packed, e) == dos::Matches(wildcard, dos::DosNameOf(e, buffer)));
  }

  // Each group named on its own.
  std::map<decltype(Key(dos::NameGroup{})), std::vector<std::string>> groups;
  for (const std::string& host : hosts) groups[Key(dos::GroupOfHostName(host))].push_back(host);
  for (const auto& [key, members] : groups)
    for (const auto& [host, dos] : Assign(members)) Check(names.at(host) == dos);
  return 0;
}
