// Walking DOS names down the host file system, one component at a time and
// without regard to case.

#include <dirent.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos.h"
#include "platform/dos_names.h"

namespace dos {

namespace {

constexpr std::size_t MaxComponentBytes = 255;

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

}  // namespace

std::string JoinHost(const std::string& directory, std::string_view name) {
  std::string out = directory;
  if (out.empty() || out.back() != '/') out.push_back('/');
  out.append(name);
  return out;
}

bool ReadNamedDirectory(const std::string& hostDirectory, std::vector<NamedEntry>& entries) {
  entries.clear();
  std::unique_ptr<DIR, DirCloser> dir(opendir(hostDirectory.c_str()));
  if (!dir) return false;
  std::vector<NamedEntry> found;
  while (const dirent* e = readdir(dir.get())) {
    std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    NamedEntry entry;
    entry.host = std::string(name);
    entry.kind = e->d_type == DT_DIR ? HostKind::Directory
                 : e->d_type == DT_REG ? HostKind::File
                                       : HostKind::Unknown;
    found.push_back(std::move(entry));
  }
  entries = AssignShortNames(std::move(found));
  return true;
}

std::string LookUpComponent(const std::string& hostDirectory, std::string_view component) {
  if (component.empty() || component.size() > MaxComponentBytes ||
      component.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos)
    return {};
  struct stat st;
  if (lstat(JoinHost(hostDirectory, component).c_str(), &st) == 0) return std::string(component);
  std::vector<NamedEntry> entries;
  if (!ReadNamedDirectory(hostDirectory, entries)) return {};
  const std::string upper = UpperAscii(component);
  for (const NamedEntry& e : entries)
    if (e.dos == upper) return e.host;
  for (const NamedEntry& e : entries)
    if (UpperAscii(e.host) == upper) return e.host;
  const std::string canonical = CanonicalShortName(component);
  if (!canonical.empty() && canonical != upper)
    for (const NamedEntry& e : entries)
      if (e.dos == canonical) return e.host;
  return {};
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
    char buffer[PATH_MAX];
    if (!getcwd(buffer, sizeof buffer)) return ErrPathNotFound;
    // A current directory outside drive C: (never chosen by this program)
    // counts as its root.
    if (std::vector<std::string> here = SplitHost(buffer); UnderRoot(here, root)) host = std::move(here);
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

std::string DosPathOfHostDirectory(const std::string& hostDirectory, bool& ok) {
  ok = true;
  std::string out;
  const std::vector<std::string> root = RootParts();
  std::vector<std::string> parts = SplitHost(hostDirectory);
  if (!UnderRoot(parts, root)) {
    ok = false;  // not on drive C: at all
    return out;
  }
  parts.erase(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(root.size()));
  std::string parent = HostOf(root);
  std::vector<NamedEntry> entries;
  for (const std::string& part : parts) {
    std::string dosName;
    if (ReadNamedDirectory(parent, entries))
      for (const NamedEntry& e : entries)
        if (e.host == part) dosName = e.dos;
    if (dosName.empty()) {
      ok = false;
      dosName = UpperAscii(part);
    }
    if (!out.empty()) out += '\\';
    out += dosName;
    parent = JoinHost(parent, part);
  }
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
