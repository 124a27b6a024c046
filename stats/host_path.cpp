#include "stats/host_path.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <deque>
#include <thread>

namespace {

constexpr int MaxLinksFollowed = 40;  // as many as the kernel follows in one name
constexpr const char* NotRegular = "not a regular file";
constexpr const char* ReadOnly = "no write permission";
constexpr const char* ForeignLink = "a link in a shared folder that belongs to another user; it is not followed";

#ifdef O_PATH
constexpr int FolderFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
#else
constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
#endif

bool Fail(std::string& reason, int error) {
  reason = std::strerror(error);
  return false;
}

bool Fail(std::string& reason, const std::string& why) {
  reason = why;
  return false;
}

std::deque<std::string> Components(const std::string& path) {
  std::deque<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// The name walked so far ("", "/" or ending in "/"), for messages, one
// folder up: a folder that was entered by name drops that name.
std::string ParentAsWalked(const std::string& walked) {
  if (walked == "/") return walked;
  if (walked.empty() || walked.ends_with("../")) return walked + "../";
  const std::size_t cut = walked.rfind('/', walked.size() - 2);
  return cut == std::string::npos ? std::string() : walked.substr(0, cut + 1);
}

// A link in a sticky folder that everyone may write is followed only when
// it is ours or the folder owner's: anyone else may have planted it to make
// us write a file of ours they cannot reach.
bool MayFollow(int folder, const struct stat& link) {
  struct stat holder;
  if (fstat(folder, &holder) != 0) return false;
  const bool shared = (holder.st_mode & S_ISVTX) && (holder.st_mode & S_IWOTH);
  return !shared || link.st_uid == geteuid() || link.st_uid == holder.st_uid;
}

// Walks `path` to the folder holding its last entry, following links by
// the rule: each folder is held open and each entry looked at without being
// followed, so nothing can be swapped in between the look and the step.
bool FindEntry(const std::string& path, HostFile& folder, std::string& entry, std::string& reason) {
  std::deque<std::string> todo = Components(path);
  if (todo.empty()) return Fail(reason, ENOENT);
  folder = HostFile(open(!path.empty() && path[0] == '/' ? "/" : ".", FolderFlags));
  if (!folder) return Fail(reason, errno);
  std::string walked = path[0] == '/' ? "/" : "";
  int links = 0;
  while (!todo.empty()) {
    std::string part = std::move(todo.front());
    todo.pop_front();
    const bool last = todo.empty();
    if (part == "." || part == "..") {
      if (last) return Fail(reason, EISDIR);
      if (part == "..") {
        folder = HostFile(openat(folder.descriptor(), "..", FolderFlags));
        if (!folder) return Fail(reason, errno);
        walked = ParentAsWalked(walked);
      }
      continue;
    }
    struct stat st;
    if (fstatat(folder.descriptor(), part.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT || !last) return Fail(reason, errno);
    } else if (S_ISLNK(st.st_mode)) {
      if (!MayFollow(folder.descriptor(), st)) {
        const std::string link = walked + part;
        return Fail(reason, link == path ? ForeignLink : link + " is " + ForeignLink);
      }
      char target[PATH_MAX];
      const ssize_t length = readlinkat(folder.descriptor(), part.c_str(), target, sizeof target);
      if (length <= 0 || static_cast<std::size_t>(length) >= sizeof target || ++links > MaxLinksFollowed)
        return Fail(reason, length < 0 ? errno : ELOOP);
      const std::string to(target, static_cast<std::size_t>(length));
      std::deque<std::string> more = Components(to);
      todo.insert(todo.begin(), more.begin(), more.end());
      if (to[0] == '/') {
        folder = HostFile(open("/", FolderFlags));
        walked = "/";
      }
      if (todo.empty()) return Fail(reason, EISDIR);
      continue;
    }
    if (last) {
      entry = std::move(part);
      return true;
    }
    HostFile next(openat(folder.descriptor(), part.c_str(), FolderFlags));
    if (!next && errno == ELOOP && ++links <= MaxLinksFollowed) {
      todo.push_front(std::move(part));  // it became a link after the look
      continue;
    }
    if (!next) return Fail(reason, errno);
    folder = std::move(next);
    walked += part + "/";
  }
  return Fail(reason, EISDIR);
}

// A file may be opened for the statistics only when it is a regular file
// that someone may write.
bool CheckUsable(const struct stat& st, std::string& reason) {
  if (S_ISDIR(st.st_mode)) return Fail(reason, EISDIR);
  if (!S_ISREG(st.st_mode)) return Fail(reason, NotRegular);
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return Fail(reason, ReadOnly);
  return true;
}

bool OpenEntry(StatsFile& stats, bool mayBeMissing, std::string& reason) {
  stats.file = HostFile();
  stats.exists = false;
  if (!FindEntry(stats.path, stats.folder, stats.entry, reason)) return false;
  // Looked at before opening, since merely opening a device or a pipe can
  // wait or have effects of its own.
  struct stat st;
  if (fstatat(stats.folder.descriptor(), stats.entry.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT) return Fail(reason, errno);
    // Nothing there when walked, but maybe something the kernel reaches by
    // itself: a link of /proc to a pipe (/dev/stdin), whose target is no
    // path. That is no file, and is said to be so.
    if (stat(stats.path.c_str(), &st) == 0) return CheckUsable(st, reason);
    if (mayBeMissing) return true;
    return Fail(reason, ENOENT);
  }
  if (!CheckUsable(st, reason)) return false;
  // Not blocking, in case a pipe took the name's place meanwhile; never
  // through a link, which the walk has followed already.
  stats.file = HostFile(
      openat(stats.folder.descriptor(), stats.entry.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
  if (!stats.file) return Fail(reason, errno);
  if (fstat(stats.file.descriptor(), &st) != 0) return Fail(reason, errno);
  if (!CheckUsable(st, reason)) return false;
  stats.exists = true;
  return true;
}

// Whether the name still leads to the open file once it is locked: a writer
// replaces the file whole, renaming a new one over it.
bool StillNamed(const StatsFile& stats) {
  struct stat open, named;
  return fstat(stats.file.descriptor(), &open) == 0 &&
         fstatat(stats.folder.descriptor(), stats.entry.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

std::string InUse() {
  return "in use by another program (waited " + std::to_string(StatsLockWaitMilliseconds / 1000) + " seconds for it)";
}

}  // namespace

bool OpenStatsFile(const std::string& name, bool exclusive, bool mayBeMissing, StatsFile& stats, std::string& reason) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(StatsLockWaitMilliseconds);
  auto retry = std::chrono::milliseconds(1);
  stats.path = name;
  if (!OpenEntry(stats, mayBeMissing, reason)) return false;
  while (stats.exists) {
    if (flock(stats.file.descriptor(), (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0) {
      if (StillNamed(stats)) return true;
      // Replaced while we waited: the file the name holds now is the one
      // (a file replaced over and over counts as in use).
      if (Clock::now() >= deadline) return Fail(reason, InUse());
      if (!OpenEntry(stats, mayBeMissing, reason)) return false;
      continue;
    }
    if (errno == EINTR) continue;
    // A file system that keeps no locks still lets us write.
    if (errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS) return true;
    if (errno != EWOULDBLOCK) return Fail(reason, errno);
    const Clock::time_point now = Clock::now();
    if (now >= deadline) return Fail(reason, InUse());
    std::this_thread::sleep_for(std::min<Clock::duration>(retry, deadline - now));
    retry = std::min(retry * 2, std::chrono::milliseconds(16));
  }
  return true;
}
