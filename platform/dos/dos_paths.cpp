// Walking DOS names down the host file system, one component at a time and
// without regard to case, and naming host directories the DOS way.
//
// Neither direction reads a whole directory when it can help it: a DOS name
// is first tried as the host names it can stand for (the name itself, then
// its other spellings in upper and lower case), and only an alias, or a
// name with too many spellings to try, reads the directory, keeping just
// the entries whose DOS names could meet it.

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hostfile/folders.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_folder_names.h"
#include "platform/dos/dos_folder_stamp.h"
#include "platform/dos/dos_names.h"

namespace dos {

namespace {

constexpr std::size_t MaxComponentBytes = 255;
// Spellings of a name tried one by one before reading its directory: a
// name of up to eight letters, as most directory and file names are.
constexpr int MaxProbedLetters = 8;
constexpr int DriveLetters = 26;

// The components of the host directory a drive stands for; false when
// nothing is behind it.
bool RootParts(int drive, std::vector<std::string>& root) {
  return drive >= 0 && drive < DriveLetters && hostfile::DriveRoot(drive, root);
}

// Whether `parts` lies at or below the root's components.
bool UnderRoot(const std::vector<std::string>& parts, const std::vector<std::string>& root) {
  return parts.size() >= root.size() &&
         std::equal(root.begin(), root.end(), parts.begin(),
                    [](const std::string& a, const std::string& b) { return hostfile::SameName(a, b); });
}

bool IsDirectory(const std::string& path) {
  hostfile::Status status;
  return hostfile::Stat(path, status) == 0 && status.kind == HostKind::Directory;
}

bool HasWildcard(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

// The names of a host directory (without "." and ".."), with what the read
// says of them; with `group`, only that group's names, and with
// `spellingsOf` perhaps only the spellings of that name. No DOS names yet.
bool ReadHostNames(const std::string& hostDirectory, std::vector<NamedEntry>& entries, const NameGroup* group,
                   std::string_view spellingsOf = {}) {
  entries.clear();
  std::vector<hostfile::Entry> read;
  if (hostfile::ReadDirectory(hostDirectory, read, spellingsOf) != 0) return false;
  entries.reserve(read.size());
  for (hostfile::Entry& e : read) {
    if (group && !(GroupOfHostName(e.name) == *group)) continue;
    entries.push_back({std::move(e.name), {}, e.kind, e.hidden, e.system});
  }
  return true;
}

enum class Probe { Found, NoneFound, CannotTell };

// Trying one spelling costs about one look-up on the host; reading a
// directory costs some quarter of that for each entry, and the size the
// host gives a directory says roughly how many it has (some 32 bytes each).
bool ReadingIsCheaper(const std::string& hostDirectory, unsigned spellings) {
  constexpr std::uint64_t BytesPerEntry = 32;
  constexpr std::uint64_t EntriesPerLookUp = 4;
  return hostfile::DirectoryBytes(hostDirectory) / BytesPerEntry / EntriesPerLookUp < spellings;
}

// Tries the spellings of the 8.3 name `upper` that differ from it only in
// the case of its letters, in host byte order (upper case sorts first), from
// spelling number `first` up to but not including `end` (0 is `upper`
// itself). A spelling that is the same entry as `self` (a file system that
// ignores case finds it under every spelling) does not count. A host that
// ignores case everywhere would find every entry under its upper-case
// spelling: only reading the directory tells its own.
Probe ProbeSpellings(const std::string& hostDirectory, const std::string& upper, unsigned first, unsigned end,
                     const hostfile::Identity* self, std::string& found) {
  if (!hostfile::NamesKeepCase()) return Probe::CannotTell;
  std::vector<std::size_t> letters;
  for (std::size_t i = 0; i < upper.size(); ++i)
    if (upper[i] >= 'A' && upper[i] <= 'Z') letters.push_back(i);
  if (letters.size() > MaxProbedLetters) return Probe::CannotTell;
  end = std::min(end, 1u << letters.size());
  if (end > first + 1 && ReadingIsCheaper(hostDirectory, end - first)) return Probe::CannotTell;
  for (unsigned spelling = first; spelling < end; ++spelling) {
    std::string name = upper;
    // The first letter is the highest bit, so the numbers run in byte order.
    for (std::size_t j = 0; j < letters.size(); ++j)
      if (spelling & (1u << (letters.size() - 1 - j))) name[letters[j]] = static_cast<char>(name[letters[j]] + 32);
    hostfile::Status status;
    if (const int error = hostfile::Stat(hostfile::Join(hostDirectory, name), status, false)) {
      if (error == ENOENT) continue;
      return Probe::CannotTell;
    }
    if (self && status.identity == *self) continue;
    found = std::move(name);
    return Probe::Found;
  }
  return Probe::NoneFound;
}

// The spelling number of a host name among the spellings of its upper case.
unsigned SpellingOf(const std::string& host) {
  unsigned spelling = 0;
  for (char c : host) {
    if (c >= 'A' && c <= 'Z') spelling <<= 1;
    if (c >= 'a' && c <= 'z') spelling = (spelling << 1) | 1;
  }
  return spelling;
}

// A host name given whole, as it is or without regard to case (the first
// in byte order).
std::string HostOfLongName(const std::string& hostDirectory, std::string_view component) {
  hostfile::Status status;
  if (hostfile::Stat(hostfile::Join(hostDirectory, component), status, false) == 0) return std::string(component);
  const std::string upper = UpperAscii(component);
  const NameGroup group = GroupOfHostName(component);
  std::vector<NamedEntry> entries;
  if (!ReadHostNames(hostDirectory, entries, &group)) return {};
  std::string best;
  for (const NamedEntry& e : entries)
    if (UpperAscii(e.host) == upper && (best.empty() || e.host < best)) best = e.host;
  return best;
}

// The last host directory given its DOS path, and the stamps of the
// directories its components were named in (taken before naming them).
struct NamedPath {
  std::string hostDirectory;
  std::string rootDirectory;
  std::string dosPath;
  bool ok = false;
  std::vector<std::pair<std::string, FolderStamp>> parents;
};
NamedPath lastNamedPath;

// The current directory as the user walked to it, kept across changes made
// here; "" until first asked.
std::string walkedDirectory;
// The current directory of every other drive, where the user left it ("" for
// its root).
std::array<std::string, DriveLetters> driveDirectories;

bool SameEntry(const std::string& a, const std::string& b) {
  hostfile::Status sa, sb;
  return hostfile::Stat(a, sa) == 0 && hostfile::Stat(b, sb) == 0 && sa.identity == sb.identity;
}

// An absolute path without "." or ".." components, as the host gives its
// working directory.
bool IsPlainAbsolutePath(std::string_view path) {
  if (!hostfile::IsAbsolute(path)) return false;
  for (const std::string& part : hostfile::SplitPath(path))
    if (part == "." || part == "..") return false;
  return true;
}

}  // namespace

bool ReadFolderNames(const std::string& hostDirectory, FolderNamer& namer, FolderNames& names) {
  std::vector<hostfile::Entry> read;
  if (hostfile::ReadDirectory(hostDirectory, read) != 0) return false;
  namer.Start(names);
  names.entries.reserve(read.size());
  for (const hostfile::Entry& e : read)
    if (!namer.Add(e.name, e.kind, e.hidden, e.system)) return false;
  namer.Finish();
  return true;
}

bool ReadNamedDirectory(const std::string& hostDirectory, std::vector<NamedEntry>& entries, const NameGroup* group) {
  if (!ReadHostNames(hostDirectory, entries, group)) return false;
  AssignShortNames(entries);
  return true;
}

namespace {

// On a host that ignores case: the entries whose names are a valid 8.3
// name up to case, named. They alone decide which of them stands as that
// name in upper case (the others get aliases, which need the whole group).
bool ReadNamedSpellings(const std::string& hostDirectory, const std::string& upper, std::vector<NamedEntry>& entries) {
  const NameGroup group = GroupOfDosName(upper);
  if (!ReadHostNames(hostDirectory, entries, &group, upper)) return false;
  std::erase_if(entries, [&](const NamedEntry& e) { return UpperAscii(e.host) != upper; });
  AssignShortNames(entries);
  return true;
}

}  // namespace

std::string HostOfDosName(const std::string& hostDirectory, const std::string& upper) {
  // The host name in upper case owns its DOS name; failing that, the first
  // of its other spellings in byte order does.
  std::string found;
  Probe probe = ProbeSpellings(hostDirectory, upper, 0, 1, nullptr, found);
  if (probe == Probe::NoneFound) probe = ProbeSpellings(hostDirectory, upper, 1, ~0u, nullptr, found);
  if (probe == Probe::Found) return found;
  // Only aliases hold a "~"; a name without one and without a host name
  // of its letters names nothing.
  const bool alias = upper.find('~') != std::string::npos;
  if (probe == Probe::NoneFound && !alias) return {};
  std::vector<NamedEntry> entries;
  if (!alias && !hostfile::NamesKeepCase()) {
    if (!ReadNamedSpellings(hostDirectory, upper, entries)) return {};
    for (const NamedEntry& e : entries)
      if (e.dos == upper) return e.host;
    return {};
  }
  const NameGroup group = GroupOfDosName(upper);
  if (!ReadNamedDirectory(hostDirectory, entries, &group)) return {};
  for (const NamedEntry& e : entries)
    if (e.dos == upper) return e.host;
  return {};
}

std::string LookUpComponent(const std::string& hostDirectory, std::string_view component) {
  if (component.empty() || component.size() > MaxComponentBytes || !hostfile::IsValidName(component)) return {};
  // A name that can be a DOS name means the entry listed under it, even
  // when a host name of the same letters belongs to another entry.
  if (IsValidShortName(component)) return HostOfDosName(hostDirectory, UpperAscii(component));
  std::string found = HostOfLongName(hostDirectory, component);
  if (!found.empty()) return found;
  // Too long or too many dots: DOS would have cut it to 8.3.
  const std::string canonical = CanonicalShortName(component);
  return canonical.empty() ? std::string{} : HostOfDosName(hostDirectory, canonical);
}

std::string DosNameOfEntry(const std::string& hostDirectory, const std::string& host) {
  if (IsValidShortName(host)) {
    const std::string upper = UpperAscii(host);
    if (host == upper) return upper;
    // It stands as itself unless a spelling in upper case, or one before it
    // in byte order, is there as well.
    hostfile::Status self;
    std::string other;
    if (hostfile::Stat(hostfile::Join(hostDirectory, host), self, false) == 0 &&
        ProbeSpellings(hostDirectory, upper, 0, SpellingOf(host), &self.identity, other) == Probe::NoneFound)
      return upper;
    std::vector<NamedEntry> spellings;
    if (!hostfile::NamesKeepCase() && ReadNamedSpellings(hostDirectory, upper, spellings))
      for (const NamedEntry& e : spellings)
        if (e.host == host && e.dos == upper) return upper;
  }
  const NameGroup group = GroupOfHostName(host);
  std::vector<NamedEntry> entries;
  if (!ReadNamedDirectory(hostDirectory, entries, &group)) return {};
  for (const NamedEntry& e : entries)
    if (e.host == host) return e.dos;
  return {};
}

std::string CurrentHostDirectory() {
  // Like a shell's working directory, the walked path is believed while it
  // still leads to the directory the process is in; whatever moved the
  // process otherwise (a library, a test) is noticed, and the host's own
  // answer taken. At start the shell's PWD says how the user came here.
  if (walkedDirectory.empty()) {
    const char* pwd = std::getenv("PWD");
    if (pwd && IsPlainAbsolutePath(pwd) && std::string_view(pwd).size() < hostfile::MaxPathBytes())
      walkedDirectory = pwd;
  }
  if (!walkedDirectory.empty() && SameEntry(walkedDirectory, ".")) return walkedDirectory;
  walkedDirectory = hostfile::WorkingDirectory();
  return walkedDirectory;
}

int EnterHostDirectory(const std::string& hostDirectory) {
  if (const int error = hostfile::ChangeWorkingDirectory(hostDirectory)) return ErrorFromErrno(error);
  walkedDirectory = hostDirectory;
  return 0;
}

int DriveOfHostDirectory(const std::string& hostDirectory) {
  const std::vector<std::string> parts = hostfile::SplitPath(hostDirectory);
  int best = -1;
  std::size_t bestDepth = 0;
  std::vector<std::string> root;
  // The deepest root wins: a drive named after a folder of another one
  // holds what lies below that folder.
  for (int drive = 0; drive < hostfile::DriveCount() && drive < DriveLetters; ++drive)
    if (RootParts(drive, root) && UnderRoot(parts, root) && (best < 0 || root.size() > bestDepth)) {
      best = drive;
      bestDepth = root.size();
    }
  return best;
}

namespace {

// The drive of the current directory `here`.
int DriveOfCurrentDirectory(const std::string& here) {
  const int drive = DriveOfHostDirectory(here);
  if (drive >= 0) return drive;
  std::vector<std::string> root;
  for (int d = 0; d < hostfile::DriveCount() && d < DriveLetters; ++d)
    if (RootParts(d, root)) return d;
  return 0;
}

}  // namespace

int CurrentDrive() { return DriveOfCurrentDirectory(CurrentHostDirectory()); }

std::string DriveDirectory(int drive) {
  std::vector<std::string> root;
  if (!RootParts(drive, root)) return {};
  const std::string& left = driveDirectories[static_cast<std::size_t>(drive)];
  if (!left.empty() && IsDirectory(left)) return left;
  return hostfile::JoinPath(root);
}

void SetDriveDirectory(int drive, const std::string& hostDirectory) {
  if (drive >= 0 && drive < DriveLetters) driveDirectories[static_cast<std::size_t>(drive)] = hostDirectory;
}

int ResolveName(std::string_view name, ResolvedName& resolved, bool lookUpLast) {
  resolved = ResolvedName{};
  const std::string currentDirectory = CurrentHostDirectory();
  const int current = DriveOfCurrentDirectory(currentDirectory);
  int drive = current;
  if (name.size() >= 2 && name[1] == ':') {
    const char letter = UpperAscii(name.substr(0, 1))[0];
    if (letter < 'A' || letter > 'Z') return ErrPathNotFound;
    drive = letter - 'A';
    name.remove_prefix(2);
  }
  std::vector<std::string> root;
  if (!RootParts(drive, root)) return ErrInvalidDrive;
  resolved.drive = drive;
  if (name.size() > hostfile::MaxPathBytes()) return ErrPathNotFound;
  std::vector<std::string> host = root;
  if (name.empty() || (name.front() != '\\' && name.front() != '/')) {
    const std::string here = drive == current ? currentDirectory : DriveDirectory(drive);
    if (here.empty()) return ErrPathNotFound;
    // A current directory outside the drive (never chosen by this program)
    // counts as its root.
    if (std::vector<std::string> parts = hostfile::SplitPath(here); UnderRoot(parts, root)) host = std::move(parts);
  }
  std::vector<std::string_view> components;
  std::size_t start = 0;
  while (true) {
    std::size_t end = name.find_first_of("\\/", start);
    components.push_back(name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  std::string_view last = components.back();
  components.pop_back();
  for (std::string_view c : components) {
    if (c.empty() || c == ".") continue;
    if (c == "..") {
      // Up from where the user walked: through a link, back beside the link.
      if (host.size() <= root.size()) return ErrPathNotFound;
      host.pop_back();
      continue;
    }
    if (HasWildcard(c)) return ErrPathNotFound;
    const std::string here = hostfile::JoinPath(host);
    std::string found = LookUpComponent(here, c);
    if (found.empty() || !IsDirectory(hostfile::Join(here, found))) return ErrPathNotFound;
    host.push_back(std::move(found));
  }
  if (lookUpLast && (last == "." || last == ".." || last.empty())) {
    if (last == "..") {
      if (host.size() <= root.size()) return ErrPathNotFound;
      host.pop_back();
    }
    resolved.hostPath = hostfile::JoinPath(host);
    resolved.exists = true;
    if (host.size() > root.size()) host.pop_back();
    resolved.hostDirectory = hostfile::JoinPath(host);
    resolved.atRoot = host.size() == root.size();
    return 0;
  }
  resolved.hostDirectory = hostfile::JoinPath(host);
  resolved.atRoot = host.size() == root.size();
  resolved.lastComponent = std::string(last);
  if (resolved.hostDirectory.size() + last.size() + 1 >= hostfile::MaxPathBytes()) return ErrPathNotFound;
  if (lookUpLast && !HasWildcard(last)) {
    std::string found = LookUpComponent(resolved.hostDirectory, last);
    if (!found.empty()) {
      resolved.hostPath = hostfile::Join(resolved.hostDirectory, found);
      resolved.exists = true;
    } else if (!hostfile::CanSearch(resolved.hostDirectory)) {
      return ErrAccessDenied;  // a directory we may not look into
    }
  }
  return 0;
}

std::string ListedName(std::string_view name) {
  ResolvedName r;
  if (ResolveName(name, r) != 0 || !r.exists || r.lastComponent.empty()) return {};
  return DosNameOfEntry(r.hostDirectory, r.hostPath.substr(r.hostPath.rfind('/') + 1));
}

std::string DosPathOfHostDirectory(int drive, const std::string& hostDirectory, bool& ok) {
  std::vector<std::string> root;
  if (!RootParts(drive, root)) {
    ok = false;
    return {};
  }
  const std::string rootDirectory = hostfile::JoinPath(root);
  // The DOS name of each component depends on the entries of the directory
  // holding it alone: while none of those changed, the last answer stands.
  if (lastNamedPath.hostDirectory == hostDirectory && lastNamedPath.rootDirectory == rootDirectory &&
      std::all_of(lastNamedPath.parents.begin(), lastNamedPath.parents.end(),
                  [](const auto& parent) { return StillStands(parent.second, parent.first); })) {
    ok = lastNamedPath.ok;
    return lastNamedPath.dosPath;
  }
  lastNamedPath = {};
  ok = true;
  std::string out;
  std::vector<std::string> parts = hostfile::SplitPath(hostDirectory);
  if (!UnderRoot(parts, root)) {
    ok = false;  // not on the drive at all
    return out;
  }
  parts.erase(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(root.size()));
  std::string parent = rootDirectory;
  std::vector<std::pair<std::string, FolderStamp>> parents;
  bool stamped = true;
  for (const std::string& part : parts) {
    FolderStamp stamp;
    stamped = stamped && StampFolder(parent, stamp);
    parents.emplace_back(parent, stamp);
    std::string dosName = DosNameOfEntry(parent, part);
    if (dosName.empty()) {
      ok = false;
      dosName = UpperAscii(part);
    }
    if (!out.empty()) out += '\\';
    out += dosName;
    parent = hostfile::Join(parent, part);
  }
  if (stamped) lastNamedPath = {hostDirectory, rootDirectory, out, ok, std::move(parents)};
  return out;
}

int ErrorFromErrno(int error) {
  switch (error) {
    case ENOENT: return ErrFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return ErrPathNotFound;
    case EMFILE:
    case ENFILE: return ErrTooManyOpenFiles;
    case EBADF: return ErrInvalidHandle;
    case ENODEV: return ErrInvalidDrive;
    case EIO: return ErrDiskRead;
#ifdef EDQUOT
    case EDQUOT:
#endif
    case ENOSPC:
    case EFBIG: return ErrDiskWrite;
    default: return ErrAccessDenied;  // EACCES, EPERM, EROFS, EISDIR, ETXTBSY, EEXIST, ...
  }
}

}  // namespace dos
