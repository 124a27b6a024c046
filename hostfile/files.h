#pragma once
// Files on the host kept safe in company: links planted by other users,
// a second program writing the same file, a crash between two writes. The
// editor's DOS services and tilset both write through these functions, so
// they follow one rule. What the host does for it (descriptors, links,
// locks, flushing, temporary names, signals) is in posix/ for Linux and the
// browser, and in windows/ for Windows; the build takes one side.
//
// The link rule is the one a kernel applies when asked to
// (fs.protected_symlinks), applied here whether it is asked or not: a
// symbolic link in a sticky folder that everyone may write (such as /tmp)
// is followed only when it belongs to the user running the program or to
// the folder's owner. Any other user could have planted it there to make
// us write, or read, a file of ours they cannot reach. Every component of a
// name is looked at, the last one too, and what is opened is the very
// entry that was looked at.
//
// Windows has no sticky folders, and a link there takes a right ordinary
// users lack: its side refuses no link, and Windows follows them itself.
//
// Results are 0, an errno value, or one of the refusals below. A file is
// a descriptor of the C run time on both sides (on Windows, one that
// stands for a handle, in binary).

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hostfile {

// A link in a shared sticky folder that belongs to someone else.
inline constexpr int ForeignLink = -1;
// A name for a device, a pipe or some other thing that is not a file.
inline constexpr int NotRegular = -2;
// Another program held the file's lock for longer than we wait.
inline constexpr int InUse = -3;

// How long a program waits for another one's lock before it says so and
// changes nothing: far longer than any write of ours holds it.
inline constexpr int LockWaitMilliseconds = 3000;

// The result in words, for messages ("Permission denied", ...).
std::string Describe(int code);
// The same for a result met while walking to `path`: a refused link that is
// not the file itself (a folder on the way) is named.
std::string Describe(int code, const std::string& path, const std::string& refusedLink);

// An open descriptor of the host, closed when it goes away.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor();
  Descriptor(Descriptor&& other) noexcept;
  Descriptor& operator=(Descriptor&& other) noexcept;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  int release();
  // Closes now; 0 or the error close reported (a late write failure).
  int Close();

 private:
  int fd_ = -1;
};

// Where a name leads once its links are followed by the rule: the folder
// that holds the final entry, and that entry's name in it.
struct Place {
  Descriptor folder;
  std::string name;
  // When the name leads nowhere through a last link whose target is no
  // path the walk can take (a link of /proc to a pipe, as /dev/stdout is):
  // that link, in its folder, for the kernel to follow to what it means.
  Descriptor linkFolder;
  std::string linkName;
  // Where the host's calls take names rather than folders (Windows): the
  // folder's path, for `folder`.
  std::string folderPath;
};

// Walks `path` (from the current directory when relative) one component at
// a time. With `followLast` a link as the last component is followed too;
// without, the place is the link itself. A missing last entry is no error
// (the place is where it would be made); a missing folder is. When a link
// is refused, `refusedLink` gets its name as it was met.
int FindPlace(std::string_view path, bool followLast, Place& place, std::string* refusedLink = nullptr);

// What the entry at a place is, not following it if it is a link.
struct EntryKind {
  bool directory = false;
  bool regular = false;
  bool anyWriteBit = false;  // someone may write it
};
int Inspect(const Place& place, EntryKind& kind);
// Removes the entry at a place (a link itself, not what it leads to) and
// makes that durable.
int Remove(const Place& place);

enum class OpenMode {
  Read,
  ReadWrite,
  CreateNew,  // read and write, made; fails with EEXIST if there
  Output,     // write only, made if missing, emptied if there; also a pipe or a terminal
};

// An open file that remembers where it lies, so that its lock can check it
// is still the file the name leads to, and a journal can be kept beside it.
class File {
 public:
  bool IsOpen() const { return static_cast<bool>(descriptor_); }
  int descriptor() const { return descriptor_.get(); }
  const Place& place() const { return place_; }
  const std::string& path() const { return path_; }
  OpenMode mode() const { return mode_; }
  // Closes now (which also gives up its lock); 0 or the error.
  int Close();

 private:
  friend int Open(std::string_view, OpenMode, File&, std::string*);
  friend std::FILE* ToStream(File&, const char*);
  // What Open found, kept.
  void Take(Descriptor descriptor, Place place, std::string_view path, OpenMode mode);
  Descriptor descriptor_;
  Place place_;
  std::string path_;  // as opened, to open again when the name moved on
  OpenMode mode_ = OpenMode::Read;
};

// Opens a regular file by the link rule. A directory gives EISDIR, any
// other thing that is not a regular file NotRegular (without waiting on a
// pipe or a device).
int Open(std::string_view path, OpenMode mode, File& file, std::string* refusedLink = nullptr);

// Opens a file to write a stream into from the start (a snapshot, a log):
// made if missing, emptied if there, by the link rule; a pipe or a
// character device (/dev/stdout, /dev/null) is written as it is. Null with
// `reason` when it cannot be; the caller closes it with fclose.
std::FILE* OpenOutputStream(std::string_view path, std::string& reason);

// Hands an open file over to a C stream opened in `mode` ("rb", "wb"),
// which closes it with fclose; null, the file still open, with errno when
// it cannot.
std::FILE* ToStream(File& file, const char* mode);

// Whether this program may write the entry at a place, by the host's
// permissions as they stand for it: 0, or the reason it may not (EACCES,
// EROFS).
int MayWrite(const Place& place);

// Takes the file's advisory lock, shared for reading or `exclusive` for a
// read-modify-write, waiting at most LockWaitMilliseconds (InUse after
// that); `waitedMilliseconds` says how long it waited. Once it holds the
// lock it checks that the name still leads to this file: a writer that
// replaced the file while we waited leaves us the new one, opened and
// locked the same way. A file system without locks is no error. The lock
// goes when the file is closed.
int Lock(File& file, bool exclusive, int* waitedMilliseconds = nullptr);

// Makes what was written to the file durable.
int Flush(const File& file);
// Makes the names in the file's folder durable (a new or removed entry).
// A folder that cannot be flushed is no error.
int FlushFolder(const File& file);
// The device and inode numbers that tell this file from any other (on
// Windows, the volume's serial number and the file's index on it).
int Identify(const File& file, std::uint64_t& device, std::uint64_t& inode);

// Reads up to `count` bytes where the file stands; fewer only at its end.
int Read(const File& file, void* buffer, std::size_t count, std::size_t& bytesRead);
// Writes all `count` bytes where the file stands; `bytesWritten` says how
// many went in, also when it failed part-way.
int Write(const File& file, const void* buffer, std::size_t count, std::size_t& bytesWritten);
// Moves where the file stands (EINVAL before the start).
int Seek(const File& file, std::int64_t offset);
// Reads or writes at `offset`, wherever the file stands, which stays put.
int ReadAt(const File& file, std::int64_t offset, void* buffer, std::size_t count, std::size_t& bytesRead);
int WriteAt(const File& file, std::int64_t offset, const void* buffer, std::size_t count, std::size_t& bytesWritten);
// Cuts or lengthens the file to `size` bytes; where it stands stays put.
int Truncate(const File& file, std::int64_t size);

// What an open file is now.
struct FileFacts {
  std::int64_t size = 0;
  bool regular = false;      // a file on a disk, not a pipe or a device
  bool anyWriteBit = false;  // someone may write it (not marked read-only)
};
int Examine(const File& file, FileFacts& facts);

// The journal beside a file: a hidden file named after it that holds what a
// write in place is about to replace, so that a crash in the middle can be
// undone by the next program that opens the file. KeepJournal makes it
// (never over an existing entry), with the file's permissions, and makes it
// durable before it returns; DropJournal removes it durably. ReadJournal
// reads one that is there: `trusted` says whether it may be acted on (it
// belongs to us, to the file's owner, or to the superuser; anyone else may
// only have planted it). No journal at all reads as empty and untrusted; a
// trusted empty one was cut short before it held anything.
int KeepJournal(const File& file, std::span<const std::uint8_t> bytes);
int ReadJournal(const File& file, std::vector<std::uint8_t>& bytes, bool& trusted);
int DropJournal(const File& file);
// The journal's name beside a file of that name.
std::string JournalName(std::string_view fileName);

// Replaces the file `path` leads to, or makes it, with `bytes`: they go to
// a new file of an unpredictable name in the same folder (its name starts
// with `temporaryPrefix`), which is flushed and only then renamed over the
// old one, so the name holds the old bytes or all the new ones at every
// instant. The old file's lock is held meanwhile and its permissions (and
// owner, where we may give it) carried over. A stop signal that comes
// meanwhile waits until the new file is in place or removed. With
// `flushFolder`, the rename is made durable as well.
int ReplaceWhole(std::string_view path, std::span<const std::uint8_t> bytes, std::string_view temporaryPrefix,
                 bool flushFolder, std::string* refusedLink = nullptr);
// The same for a file the caller opened by `path` and holds locked
// exclusively (`old`), or, with `old` not open, for a `path` that leads to
// nothing yet. On POSIX systems `old` stays open, and its lock held, until
// the caller closes it; Windows will not rename over a file that is open,
// so there `old` is closed just before the rename (its lock goes a moment
// early; a program that opens it meanwhile makes the rename fail, and the
// old file stays whole).
int ReplaceLocked(File& old, std::string_view path, std::span<const std::uint8_t> bytes,
                  std::string_view temporaryPrefix, bool flushFolder, std::string* refusedLink = nullptr);

// While one lives, Ctrl-C, TERM, HUP and QUIT wait: the program stops when
// the last one goes, with the file it was writing whole (the new bytes or
// the old ones) and nothing of its own left beside it. A signal the program
// ignores stays ignored.
class StopSignalsWait {
 public:
  StopSignalsWait();
  ~StopSignalsWait();
  StopSignalsWait(const StopSignalsWait&) = delete;
  StopSignalsWait& operator=(const StopSignalsWait&) = delete;
};

}  // namespace hostfile
