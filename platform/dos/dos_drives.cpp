// Drives, the current directory, the environment and the search along PATH.
//
// The drives are the host's (hostfile/folders.h): on Linux one drive with a disk in
// it, C:, whose root is the root of the file system, and the letters A: and
// B:, which hold nothing (the machine this program came from had its
// floppy drives there); on Windows the machine's own drive letters. A drive
// with nothing behind it is refused as DOS refused an empty drive, and
// names on it with "invalid drive". Each drive keeps its own current
// directory, as under DOS.

#include <cstdlib>
#include <string>

#include "hostfile/folders.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_names.h"

namespace dos {

namespace {

bool IsPlainFile(std::string_view name) {
  ResolvedName r;
  if (ResolveName(name, r) != 0 || !r.exists || r.lastComponent.empty()) return false;
  hostfile::Status status;
  return hostfile::Stat(r.hostPath, status) == 0 && status.kind == HostKind::File;
}

// The host's PATH in the form a DOS program expects: "C:\..." directories
// separated by ";". Directories that do not exist are left out.
std::string DosSearchPath(std::string_view hostList) {
  std::string out;
  std::size_t start = 0;
  const char separator = hostfile::PathListSeparator();
  while (start <= hostList.size()) {
    std::size_t end = hostList.find(separator, start);
    if (end == std::string_view::npos) end = hostList.size();
    std::string entry(hostList.substr(start, end - start));
    start = end + 1;
    if (entry.empty()) entry = ".";
    const std::string resolved = hostfile::CanonicalPath(entry);
    hostfile::Status status;
    if (resolved.empty() || hostfile::Stat(resolved, status) != 0 || status.kind != HostKind::Directory) continue;
    const std::string dosPath = DosNameOfHostDirectory(resolved);
    if (dosPath.empty()) continue;
    if (!out.empty()) out += ';';
    out += dosPath;
  }
  return out;
}

std::string DriveName(int drive) { return std::string(1, static_cast<char>('A' + drive)) + ":\\"; }

}  // namespace

int GetCurrentDrive() { return CurrentDrive(); }

int SelectDrive(int drive) {
  const int current = CurrentDrive();
  if (drive != current) {
    // Where the user left that drive, or its root; a drive that cannot be
    // entered (no disk in it) is refused silently and the current one stays.
    const std::string target = DriveDirectory(drive);
    const std::string leaving = CurrentHostDirectory();
    if (!target.empty() && EnterHostDirectory(target) == 0) SetDriveDirectory(current, leaving);
  }
  return hostfile::DriveCount();
}

std::string GetCurrentDirectory(int drive) {
  const std::string host = drive == CurrentDrive() ? CurrentHostDirectory() : DriveDirectory(drive);
  if (host.empty()) return {};
  bool ok = true;
  return DosPathOfHostDirectory(drive, host, ok);
}

int ChangeDirectory(std::string_view path) {
  if (path.empty()) return ErrPathNotFound;
  ResolvedName r;
  if (int error = ResolveName(path, r)) return error;
  if (!r.exists) return ErrPathNotFound;
  hostfile::Status status;
  if (hostfile::Stat(r.hostPath, status) != 0 || status.kind != HostKind::Directory) return ErrPathNotFound;
  // Another drive's current directory changes without making it current.
  if (r.drive != CurrentDrive()) {
    if (!hostfile::CanSearch(r.hostPath)) return ErrAccessDenied;
    SetDriveDirectory(r.drive, r.hostPath);
    return 0;
  }
  return EnterHostDirectory(r.hostPath);
}

DirectoryMark MarkCurrentDirectory() { return {CurrentHostDirectory()}; }

int ReturnToDirectory(const DirectoryMark& mark) {
  if (mark.hostDirectory.empty() || EnterHostDirectory(mark.hostDirectory) != 0) return ErrPathNotFound;
  return 0;
}

std::string DosNameOfHostDirectory(std::string_view hostDirectory) {
  if (!hostfile::IsAbsolute(hostDirectory)) return {};
  const std::string host(hostDirectory);
  const int drive = DriveOfHostDirectory(host);
  if (drive < 0) return {};
  bool ok = true;
  std::string path = DriveName(drive) + DosPathOfHostDirectory(drive, host, ok);
  return ok ? path : std::string{};
}

std::string CurrentDosDirectory() {
  const int drive = CurrentDrive();
  return DriveName(drive) + GetCurrentDirectory(drive);
}

std::string GetEnvironment(std::string_view name) {
  const std::string value = hostfile::Environment(name);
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
