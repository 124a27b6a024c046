// 8.3 names, their aliases for host names DOS could not hold, and DOS
// wildcard matching.

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/dos/dos_names.h"

namespace dos {

namespace {

constexpr std::size_t BaseWidth = 8;
constexpr std::size_t ExtensionWidth = 3;
constexpr std::size_t AliasBaseChars = 2;
constexpr std::size_t HashDigits = 4;
// From this many aliases on, counting beats sorting.
constexpr std::size_t CountingSortFrom = 4096;

// The character an alias keeps of a host name's character: letters in upper
// case, the other DOS name characters as they are, spaces and dots dropped
// (0), everything else (including every byte of a non-ASCII name) as "_".
char AliasChar(unsigned char c) {
  if (c == ' ' || c == '.') return 0;
  if (IsShortNameChar(c)) return static_cast<char>(UpperAscii(c));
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
  std::uint16_t value = 0;
  char digits[HashDigits] = {};
};

NameHash HashOf(std::string_view host) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : host) h = (h ^ c) * 16777619u;
  NameHash out;
  out.value = static_cast<std::uint16_t>((h >> 16) ^ (h & 0xFFFFu));
  static const char hex[] = "0123456789ABCDEF";
  unsigned folded = out.value;
  for (int i = HashDigits - 1; i >= 0; --i, folded >>= 4) out.digits[i] = hex[folded & 15];
  return out;
}

// The kind of alias a name gets: its stem and digits in one number. Two
// names get the same "~1" exactly when they are of the same kind (the
// length of the stem shows in the length of the alias). Never 0.
std::uint64_t KindOfAlias(const AliasStem& stem, const NameHash& hash) {
  std::uint64_t kind = std::uint64_t{1} << 60;
  for (std::size_t i = 0; i < stem.baseLength; ++i)
    kind |= std::uint64_t{static_cast<unsigned char>(stem.base[i])} << (8 * i);
  kind |= std::uint64_t{hash.value} << 16;
  for (std::size_t i = 0; i < stem.extensionLength; ++i)
    kind |= std::uint64_t{static_cast<unsigned char>(stem.extension[i])} << (32 + 8 * i);
  return kind;
}

std::uint16_t DigitsOfKind(std::uint64_t kind) { return static_cast<std::uint16_t>(kind >> 16); }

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

// The alias of a kind with the given number.
std::string AliasOfKind(std::uint64_t kind, unsigned number) {
  AliasStem stem;
  for (std::size_t i = 0; i < AliasBaseChars; ++i)
    if (const char c = static_cast<char>(kind >> (8 * i))) stem.base[stem.baseLength++] = c;
  for (std::size_t i = 0; i < ExtensionWidth; ++i)
    if (const char c = static_cast<char>(kind >> (32 + 8 * i))) stem.extension[stem.extensionLength++] = c;
  NameHash hash;
  hash.value = DigitsOfKind(kind);
  static const char hex[] = "0123456789ABCDEF";
  for (std::size_t i = 0; i < HashDigits; ++i) hash.digits[i] = hex[(hash.value >> (4 * (HashDigits - 1 - i))) & 15];
  return MakeAlias(stem, hash, number);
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

// A flat table from names held elsewhere to numbers, for the tens of
// thousands of names of a big directory: one allocation for the table and
// none per name.
class NameTable {
 public:
  explicit NameTable(std::size_t expected) {
    std::size_t size = 16;
    while (size < 2 * expected) size <<= 1;
    slots_.resize(size);
  }
  // The number kept for `key`, set to `fresh` when the key is new.
  std::uint32_t& At(std::string_view key, std::uint32_t fresh) {
    if (2 * (used_ + 1) > slots_.size()) Grow();
    Slot& slot = slots_[IndexOf(key)];
    if (!slot.used) {
      slot = {key, fresh, true};
      ++used_;
    }
    return slot.value;
  }
  // The number kept for `key`, or null.
  const std::uint32_t* Find(std::string_view key) const {
    const Slot& slot = slots_[IndexOf(key)];
    return slot.used ? &slot.value : nullptr;
  }

 private:
  struct Slot {
    std::string_view key;
    std::uint32_t value = 0;
    bool used = false;
  };

  static std::uint64_t Spread(std::string_view name) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    return h ^ (h >> 33);
  }
  // Where `key` is, or the free slot where it would go.
  std::size_t IndexOf(std::string_view key) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = Spread(key) & mask;
    while (slots_[i].used && slots_[i].key != key) i = (i + 1) & mask;
    return i;
  }
  void Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& slot : old)
      if (slot.used) slots_[IndexOf(slot.key)] = slot;
  }

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

}  // namespace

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

std::string AliasOf(std::string_view host, unsigned number) { return MakeAlias(StemOf(host), HashOf(host), number); }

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

void AssignShortNames(std::span<const std::string_view> hosts, std::span<std::string> names) {
  const std::size_t count = hosts.size();
  // One pass gives most names their final form: a valid 8.3 host name in
  // upper case stands as itself (it wins every case collision), and every
  // name that is not a valid 8.3 name gets its "~1" for now, noted with its
  // kind (the stem and digits of its alias) for the count below.
  struct Pending {
    std::uint64_t kind;
    std::uint32_t index;
  };
  std::vector<Pending> pending;
  pending.reserve(count);
  std::vector<std::uint32_t> spellings;  // valid 8.3 names not in upper case
  auto giveAlias = [&](std::size_t i) {
    const AliasStem stem = StemOf(hosts[i]);
    const NameHash hash = HashOf(hosts[i]);
    names[i] = MakeAlias(stem, hash, 1);
    pending.push_back({KindOfAlias(stem, hash), static_cast<std::uint32_t>(i)});
  };
  std::vector<std::uint32_t> tildes;  // names standing as themselves with a "~"
  for (std::size_t i = 0; i < count; ++i) {
    if (!IsValidShortName(hosts[i])) {
      giveAlias(i);
      continue;
    }
    names[i] = UpperAscii(hosts[i]);
    if (names[i] != hosts[i])
      spellings.push_back(static_cast<std::uint32_t>(i));
    else if (names[i].find('~') != std::string::npos)
      tildes.push_back(static_cast<std::uint32_t>(i));
  }
  // The other spellings: the first in byte order stands as itself unless
  // the name in upper case is there too; the rest get aliases.
  if (!spellings.empty()) {
    NameTable best(spellings.size());
    for (std::uint32_t i : spellings) {
      std::uint32_t& held = best.At(names[i], i);
      if (hosts[i] < hosts[held]) held = i;
    }
    std::vector<bool> beaten(count, false);
    for (std::size_t i = 0; i < count; ++i)
      if (names[i] == hosts[i])
        if (const std::uint32_t* held = best.Find(names[i])) beaten[*held] = true;
    std::vector<std::uint32_t> losers;
    for (std::uint32_t i : spellings) {
      if (beaten[i] || *best.Find(names[i]) != i)
        losers.push_back(i);
      else if (names[i].find('~') != std::string::npos)
        tildes.push_back(i);
    }
    for (std::uint32_t i : losers) giveAlias(i);
  }
  // Aliases step around the names that stand as themselves.
  NameTable standing(tildes.size());
  for (std::uint32_t i : tildes) standing.At(names[i], 0);

  // Then the aliases. Their digits come from the name alone, so a name
  // keeps its alias while other names come and go beside it. Most are the
  // only one of their kind and keep "~1"; names whose digits meet (or whose
  // "~1" a host name already has) count on in host name order. Up to "~9"
  // an alias can meet only its own kind.
  //
  // Names of one kind go side by side. A big directory is put in order by
  // the digits first, in one counting pass (the digits are spread evenly),
  // then by kind among the few names of the same digits.
  std::vector<Pending> sorted;
  auto byKind = [](const Pending& a, const Pending& b) { return a.kind < b.kind; };
  if (pending.size() < CountingSortFrom) {
    sorted = std::move(pending);
    std::sort(sorted.begin(), sorted.end(), byKind);
  } else {
    std::vector<std::uint32_t> offset(std::size_t{1} << 16 | 1, 0);
    for (const Pending& p : pending) ++offset[DigitsOfKind(p.kind) + 1];
    for (std::size_t d = 1; d < offset.size(); ++d) offset[d] += offset[d - 1];
    sorted.resize(pending.size());
    std::vector<std::uint32_t> next(offset.begin(), offset.end() - 1);
    for (const Pending& p : pending) sorted[next[DigitsOfKind(p.kind)]++] = p;
    for (std::size_t d = 0; d + 1 < offset.size(); ++d)
      if (offset[d + 1] - offset[d] > 1) std::sort(sorted.begin() + offset[d], sorted.begin() + offset[d + 1], byKind);
  }

  std::vector<std::uint32_t> same;
  std::vector<Pending> overflow;  // names that found no free number up to "~9" in their kind
  auto isStanding = [&](const std::string& name) { return !tildes.empty() && standing.Find(name); };
  for (std::size_t run = 0, end = 0; run < sorted.size(); run = end) {
    end = run + 1;
    while (end < sorted.size() && sorted[end].kind == sorted[run].kind) ++end;
    const std::uint64_t kind = sorted[run].kind;
    if (end == run + 1 && !isStanding(names[sorted[run].index])) continue;  // keeps its "~1"
    same.clear();
    for (std::size_t j = run; j < end; ++j) same.push_back(sorted[j].index);
    std::sort(same.begin(), same.end(), [&](std::uint32_t a, std::uint32_t b) { return hosts[a] < hosts[b]; });
    unsigned number = 1;
    for (std::uint32_t k : same) {
      std::string alias = AliasOfKind(kind, number);
      while (number < 10 && isStanding(alias)) alias = AliasOfKind(kind, ++number);
      if (number >= 10) {
        overflow.push_back({kind, k});
        continue;
      }
      if (number > 1) names[k] = std::move(alias);  // "~1" it has already
      ++number;
    }
  }
  // From "~10" on the digits are cut and kinds can meet, so the names that
  // got that far take their numbers in host name order across kinds. None
  // of them can take a number below 10 (their kind has used them all), and
  // no alias below "~10" can have the same text as one from "~10" on.
  if (overflow.empty()) return;
  std::sort(overflow.begin(), overflow.end(),
            [&](const Pending& a, const Pending& b) { return hosts[a.index] < hosts[b.index]; });
  std::vector<std::string> given(overflow.size());
  NameTable taken(overflow.size());
  for (std::size_t j = 0; j < overflow.size(); ++j) {
    unsigned number = 10;
    given[j] = AliasOfKind(overflow[j].kind, number);
    while (isStanding(given[j]) || taken.Find(given[j])) given[j] = AliasOfKind(overflow[j].kind, ++number);
    taken.At(given[j], 0);
    names[overflow[j].index] = given[j];
  }
}

void AssignShortNames(std::vector<NamedEntry>& entries) {
  std::vector<std::string_view> hosts;
  hosts.reserve(entries.size());
  for (const NamedEntry& e : entries) hosts.push_back(e.host);
  std::vector<std::string> names(entries.size());
  AssignShortNames(hosts, names);
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i].dos = std::move(names[i]);
}

Wildcard CompileWildcard(std::string_view pattern) {
  std::string_view base, extension;
  SplitName(pattern, base, extension);
  const std::string fields = Field(base, BaseWidth, true) + Field(extension, ExtensionWidth, true);
  Wildcard wildcard;
  std::copy(fields.begin(), fields.end(), wildcard.fields);
  return wildcard;
}

bool Matches(const Wildcard& wildcard, std::string_view name) {
  std::string_view base, extension;
  SplitName(name, base, extension);
  if (base.size() > BaseWidth || extension.size() > ExtensionWidth) return false;
  auto fieldMatches = [](const char* field, std::string_view part, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) {
      const char c = UpperAscii(i < part.size() ? part[i] : ' ');
      if (field[i] != '?' && field[i] != c) return false;
    }
    return true;
  };
  return fieldMatches(wildcard.fields, base, BaseWidth) &&
         fieldMatches(wildcard.fields + BaseWidth, extension, ExtensionWidth);
}

}  // namespace dos
