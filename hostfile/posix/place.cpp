// Walking a name down the host's folders by the link rule, and opening the
// entry it leads to.
//
// The walk holds each folder open and looks at the next entry inside it
// without following it, so nothing can be swapped in between the look and
// the step: a link is read and its target walked in turn, a folder is
// entered through the descriptor of the very entry that was looked at, and
// the last entry is opened with links refused, since any link there has
// been followed already.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <deque>
#include <string>

#include "hostfile/descriptor_io.h"
#include "hostfile/files.h"
#include "hostfile/folders.h"

namespace hostfile {

namespace {

// As many links as the kernel follows in one name before it gives up.
constexpr int MaxLinksFollowed = 40;
// Times an open starts again when the last entry turned into a link
// between the look and the open.
constexpr int OpenAttempts = 3;

#ifdef O_PATH
constexpr int FolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif

std::deque<std::string> Components(std::string_view path) {
  const std::vector<std::string> parts = SplitPath(path);
  return {parts.begin(), parts.end()};
}

int OpenFolder(int at, const char* name, Descriptor& folder) {
  int fd;
  do fd = ::openat(at, name, FolderFlags | O_NOFOLLOW);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno;
  folder = Descriptor(fd);
  return 0;
}

// Whether the link `link`, found in `folder`, may be followed: anywhere but
// in a sticky folder that everyone may write, and there only when it is
// ours or the folder owner's.
bool MayFollow(const struct stat& folder, const struct stat& link) {
  const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
  return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

// The name walked so far ("", "/" or ending in "/"), for messages, one
// folder up: a folder that was entered by name drops that name.
std::string ParentAsWalked(const std::string& walked) {
  if (walked == "/") return walked;
  if (walked.empty() || walked.ends_with("../")) return walked + "../";
  const std::size_t cut = walked.rfind('/', walked.size() - 2);
  return cut == std::string::npos ? std::string() : walked.substr(0, cut + 1);
}

int ReadLinkAt(int folder, const std::string& name, std::string& target) {
  char buffer[PATH_MAX];
  const ssize_t length = ::readlinkat(folder, name.c_str(), buffer, sizeof buffer);
  if (length < 0) return errno;
  if (static_cast<std::size_t>(length) >= sizeof buffer) return ENAMETOOLONG;
  target.assign(buffer, static_cast<std::size_t>(length));
  return 0;
}

int OpenFlags(OpenMode mode) {
  switch (mode) {
    case OpenMode::Read: return O_RDONLY;
    case OpenMode::ReadWrite: return O_RDWR;
    case OpenMode::CreateNew: return O_RDWR | O_CREAT | O_EXCL;
    case OpenMode::Output: return O_WRONLY | O_CREAT;
  }
  return O_RDONLY;
}

// Whether a thing of this kind may be opened in this mode: a regular file
// always; a pipe, a socket or a terminal-like device only to write a stream
// into; never a folder or a disk.
int KindError(const struct stat& st, OpenMode mode) {
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (S_ISREG(st.st_mode)) return 0;
  const bool stream = S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode) || S_ISSOCK(st.st_mode);
  return mode == OpenMode::Output && stream ? 0 : NotRegular;
}

// Opens the entry at `place` as a regular file. Anything else is refused
// before it is opened, since merely opening a device can have effects of
// its own; and the open does not block, in case a pipe took the name since.
int OpenEntry(const Place& place, OpenMode mode, Descriptor& file) {
  struct stat st;
  if (::fstatat(place.folder.get(), place.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISLNK(st.st_mode))
    if (int error = KindError(st, mode)) return error;
  const int fd = ::openat(place.folder.get(), place.name.c_str(),
                          OpenFlags(mode) | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  Descriptor opened(fd);
  if (::fstat(fd, &st) != 0) return errno;
  if (int error = KindError(st, mode)) return error;
  // Later reads and writes wait as usual.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // Emptied only now that it is known to be a file: a device is never cut.
  if (mode == OpenMode::Output && S_ISREG(st.st_mode) && ::ftruncate(fd, 0) != 0) return errno;
  file = std::move(opened);
  return 0;
}

// A name that leads nowhere when walked may still name something the kernel
// reaches by itself: a link of /proc to a pipe or a socket (/dev/stdin),
// whose target is no path. Such a thing is no file, and is said to be so.
int NothingThere(std::string_view path) {
  struct stat st;
  if (::stat(std::string(path).c_str(), &st) != 0) return ENOENT;
  return KindError(st, OpenMode::Read) != 0 ? KindError(st, OpenMode::Read) : ENOENT;
}

// The stream a last link of /proc stands for (/dev/stdout), through that
// one link, which the walk allowed; only a pipe, socket or terminal-like
// device, never a file, so nothing is cut or written over by it.
int OpenLinkedStream(const Place& place, Descriptor& file) {
  if (!place.linkFolder) return ENOENT;
  const int fd = ::openat(place.linkFolder.get(), place.linkName.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno;
  Descriptor opened(fd);
  struct stat st;
  if (::fstat(fd, &st) != 0) return errno;
  if (S_ISREG(st.st_mode) || KindError(st, OpenMode::Output) != 0) return NotRegular;
  file = std::move(opened);
  return 0;
}

}  // namespace

int FindPlace(std::string_view path, bool followLast, Place& place, std::string* refusedLink) {
  place = Place();
  if (path.empty()) return ENOENT;
  std::deque<std::string> todo = Components(path);
  Descriptor folder;
  std::string walked = path.front() == '/' ? "/" : "";
  if (int error = OpenFolder(AT_FDCWD, walked.empty() ? "." : "/", folder)) return error;
  int linksFollowed = 0;
  while (!todo.empty()) {
    std::string part = std::move(todo.front());
    todo.pop_front();
    const bool last = todo.empty();
    if (part == "." || part == "..") {
      if (last) return EISDIR;
      if (part == "..") {
        Descriptor parent;
        if (int error = OpenFolder(folder.get(), "..", parent)) return error;
        folder = std::move(parent);
        walked = ParentAsWalked(walked);
      }
      continue;
    }
    struct stat entry;
    if (::fstatat(folder.get(), part.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT || !last) return errno;
      // Missing: this is where it would be made.
      place.folder = std::move(folder);
      place.name = std::move(part);
      return 0;
    }
    if (S_ISLNK(entry.st_mode) && (!last || followLast)) {
      struct stat holder;
      if (::fstat(folder.get(), &holder) != 0) return errno;
      if (!MayFollow(holder, entry)) {
        if (refusedLink) *refusedLink = walked + part;
        return ForeignLink;
      }
      if (++linksFollowed > MaxLinksFollowed) return ELOOP;
      std::string target;
      if (int error = ReadLinkAt(folder.get(), part, target)) return error;
      if (target.empty()) return ENOENT;
      if (last) {
        place.linkFolder = Descriptor(::dup(folder.get()));
        place.linkName = part;
      }
      std::deque<std::string> more = Components(target);
      todo.insert(todo.begin(), more.begin(), more.end());
      if (target.front() == '/') {
        if (int error = OpenFolder(AT_FDCWD, "/", folder)) return error;
        walked = "/";
      }
      if (more.empty() && todo.empty()) return EISDIR;  // a link to "/"
      continue;
    }
    if (last) {
      place.folder = std::move(folder);
      place.name = std::move(part);
      return 0;
    }
    Descriptor next;
    const int error = OpenFolder(folder.get(), part.c_str(), next);
    if (error == ELOOP) {
      // It became a link after the look: look again.
      if (++linksFollowed > MaxLinksFollowed) return ELOOP;
      todo.push_front(std::move(part));
      continue;
    }
    if (error) return error;
    folder = std::move(next);
    walked += part + "/";
  }
  return EISDIR;  // nothing but folders: "/" or "dir/.."
}

int Open(std::string_view path, OpenMode mode, File& file, std::string* refusedLink) {
  file.Close();
  for (int attempt = 0;; ++attempt) {
    Place place;
    if (int error = FindPlace(path, true, place, refusedLink)) return error;
    Descriptor opened;
    int error = OpenEntry(place, mode, opened);
    // ELOOP: a link took the last name's place after the look.
    if (error == ELOOP && attempt + 1 < OpenAttempts) continue;
    if (error != 0 && mode == OpenMode::Output && OpenLinkedStream(place, opened) == 0) error = 0;
    if (error == ENOENT) return NothingThere(path);
    if (error) return error;
    file.Take(std::move(opened), std::move(place), path, mode);
    return 0;
  }
}

int Inspect(const Place& place, EntryKind& kind) {
  struct stat st;
  if (::fstatat(place.folder.get(), place.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno;
  kind.directory = S_ISDIR(st.st_mode);
  kind.regular = S_ISREG(st.st_mode);
  kind.anyWriteBit = (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
  return 0;
}

int Remove(const Place& place) {
  if (::unlinkat(place.folder.get(), place.name.c_str(), 0) != 0) return errno;
  const Descriptor readable(::openat(place.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (readable) SyncDescriptor(readable.get());
  return 0;
}

int MayWrite(const Place& place) {
  if (::faccessat(place.folder.get(), place.name.c_str(), W_OK, AT_EACCESS) == 0) return 0;
  return errno;
}

}  // namespace hostfile
