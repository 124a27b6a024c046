// Drives, the current directory, the environment and the search along PATH.
//
// There is one drive with a disk in it, C:, whose root is the root of the
// host file system. A: and B: exist as letters (the machine this program
// came from had its floppy drives there) but hold nothing: selecting them is
// refused, as DOS refused an empty drive, and names on them are refused
// with "invalid drive".

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "platform/dos/dos.h"
#include "platform/dos/dos_names.h"

namespace dos {

namespace {

bool IsPlainFile(std::string_view name) {
  ResolvedName r;
  if (ResolveName(name, r) != 0 || !r.exists || r.lastComponent.empty()) return false;
  struct stat st;
  return stat(r.hostPath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The host's PATH in the form a DOS program expects: "C:\..." directories
// separated by ";". Directories that do not exist are left out.
std::string DosSearchPath(std::string_view hostList) {
  std::string out;
  std::size_t start = 0;
  while (start <= hostList.size()) {
    std::size_t end = hostList.find(':', start);
    if (end == std::string_view::npos) end = hostList.size();
    std::string entry(hostList.substr(start, end - start));
    start = end + 1;
    if (entry.empty()) entry = ".";
    char resolved[PATH_MAX];
    struct stat st;
    if (!realpath(entry.c_str(), resolved) || stat(resolved, &st) != 0 || !S_ISDIR(st.st_mode)) continue;
    const std::string dosPath = DosNameOfHostDirectory(resolved);
    if (dosPath.empty()) continue;
    if (!out.empty()) out += ';';
    out += dosPath;
  }
  return out;
}

}  // namespace

int GetCurrentDrive() { return HostDrive; }

int SelectDrive(int drive) {
  (void)drive;  // only C: can be current; the others are refused silently
  return DriveCount;
}

std::string GetCurrentDirectory(int drive) {
  if (drive != HostDrive) return {};
  const std::string host = CurrentHostDirectory();
  if (host.empty()) return {};
  bool ok = true;
  return DosPathOfHostDirectory(host, ok);
}

int ChangeDirectory(std::string_view path) {
  if (path.empty()) return ErrPathNotFound;
  ResolvedName r;
  if (int error = ResolveName(path, r)) return error;
  if (!r.exists) return ErrPathNotFound;
  struct stat st;
  if (stat(r.hostPath.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return ErrPathNotFound;
  if (!EnterHostDirectory(r.hostPath)) return errno == EACCES ? ErrAccessDenied : ErrPathNotFound;
  return 0;
}

DirectoryMark MarkCurrentDirectory() { return {CurrentHostDirectory()}; }

int ReturnToDirectory(const DirectoryMark& mark) {
  if (mark.hostDirectory.empty() || !EnterHostDirectory(mark.hostDirectory)) return ErrPathNotFound;
  return 0;
}

std::string DosNameOfHostDirectory(std::string_view hostDirectory) {
  if (hostDirectory.empty() || hostDirectory[0] != '/') return {};
  bool ok = true;
  std::string path = "C:\\" + DosPathOfHostDirectory(std::string(hostDirectory), ok);
  return ok ? path : std::string{};
}

std::string CurrentDosDirectory() { return "C:\\" + GetCurrentDirectory(HostDrive); }

std::string GetEnvironment(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (!value) return {};
  if (name == "PATH") return DosSearchPath(value);
  return value;
}

std::string SearchPath(std::string_view fileName, std::string_view directoryList) {
  if (fileName.empty()) return {};
  if (IsPlainFile(fileName)) return std::string(fileName);
  std::size_t start = 0;
  while (start < directoryList.size()) {
    std::size_t end = directoryList.find(';', start);
    if (end == std::string_view::npos) end = directoryList.size();
    std::string directory(directoryList.substr(start, end - start));
    start = end + 1;
    if (directory.empty()) continue;
    if (directory.back() != '\\' && directory.back() != '/' && directory.back() != ':') directory += '\\';
    std::string candidate = directory + std::string(fileName);
    if (IsPlainFile(candidate)) return candidate;
  }
  return {};
}

}  // namespace dos
