// 8.3 names, their aliases for host names DOS could not hold, and DOS
// wildcard matching.

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <string>
#include <string_view>

#include "platform/dos.h"
#include "platform/dos_names.h"

namespace dos {

namespace {

constexpr std::size_t BaseWidth = 8;
constexpr std::size_t ExtensionWidth = 3;
constexpr std::size_t AliasBaseChars = 2;
constexpr std::size_t HashDigits = 4;

// The character an alias keeps of a host name's character: letters in upper
// case, the other DOS name characters as they are, spaces and dots dropped
// (0), everything else (including every byte of a non-ASCII name) as "_".
char AliasChar(unsigned char c) {
  if (c == ' ' || c == '.') return 0;
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  if (IsShortNameChar(c)) return static_cast<char>(c);
  return '_';
}

// Up to `limit` alias characters of a part of a host name.
std::size_t AliasPart(std::string_view part, char* out, std::size_t limit) {
  std::size_t length = 0;
  for (unsigned char c : part) {
    if (length == limit) break;
    if (char a = AliasChar(c)) out[length++] = a;
  }
  return length;
}

// What an alias keeps of its host name: the first characters of the base
// (leading dots skipped, the extension after the last dot) and of the
// extension.
struct AliasStem {
  char base[AliasBaseChars] = {};
  std::size_t baseLength = 0;
  char extension[ExtensionWidth] = {};
  std::size_t extensionLength = 0;
};

AliasStem StemOf(std::string_view host) {
  std::size_t start = host.find_first_not_of('.');
  std::string_view rest = start == std::string_view::npos ? std::string_view{} : host.substr(start);
  std::size_t dot = rest.rfind('.');
  std::string_view base = dot == std::string_view::npos ? rest : rest.substr(0, dot);
  std::string_view extension = dot == std::string_view::npos ? std::string_view{} : rest.substr(dot + 1);
  AliasStem stem;
  stem.baseLength = AliasPart(base, stem.base, AliasBaseChars);
  if (stem.baseLength == 0) stem.base[stem.baseLength++] = '_';
  stem.extensionLength = AliasPart(extension, stem.extension, ExtensionWidth);
  return stem;
}

// Four hexadecimal digits that depend on the whole host name and on nothing
// else (FNV-1a, folded to 16 bits).
struct NameHash {
  char digits[HashDigits];
};

NameHash HashOf(std::string_view host) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : host) h = (h ^ c) * 16777619u;
  unsigned folded = (h >> 16) ^ (h & 0xFFFFu);
  static const char hex[] = "0123456789ABCDEF";
  NameHash out;
  for (int i = HashDigits - 1; i >= 0; --i, folded >>= 4) out.digits[i] = hex[folded & 15];
  return out;
}

// The alias with the given number: the stem's base and the digits, cut so
// that "~number" still fits in eight characters, then the extension.
std::string MakeAlias(const AliasStem& stem, const NameHash& hash, unsigned number) {
  char tail[12];
  std::size_t tailLength = 0;
  tail[tailLength++] = '~';
  char digits[10];
  std::size_t digitCount = 0;
  do digits[digitCount++] = static_cast<char>('0' + number % 10);
  while ((number /= 10) != 0);
  while (digitCount > 0) tail[tailLength++] = digits[--digitCount];

  char out[BaseWidth + 1 + ExtensionWidth + 12];
  std::size_t length = 0;
  const std::size_t headRoom = BaseWidth - std::min(tailLength, BaseWidth - 1);
  for (std::size_t i = 0; i < stem.baseLength && length < headRoom; ++i) out[length++] = stem.base[i];
  for (std::size_t i = 0; i < HashDigits && length < headRoom; ++i) out[length++] = hash.digits[i];
  for (std::size_t i = 0; i < tailLength; ++i) out[length++] = tail[i];
  if (stem.extensionLength > 0) {
    out[length++] = '.';
    for (std::size_t i = 0; i < stem.extensionLength; ++i) out[length++] = stem.extension[i];
  }
  return std::string(out, length);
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
    out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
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

std::string UpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

NameGroup GroupOfHostName(std::string_view host) {
  const AliasStem stem = StemOf(host);
  NameGroup group;
  group.first = stem.base[0];
  std::copy_n(stem.extension, stem.extensionLength, group.extension);
  return group;
}

NameGroup GroupOfDosName(std::string_view dosName) {
  NameGroup group;
  if (dosName.empty()) return group;
  group.first = dosName[0];
  const std::size_t dot = dosName.find('.');
  if (dot != std::string_view::npos) {
    const std::string_view extension = dosName.substr(dot + 1, ExtensionWidth);
    std::copy(extension.begin(), extension.end(), group.extension);
  }
  return group;
}

void AssignShortNames(std::vector<NamedEntry>& entries) {
  const std::size_t count = entries.size();
  // First the names that can stand as themselves; within a case collision
  // the host name already in upper case wins, else the first in byte order.
  std::vector<std::string> upper(count);
  std::unordered_map<std::string_view, std::size_t> owner;
  owner.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    entries[i].dos.clear();
    const std::string& host = entries[i].host;
    if (!IsValidShortName(host)) continue;
    upper[i] = UpperAscii(host);
    auto [it, fresh] = owner.try_emplace(upper[i], i);
    const std::string& held = entries[it->second].host;
    if (!fresh && held != upper[i] && (host == upper[i] || host < held)) it->second = i;
  }
  for (const auto& [name, index] : owner) entries[index].dos = name;

  // Then the aliases. Their digits come from the name alone, so a name
  // keeps its alias while other names come and go beside it. Most are the
  // only one of their kind and keep "~1"; the rare names whose digits meet
  // (or whose "~1" some host name already has) count on in host name order.
  // A numbered alias never equals another name's "~1" (its tail differs),
  // so only these few need to be taken in order.
  std::vector<std::string> firstAlias(count);
  std::unordered_map<std::string_view, unsigned> uses;
  uses.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (!entries[i].dos.empty()) continue;
    firstAlias[i] = MakeAlias(StemOf(entries[i].host), HashOf(entries[i].host), 1);
    ++uses[firstAlias[i]];
  }
  std::vector<std::size_t> contested;
  for (std::size_t i = 0; i < count; ++i) {
    if (!entries[i].dos.empty()) continue;
    if (uses[firstAlias[i]] == 1 && !owner.count(firstAlias[i]))
      entries[i].dos = firstAlias[i];
    else
      contested.push_back(i);
  }
  std::sort(contested.begin(), contested.end(),
            [&](std::size_t a, std::size_t b) { return entries[a].host < entries[b].host; });
  std::unordered_set<std::string> given;
  for (std::size_t i : contested) {
    const AliasStem stem = StemOf(entries[i].host);
    const NameHash hash = HashOf(entries[i].host);
    unsigned number = 1;
    std::string alias = MakeAlias(stem, hash, number);
    while (owner.count(alias) || given.count(alias)) alias = MakeAlias(stem, hash, ++number);
    given.insert(alias);
    entries[i].dos = std::move(alias);
  }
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
