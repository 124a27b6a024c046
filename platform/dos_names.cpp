// 8.3 names, their aliases for host names DOS could not hold, and DOS
// wildcard matching.

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/dos.h"
#include "platform/dos_names.h"

namespace dos {

namespace {

constexpr std::size_t BaseWidth = 8;
constexpr std::size_t ExtensionWidth = 3;

// The character an alias keeps of a host name's character: letters in upper
// case, the other DOS name characters as they are, spaces and dots dropped
// (0), everything else (including every byte of a non-ASCII name) as "_".
char AliasChar(unsigned char c) {
  if (c == ' ' || c == '.') return 0;
  if (IsShortNameChar(c)) return static_cast<char>(UpperAscii(c));
  return '_';
}

std::string AliasPart(std::string_view part, std::size_t limit) {
  std::string out;
  for (unsigned char c : part) {
    if (out.size() == limit) break;
    if (char a = AliasChar(c)) out.push_back(a);
  }
  return out;
}

struct AliasStem {
  std::string base;       // up to 2 characters
  std::string extension;  // up to 3
};

AliasStem StemOf(std::string_view host) {
  std::size_t start = host.find_first_not_of('.');
  std::string_view rest = start == std::string_view::npos ? std::string_view{} : host.substr(start);
  std::size_t dot = rest.rfind('.');
  std::string_view base = dot == std::string_view::npos ? rest : rest.substr(0, dot);
  std::string_view extension = dot == std::string_view::npos ? std::string_view{} : rest.substr(dot + 1);
  AliasStem stem{AliasPart(base, 2), AliasPart(extension, ExtensionWidth)};
  if (stem.base.empty()) stem.base = "_";
  return stem;
}

// Four hexadecimal digits that depend on the whole host name and on nothing
// else (FNV-1a, folded to 16 bits).
std::string NameHash(std::string_view host) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : host) h = (h ^ c) * 16777619u;
  const unsigned folded = (h >> 16) ^ (h & 0xFFFFu);
  static const char digits[] = "0123456789ABCDEF";
  std::string out(4, '0');
  for (int i = 3, v = static_cast<int>(folded); i >= 0; --i, v >>= 4) out[static_cast<std::size_t>(i)] = digits[v & 15];
  return out;
}

std::string MakeAlias(const AliasStem& stem, const std::string& hash, unsigned number) {
  const std::string tail = "~" + std::to_string(number);
  const std::string head = stem.base + hash;
  std::string base = head.substr(0, BaseWidth - std::min(tail.size(), BaseWidth - 1)) + tail;
  return stem.extension.empty() ? base : base + "." + stem.extension;
}

// One field (base or extension) of a name or pattern, as DOS compares them:
// padded with blanks to its width, a "*" filling the rest with "?".
std::string Field(std::string_view text, std::size_t width, bool pattern) {
  std::string out;
  for (char c : text) {
    if (out.size() == width) break;
    if (pattern && c == '*') {
      out.append(width - out.size(), '?');
      break;
    }
    out.push_back(UpperAscii(c));
  }
  out.resize(width, ' ');
  return out;
}

void SplitName(std::string_view name, std::string_view& base, std::string_view& extension) {
  if (name == "." || name == "..") {
    base = name;
    extension = {};
    return;
  }
  std::size_t dot = name.find('.');
  base = name.substr(0, dot);
  extension = dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
}

}  // namespace

bool IsShortNameChar(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'()-@^_`{}~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsValidShortName(std::string_view name) {
  std::size_t dot = name.find('.');
  std::string_view base = name.substr(0, dot);
  std::string_view extension = dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
  if (base.empty() || base.size() > BaseWidth || extension.size() > ExtensionWidth) return false;
  if (dot != std::string_view::npos && extension.empty()) return false;  // "NAME." is not a name
  for (std::string_view part : {base, extension})
    for (unsigned char c : part)
      if (!IsShortNameChar(c)) return false;
  return true;
}

std::string CanonicalShortName(std::string_view name) {
  std::size_t dot = name.find('.');
  std::string_view base = name.substr(0, dot);
  std::string_view extension = dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
  if (base.empty()) return {};
  for (std::string_view part : {base, extension})
    for (unsigned char c : part)
      if (!IsShortNameChar(c)) return {};
  std::string out = UpperAscii(base.substr(0, BaseWidth));
  if (!extension.empty()) out += "." + UpperAscii(extension.substr(0, ExtensionWidth));
  return out;
}

std::vector<NamedEntry> AssignShortNames(std::vector<NamedEntry> entries) {
  std::sort(entries.begin(), entries.end(),
            [](const NamedEntry& a, const NamedEntry& b) { return a.host < b.host; });
  // First the names that can stand as themselves; within a case collision
  // the host name already in upper case wins, else the first in byte order.
  std::map<std::string, std::size_t> owner;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    entries[i].dos.clear();
    if (!IsValidShortName(entries[i].host)) continue;
    std::string upper = UpperAscii(entries[i].host);
    auto [it, fresh] = owner.try_emplace(upper, i);
    if (!fresh && entries[i].host == upper) it->second = i;
  }
  std::set<std::string> taken;
  for (const auto& [name, index] : owner) {
    entries[index].dos = name;
    taken.insert(name);
  }
  // Then the aliases. Their digits come from the name alone, so a name
  // keeps its alias while other names come and go beside it; only the
  // rare names whose digits meet count on in host name order.
  for (NamedEntry& entry : entries) {
    if (!entry.dos.empty()) continue;
    const AliasStem stem = StemOf(entry.host);
    const std::string hash = NameHash(entry.host);
    unsigned number = 1;
    std::string alias = MakeAlias(stem, hash, number);
    while (taken.count(alias)) alias = MakeAlias(stem, hash, ++number);
    taken.insert(alias);
    entry.dos = std::move(alias);
  }
  return entries;
}

bool MatchesWildcard(std::string_view name, std::string_view pattern) {
  std::string_view nameBase, nameExtension, patternBase, patternExtension;
  SplitName(name, nameBase, nameExtension);
  SplitName(pattern, patternBase, patternExtension);
  if (nameBase.size() > BaseWidth || nameExtension.size() > ExtensionWidth) return false;
  const std::string n = Field(nameBase, BaseWidth, false) + Field(nameExtension, ExtensionWidth, false);
  const std::string p = Field(patternBase, BaseWidth, true) + Field(patternExtension, ExtensionWidth, true);
  for (std::size_t i = 0; i < n.size(); ++i)
    if (p[i] != '?' && p[i] != n[i]) return false;
  return true;
}

}  // namespace dos
