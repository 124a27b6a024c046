// The names of a whole folder, packed, and the wildcards that go through
// them without unpacking a name.

#include "platform/dos/dos_folder_names.h"

#include <algorithm>
#include <cstring>

namespace dos {

namespace {

constexpr std::size_t BaseWidth = 8;
constexpr std::size_t ExtensionWidth = 3;
constexpr std::size_t PackedWidth = BaseWidth + 1 + ExtensionWidth;
constexpr std::uint32_t EmptySlot = 0xFFFFFFFFu;
// Marks a table slot whose spelling meets another name.
constexpr std::uint32_t MetBit = 1u << 31;

// Sets the entry's packed name from the characters of a DOS name (at most
// twelve, zeros after them), base length `base` and extension `extension`.
void Pack(const unsigned char (&bytes)[PackedWidth], std::size_t base, std::size_t extension, FolderEntry& entry) {
  std::uint64_t head = 0;
  for (std::size_t k = 0; k < 8; ++k) head = head << 8 | bytes[k];
  std::uint32_t tail = 0;
  for (std::size_t k = 8; k < PackedWidth; ++k) tail = tail << 8 | bytes[k];
  entry.head = head;
  entry.tail = tail;
  entry.shape = static_cast<std::uint8_t>(base * 4 + extension);
}

void PackDosName(std::string_view dos, FolderEntry& entry) {
  unsigned char bytes[PackedWidth] = {};
  const std::size_t length = std::min(dos.size(), PackedWidth);
  std::memcpy(bytes, dos.data(), length);
  const std::size_t dot = dos.find('.');
  const std::size_t base = std::min(dot == std::string_view::npos ? dos.size() : dot, BaseWidth);
  const std::size_t extension = dot == std::string_view::npos ? 0 : std::min(dos.size() - dot - 1, ExtensionWidth);
  Pack(bytes, base, extension, entry);
}

// Packs a host name that is a valid 8.3 name in upper case, as its DOS name
// would be if nothing meets it; false when it is not a valid 8.3 name. The
// rule is IsValidShortName's, in one pass.
bool PackShortName(std::string_view host, FolderEntry& entry, bool& lower, bool& tilde) {
  const std::size_t length = host.size();
  if (length == 0 || length > PackedWidth) return false;
  unsigned char bytes[PackedWidth] = {};
  std::size_t dot = std::string_view::npos;
  for (std::size_t i = 0; i < length; ++i) {
    unsigned char c = static_cast<unsigned char>(host[i]);
    if (c == '.') {
      if (dot != std::string_view::npos) return false;
      dot = i;
    } else if (!IsShortNameChar(c)) {
      return false;
    } else if (c >= 'a' && c <= 'z') {
      lower = true;
      c = static_cast<unsigned char>(c - 'a' + 'A');
    } else if (c == '~') {
      tilde = true;
    }
    bytes[i] = c;
  }
  const std::size_t base = dot == std::string_view::npos ? length : dot;
  const std::size_t extension = dot == std::string_view::npos ? 0 : length - dot - 1;
  if (base == 0 || base > BaseWidth || extension > ExtensionWidth) return false;
  if (dot != std::string_view::npos && extension == 0) return false;  // "NAME." is not a name
  Pack(bytes, base, extension, entry);
  return true;
}

std::size_t SlotOf(std::uint64_t head, std::uint32_t tail, std::size_t mask) {
  std::uint64_t h = (head ^ (std::uint64_t{tail} << 29)) * 0x9E3779B97F4A7C15ull;
  h ^= h >> 31;
  return static_cast<std::size_t>(h) & mask;
}

}  // namespace

std::string_view DosNameOf(const FolderEntry& entry, char (&buffer)[12]) {
  std::size_t length = 0;
  for (int shift = 56; shift >= 0; shift -= 8)
    if (const char c = static_cast<char>(entry.head >> shift)) buffer[length++] = c;
  for (int shift = 24; shift >= 0; shift -= 8)
    if (const char c = static_cast<char>(entry.tail >> shift)) buffer[length++] = c;
  return {buffer, length};
}

std::string_view HostNameOf(const FolderNames& names, const FolderEntry& entry, char (&buffer)[12]) {
  if (entry.host == HostIsDosName) return DosNameOf(entry, buffer);
  return names.hostNames.c_str() + entry.host;
}

void FolderNamer::Start(FolderNames& names) {
  names_ = &names;
  names.entries.clear();
  names.hostNames.clear();
  spellings_.clear();
  meeting_.clear();
}

std::uint32_t FolderNamer::KeepHostName(std::string_view host) {
  const auto at = static_cast<std::uint32_t>(names_->hostNames.size());
  names_->hostNames.append(host);
  names_->hostNames.push_back('\0');
  return at;
}

bool FolderNamer::Add(std::string_view host, HostKind kind, bool hidden, bool system) {
  FolderNames& names = *names_;
  // Offsets and indices are 32-bit, with the top bit of an index spare.
  if (names.hostNames.size() + host.size() >= HostIsDosName || names.entries.size() >= MetBit) return false;
  const auto index = static_cast<std::uint32_t>(names.entries.size());
  FolderEntry& entry = names.entries.emplace_back();
  entry.kind = kind;
  entry.hidden = hidden;
  entry.system = system;
  bool lower = false, tilde = false;
  if (!PackShortName(host, entry, lower, tilde)) {
    entry.host = KeepHostName(host);
    meeting_.push_back(index);  // an alias, counted among the others
    return true;
  }
  if (lower) {
    entry.host = KeepHostName(host);
    spellings_.push_back(index);
  }
  // Aliases step around the names that stand as themselves with a "~".
  if (tilde) meeting_.push_back(index);
  return true;
}

void FolderNamer::Finish() {
  std::vector<FolderEntry>& entries = names_->entries;
  // Spellings meet when two of them, or one and the name in upper case,
  // have one DOS name. Then the whole lot goes to AssignShortNames.
  if (!spellings_.empty()) {
    std::size_t size = 16;
    while (size < 2 * spellings_.size()) size <<= 1;
    slots_.assign(size, EmptySlot);
    const std::size_t mask = size - 1;
    auto slotFor = [&](const FolderEntry& entry) -> std::uint32_t& {
      std::size_t i = SlotOf(entry.head, entry.tail, mask);
      while (slots_[i] != EmptySlot) {
        const FolderEntry& held = entries[slots_[i] & ~MetBit];
        if (held.head == entry.head && held.tail == entry.tail) break;
        i = (i + 1) & mask;
      }
      return slots_[i];
    };
    for (std::uint32_t i : spellings_) {
      std::uint32_t& slot = slotFor(entries[i]);
      if (slot == EmptySlot) {
        slot = i;
      } else {
        slot |= MetBit;
        meeting_.push_back(i);
      }
    }
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
      if (entries[i].host != HostIsDosName) continue;  // only names in upper case
      std::uint32_t& slot = slotFor(entries[i]);
      if (slot == EmptySlot) continue;
      slot |= MetBit;
      meeting_.push_back(i);
    }
    for (std::uint32_t slot : slots_)
      if (slot != EmptySlot && (slot & MetBit)) meeting_.push_back(slot & ~MetBit);
    std::sort(meeting_.begin(), meeting_.end());
    meeting_.erase(std::unique(meeting_.begin(), meeting_.end()), meeting_.end());
  }
  if (meeting_.empty()) return;
  // Every meeting name gets its host name kept, so that all of them can be
  // seen in place while they are named.
  char buffer[12];
  for (std::uint32_t i : meeting_)
    if (entries[i].host == HostIsDosName) entries[i].host = KeepHostName(DosNameOf(entries[i], buffer));
  hosts_.clear();
  for (std::uint32_t i : meeting_) hosts_.push_back(names_->hostNames.c_str() + entries[i].host);
  dosNames_.resize(meeting_.size());
  AssignShortNames(hosts_, dosNames_);
  for (std::size_t k = 0; k < meeting_.size(); ++k) PackDosName(dosNames_[k], entries[meeting_[k]]);
}

PackedWildcard PackWildcard(const Wildcard& wildcard) {
  // A name of base length b and extension length e compares its characters
  // with the fields' first b and e places, and blanks with the rest.
  const char* field = wildcard.fields;
  auto blankOrAny = [](char c) { return c == '?' || c == ' '; };
  PackedWildcard packed;
  for (std::size_t base = 0; base <= BaseWidth; ++base)
    for (std::size_t extension = 0; extension <= ExtensionWidth; ++extension) {
      PackedWildcard::Shape& shape = packed.shapes[base * 4 + extension];
      shape.possible = std::all_of(field + base, field + BaseWidth, blankOrAny) &&
                       std::all_of(field + BaseWidth + extension, field + BaseWidth + ExtensionWidth, blankOrAny);
      unsigned char value[PackedWidth] = {}, mask[PackedWidth] = {};
      auto require = [&](std::size_t at, char c) {
        if (c == '?') return;
        value[at] = static_cast<unsigned char>(c);
        mask[at] = 0xFF;
      };
      for (std::size_t i = 0; i < base; ++i) require(i, field[i]);
      for (std::size_t i = 0; i < extension; ++i) require(base + 1 + i, field[BaseWidth + i]);
      for (std::size_t k = 0; k < 8; ++k) {
        shape.headValue = shape.headValue << 8 | value[k];
        shape.headMask = shape.headMask << 8 | mask[k];
      }
      for (std::size_t k = 8; k < PackedWidth; ++k) {
        shape.tailValue = shape.tailValue << 8 | value[k];
        shape.tailMask = shape.tailMask << 8 | mask[k];
      }
    }
  return packed;
}

}  // namespace dos
