#pragma once
// DOS file services over the host file system.
//
// Names are DOS names: "\" or "/" separators, an optional drive letter,
// upper or lower case alike (each component is looked up case-insensitively
// on the host). Drive C: is the root of the host file system, or the host
// directory that the environment variable ORVALE_DRIVE_ROOT names (the web
// page names the folder of the browser's storage there; tests a folder of
// their own); the current directory at start is the process's own. Host
// names that are not valid 8.3 names are listed under stable aliases
// (NAME~1.EXT style) which every file operation maps back, so every host
// file can be listed and opened.
//
// Every operation that can fail returns an ErrorCode, 0 or a DOS error
// code, and nothing throws. The results are [[nodiscard]]: a caller that
// has nothing to do about a failure says so in the code.
//
// The host's own dangers are kept out here, by hostfile/: a link that
// another user planted in a shared sticky folder (such as /tmp) is never
// followed, by any component of a name; files are regular files or nothing;
// locks keep two programs from writing one file at once.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hostfile/files.h"

namespace dos {

// 0 when a service succeeded, otherwise a DOS error code.
using ErrorCode = int;

// DOS error codes (and the run-time I/O codes 100, 101 for failed transfers).
inline constexpr int ErrInvalidFunction = 1;
inline constexpr int ErrFileNotFound = 2;
inline constexpr int ErrPathNotFound = 3;
inline constexpr int ErrTooManyOpenFiles = 4;
inline constexpr int ErrAccessDenied = 5;
inline constexpr int ErrInvalidHandle = 6;
inline constexpr int ErrInvalidAccessCode = 12;
inline constexpr int ErrInvalidDrive = 15;
inline constexpr int ErrNoMoreFiles = 18;
inline constexpr int ErrFileExists = 80;
inline constexpr int ErrDiskRead = 100;
inline constexpr int ErrDiskWrite = 101;
// Refusals of our own, which DOS never had to make. The disk error box
// shows them as code 5, access denied, with a line that says why.
inline constexpr int ErrForeignLink = 0x105;  // another user's link in a shared folder
inline constexpr int ErrInUse = 0x205;        // another program held the file's lock too long

// File attributes as DOS reports them.
inline constexpr std::uint8_t AttrReadOnly = 0x01;
inline constexpr std::uint8_t AttrHidden = 0x02;
inline constexpr std::uint8_t AttrSystem = 0x04;
inline constexpr std::uint8_t AttrVolume = 0x08;
inline constexpr std::uint8_t AttrDirectory = 0x10;
inline constexpr std::uint8_t AttrArchive = 0x20;

enum class Access { Read, Write, ReadWrite };

// An open file; closed when it goes out of scope (errors of that close are
// lost, so callers that care call Close themselves).
class File {
 public:
  File() = default;
  ~File();
  File(File&& other) noexcept = default;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  bool IsOpen() const { return host_.IsOpen(); }
  int Descriptor() const { return host_.descriptor(); }
  hostfile::File& host() { return host_; }
  const hostfile::File& host() const { return host_; }

 private:
  hostfile::File host_;
};

// Opens an existing file.
[[nodiscard]] ErrorCode Open(std::string_view name, Access access, File& file);
// Creates a file, or empties an existing one, open for reading and writing.
[[nodiscard]] ErrorCode Create(std::string_view name, File& file);
// Creates a file that must not exist yet (ErrFileExists when it does), as
// DOS function 5Bh: two programs making one new file never empty each
// other's.
[[nodiscard]] ErrorCode CreateNew(std::string_view name, File& file);
// Reads up to `count` bytes; a short read at the end of the file is no error.
[[nodiscard]] ErrorCode Read(File& file, void* buffer, std::size_t count, std::size_t& bytesRead);
// Writes `count` bytes; a short write is error 101.
[[nodiscard]] ErrorCode Write(File& file, const void* buffer, std::size_t count);
// The same, saying how many bytes went in, also when it failed part-way.
[[nodiscard]] ErrorCode Write(File& file, const void* buffer, std::size_t count, std::size_t& bytesWritten);
// Sets the file's size, cutting it or extending it with zero bytes, as a
// DOS write of no bytes did at the file position.
[[nodiscard]] ErrorCode Truncate(File& file, std::int64_t size);
[[nodiscard]] ErrorCode Seek(File& file, std::int64_t offset);
[[nodiscard]] ErrorCode Size(File& file, std::int64_t& size);
[[nodiscard]] ErrorCode Close(File& file);
// Closes a file that was only read: nothing written can be lost, so a
// failed close has nothing to report.
void CloseAfterReading(File& file);
[[nodiscard]] ErrorCode Erase(std::string_view name);

// --- sharing a file with other programs ------------------------------------

// Takes the file's lock, shared for reading or `exclusive` for a
// read-modify-write, waiting a few seconds at most (ErrInUse after that).
// When another program replaced the file meanwhile, `file` is opened anew
// on what the name holds now; ErrFileNotFound when it is gone. Closing the
// file gives the lock up.
[[nodiscard]] ErrorCode Lock(File& file, bool exclusive);
// Makes what was written durable: a write is not done before it is.
[[nodiscard]] ErrorCode Flush(File& file);
// The journal of a write in place, beside the file (hostfile/files.h):
// made and flushed, read (`trusted`: it may be acted on), removed.
[[nodiscard]] ErrorCode KeepJournal(File& file, std::span<const std::uint8_t> bytes);
[[nodiscard]] ErrorCode ReadJournal(File& file, std::vector<std::uint8_t>& bytes, bool& trusted);
[[nodiscard]] ErrorCode DropJournal(File& file);
// Device and inode: what tells this file from another of the same name.
[[nodiscard]] ErrorCode Identify(File& file, std::uint64_t& device, std::uint64_t& inode);
// While one lives, a signal to stop waits until the writes are done.
using StopSignalsWait = hostfile::StopSignalsWait;

// Directory search (functions 4Eh / 4Fh).
struct FindEntry {
  std::string name;  // 8.3 name in upper case, or its alias
  std::uint8_t attributes = 0;
  std::int64_t size = 0;
};
struct FindState;  // opaque
class Search {
 public:
  Search();
  ~Search();
  Search(const Search&) = delete;
  Search& operator=(const Search&) = delete;
  // `pattern` is a DOS name whose last component may hold * and ?. With
  // `attributes` 0 only ordinary files are found; the directory bit adds
  // directories (hidden and system files need their bits as well). Entries
  // come as DOS gave them in a subdirectory: "." and ".." first, then the
  // rest in order of their DOS names.
  [[nodiscard]] ErrorCode First(std::string_view pattern, std::uint8_t attributes, FindEntry& entry);
  [[nodiscard]] ErrorCode Next(FindEntry& entry);  // ErrNoMoreFiles at the end

 private:
  std::unique_ptr<FindState> state_;
};

// One read of a directory: every entry's DOS name and what it is. Listing it
// again reads nothing from the disk, so the file dialog reads its folder once
// for both of its lists; and while the directory stays unchanged, reading it
// again takes the last read instead of the disk.
struct FolderState;  // opaque
class Folder {
 public:
  Folder();
  ~Folder();
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  const FolderState* state() const { return state_.get(); }
  void Reset(std::shared_ptr<const FolderState> state);

 private:
  std::shared_ptr<const FolderState> state_;
};
// Reads the directory a DOS name stands for ("" for the current one). A
// directory that cannot be read leaves the folder empty. An entry added,
// removed or renamed since the last read, by this program or another, is
// always seen.
[[nodiscard]] ErrorCode ReadFolder(std::string_view directory, Folder& folder);
// What a search with `pattern` (one name, * and ? allowed) and `attributes`
// would give in `folder`, keeping only the entries with a bit of `wanted`
// unless it is 0: the first `limit` of them, in the order of the search.
// Only a link, or an entry whose kind the host did not say, is looked at
// again, and only when its name matches.
std::vector<std::string> ListFolder(const Folder& folder, std::string_view pattern, std::uint8_t attributes,
                                    std::uint8_t wanted, std::size_t limit);

// The name a directory listing shows for what `name` opens: its 8.3 name,
// or the alias of a host name that is none ("MYFAVO~1.TIL" for "My
// Favourite Tiles.til"). "" when nothing is there.
std::string ListedName(std::string_view name);

// Drives: 0 = A. Returns the current drive.
int GetCurrentDrive();
// Makes the drive current; returns the number of logical drives. A drive
// with nothing behind it is refused silently (the current drive stays).
int SelectDrive(int drive);
// Current directory of a drive below its root, upper case, "\" separated,
// without drive letter or leading "\" ("" at the root).
std::string GetCurrentDirectory(int drive);
[[nodiscard]] ErrorCode ChangeDirectory(std::string_view path);

// Where the program started, to be made current again at exit (as a DOS
// program went back to the directory it was started in). Held as the host
// knows it: the way back reads no directory, however big, and leads to the
// same directory even when names around it changed meanwhile.
struct DirectoryMark {
  std::string hostDirectory;  // "" when the host could not tell
};
DirectoryMark MarkCurrentDirectory();
[[nodiscard]] ErrorCode ReturnToDirectory(const DirectoryMark& mark);
// The DOS form of the current directory with drive: "C:\TILES". After a
// change through a link, the path is the one walked, not the link's target.
std::string CurrentDosDirectory();
// The DOS form of an absolute host directory ("/usr/share/orvale" may be
// "C:\USR\SHARE\ORVALE"), for places the host names; "" when it cannot be
// named.
std::string DosNameOfHostDirectory(std::string_view hostDirectory);

// An environment variable of the host ("" when unset). PATH comes in the
// form DOS programs expect: "C:\..." directories (8.3 names) separated by
// ";", leaving out directories that do not exist.
std::string GetEnvironment(std::string_view name);
// Looks for a file as given (the current directory for a bare name), then
// in each directory of a ";"-separated list such as PATH. Returns the name
// under which it was found ("C:\DIR\FILE" for a list entry), or "".
std::string SearchPath(std::string_view fileName, std::string_view directoryList);

}  // namespace dos
