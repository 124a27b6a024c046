#pragma once
// The naming rule for DOS names written as plainly as it reads, with no
// regard for speed: the yardstick that the unit tests and the fuzzer hold
// dos::AssignShortNames to. Every host name in upper case, or else the
// first of its spellings in byte order, stands as itself when it is a valid
// 8.3 name; every other name, in host byte order, takes the first alias
// "~1", "~2", ... that no name has yet (dos::AliasOf makes their text).

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/base/ascii.h"
#include "platform/dos/dos_names.h"

namespace testsupport {

// Host name -> DOS name, for distinct host names.
inline std::map<std::string, std::string> ReferenceNames(std::vector<std::string> hosts) {
  std::sort(hosts.begin(), hosts.end());
  std::map<std::string, std::string> owner;  // 8.3 name -> host
  for (const std::string& host : hosts) {
    if (!dos::IsValidShortName(host)) continue;
    const std::string upper = UpperAscii(host);
    auto [it, fresh] = owner.try_emplace(upper, host);
    if (!fresh && host == upper) it->second = host;
  }
  std::map<std::string, std::string> names;
  std::set<std::string> taken;
  for (const auto& [name, host] : owner) {
    names[host] = name;
    taken.insert(name);
  }
  for (const std::string& host : hosts) {
    if (names.count(host)) continue;
    unsigned number = 1;
    while (taken.count(dos::AliasOf(host, number))) ++number;
    names[host] = dos::AliasOf(host, number);
    taken.insert(names[host]);
  }
  return names;
}

}  // namespace testsupport
