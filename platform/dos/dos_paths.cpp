// Walking DOS names down the host file system, one component at a time and
// without regard to case, and naming host directories the DOS way.
//
// Neither direction reads a whole directory when it can help it: a DOS name
// is first tried as the host names it can stand for (the name itself, then
// its other spellings in upper and lower case), and only an alias, or a
// name with too many spellings to try, reads the directory, keeping just
// the entries whose DOS names could meet it.

#include <dirent.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
constexpr std::size_t MaxReservedEntries = 1 << 20;

struct DirCloser {
  void operator()(DIR* d) const { closedir(d); }
};

std::vector<std::string> SplitHost(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string HostOf(const std::vector<std::string>& parts) {
  std::string path;
  for (const std::string& p : parts) path += "/" + p;
  return path.empty() ? "/" : path;
}

// The components of the host directory drive C: stands for ({} for "/"):
// the one ORVALE_DRIVE_ROOT names, else the root of the file system.
std::vector<std::string> RootParts() {
  const char* named = std::getenv("ORVALE_DRIVE_ROOT");
  return SplitHost(named && *named ? named : "/");
}

// Whether `parts` lies at or below the root's components.
bool UnderRoot(const std::vector<std::string>& parts, const std::vector<std::string>& root) {
  return parts.size() >= root.size() && std::equal(root.begin(), root.end(), parts.begin());
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool HasWildcard(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

HostKind KindOf(unsigned char type) {
  switch (type) {
    case DT_DIR: return HostKind::Directory;
    case DT_REG: return HostKind::File;
    case DT_LNK:
    case DT_UNKNOWN: return HostKind::Unknown;
    default: return HostKind::Other;
  }
}

// The names of a host directory (without "." and ".."), with the kind the
// read gives; with `group`, only that group's names. No DOS names yet.
bool ReadHostNames(const std::string& hostDirectory, std::vector<NamedEntry>& entries, const NameGroup* group) {
  entries.clear();
  std::unique_ptr<DIR, DirCloser> dir(opendir(hostDirectory.c_str()));
  if (!dir) return false;
  // A whole big directory is kept without moving it on the way: the size
  // the host gives a directory says roughly how many entries it holds.
  struct stat st;
  if (!group && fstat(dirfd(dir.get()), &st) == 0 && st.st_size > 0)
    entries.reserve(std::min<std::size_t>(static_cast<std::size_t>(st.st_size) / 24, MaxReservedEntries));
  while (const dirent* e = readdir(dir.get())) {
    const std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    if (group && !(GroupOfHostName(name) == *group)) continue;
    entries.push_back({std::string(name), {}, KindOf(e->d_type)});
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
  struct stat st;
  if (stat(hostDirectory.c_str(), &st) != 0 || st.st_size < 0) return false;
  return static_cast<std::uint64_t>(st.st_size) / BytesPerEntry / EntriesPerLookUp < spellings;
}

// Tries the spellings of the 8.3 name `upper` that differ from it only in
// the case of its letters, in host byte order (upper case sorts first), from
// spelling number `first` up to but not including `end` (0 is `upper`
// itself). A spelling that is the same entry as `self` (a file system that
// ignores case finds it under every spelling) does not count.
Probe ProbeSpellings(const std::string& hostDirectory, const std::string& upper, unsigned first, unsigned end,
                     const struct stat* self, std::string& found) {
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
    struct stat st;
    if (lstat(JoinHost(hostDirectory, name).c_str(), &st) != 0) {
      if (errno == ENOENT) continue;
      return Probe::CannotTell;
    }
    if (self && st.st_dev == self->st_dev && st.st_ino == self->st_ino) continue;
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
  struct stat st;
  if (lstat(JoinHost(hostDirectory, component).c_str(), &st) == 0) return std::string(component);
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

bool SameEntry(const char* a, const char* b) {
  struct stat sa, sb;
  return stat(a, &sa) == 0 && stat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// An absolute path without "." or ".." components, as getcwd gives it.
bool IsPlainAbsolutePath(std::string_view path) {
  if (path.empty() || path[0] != '/') return false;
  for (const std::string& part : SplitHost(std::string(path)))
    if (part == "." || part == "..") return false;
  return true;
}

}  // namespace

std::string JoinHost(const std::string& directory, std::string_view name) {
  std::string out = directory;
  if (out.empty() || out.back() != '/') out.push_back('/');
  out.append(name);
  return out;
}

bool ReadFolderNames(const std::string& hostDirectory, FolderNamer& namer, FolderNames& names) {
  std::unique_ptr<DIR, DirCloser> dir(opendir(hostDirectory.c_str()));
  if (!dir) return false;
  namer.Start(names);
  struct stat st;
  if (fstat(dirfd(dir.get()), &st) == 0 && st.st_size > 0)
    names.entries.reserve(std::min<std::size_t>(static_cast<std::size_t>(st.st_size) / 24, MaxReservedEntries));
  while (const dirent* e = readdir(dir.get())) {
    const std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    if (!namer.Add(name, KindOf(e->d_type))) return false;
  }
  namer.Finish();
  return true;
}

bool ReadNamedDirectory(const std::string& hostDirectory, std::vector<NamedEntry>& entries, const NameGroup* group) {
  if (!ReadHostNames(hostDirectory, entries, group)) return false;
  AssignShortNames(entries);
  return true;
}

std::string HostOfDosName(const std::string& hostDirectory, const std::string& upper) {
  // The host name in upper case owns its DOS name; failing that, the first
  // of its other spellings in byte order does.
  std::string found;
  Probe probe = ProbeSpellings(hostDirectory, upper, 0, 1, nullptr, found);
  if (probe == Probe::NoneFound) probe = ProbeSpellings(hostDirectory, upper, 1, ~0u, nullptr, found);
  if (probe == Probe::Found) return found;
  // Only aliases hold a "~"; a name without one and without a host name
  // of its letters names nothing.
  if (probe == Probe::NoneFound && upper.find('~') == std::string::npos) return {};
  const NameGroup group = GroupOfDosName(upper);
  std::vector<NamedEntry> entries;
  if (!ReadNamedDirectory(hostDirectory, entries, &group)) return {};
  for (const NamedEntry& e : entries)
    if (e.dos == upper) return e.host;
  return {};
}

std::string LookUpComponent(const std::string& hostDirectory, std::string_view component) {
  if (component.empty() || component.size() > MaxComponentBytes ||
      component.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos)
    return {};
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
    struct stat self;
    std::string other;
    if (lstat(JoinHost(hostDirectory, host).c_str(), &self) == 0 &&
        ProbeSpellings(hostDirectory, upper, 0, SpellingOf(host), &self, other) == Probe::NoneFound)
      return upper;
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
    if (pwd && IsPlainAbsolutePath(pwd) && std::string_view(pwd).size() < PATH_MAX) walkedDirectory = pwd;
  }
  if (!walkedDirectory.empty() && SameEntry(walkedDirectory.c_str(), ".")) return walkedDirectory;
  char buffer[PATH_MAX];
  if (!getcwd(buffer, sizeof buffer)) return {};
  walkedDirectory = buffer;
  return walkedDirectory;
}

bool EnterHostDirectory(const std::string& hostDirectory) {
  if (chdir(hostDirectory.c_str()) != 0) return false;
  walkedDirectory = hostDirectory;
  return true;
}

int ResolveName(std::string_view name, ResolvedName& resolved, bool lookUpLast) {
  resolved = ResolvedName{};
  if (name.size() >= 2 && name[1] == ':') {
    const char letter = UpperAscii(name.substr(0, 1))[0];
    if (letter < 'A' || letter > 'Z') return ErrPathNotFound;
    if (letter - 'A' != HostDrive) return ErrInvalidDrive;
    name.remove_prefix(2);
  }
  if (name.size() > PATH_MAX) return ErrPathNotFound;
  const std::vector<std::string> root = RootParts();
  std::vector<std::string> host = root;
  if (name.empty() || (name.front() != '\\' && name.front() != '/')) {
    const std::string current = CurrentHostDirectory();
    if (current.empty()) return ErrPathNotFound;
    // A current directory outside drive C: (never chosen by this program)
    // counts as its root.
    if (std::vector<std::string> here = SplitHost(current); UnderRoot(here, root)) host = std::move(here);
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
    const std::string here = HostOf(host);
    std::string found = LookUpComponent(here, c);
    if (found.empty() || !IsDirectory(JoinHost(here, found))) return ErrPathNotFound;
    host.push_back(std::move(found));
  }
  if (lookUpLast && (last == "." || last == ".." || last.empty())) {
    if (last == "..") {
      if (host.size() <= root.size()) return ErrPathNotFound;
      host.pop_back();
    }
    resolved.hostPath = HostOf(host);
    resolved.exists = true;
    if (host.size() > root.size()) host.pop_back();
    resolved.hostDirectory = HostOf(host);
    resolved.atRoot = host.size() == root.size();
    return 0;
  }
  resolved.hostDirectory = HostOf(host);
  resolved.atRoot = host.size() == root.size();
  resolved.lastComponent = std::string(last);
  if (resolved.hostDirectory.size() + last.size() + 1 >= PATH_MAX) return ErrPathNotFound;
  if (lookUpLast && !HasWildcard(last)) {
    std::string found = LookUpComponent(resolved.hostDirectory, last);
    if (!found.empty()) {
      resolved.hostPath = JoinHost(resolved.hostDirectory, found);
      resolved.exists = true;
    } else if (access(resolved.hostDirectory.c_str(), X_OK) != 0) {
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

std::string DosPathOfHostDirectory(const std::string& hostDirectory, bool& ok) {
  const std::vector<std::string> root = RootParts();
  const std::string rootDirectory = HostOf(root);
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
  std::vector<std::string> parts = SplitHost(hostDirectory);
  if (!UnderRoot(parts, root)) {
    ok = false;  // not on drive C: at all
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
    parent = JoinHost(parent, part);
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
    case EIO: return ErrDiskRead;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return ErrDiskWrite;
    default: return ErrAccessDenied;  // EACCES, EPERM, EROFS, EISDIR, ETXTBSY, EEXIST, ...
  }
}

}  // namespace dos
