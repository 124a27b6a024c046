// The journal beside a file on Windows: made, read and removed in the
// file's own folder, never through a link and never over an entry that is
// there. Windows hides no name for its leading "."; the journal is marked
// hidden instead.

#include "hostfile/windows/host_names.h"

// After windows.h, which host_names.h brings and the header below needs.
#include <aclapi.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "hostfile/descriptor_io.h"
#include "hostfile/files.h"

namespace hostfile {

using windows::HandleOf;
using windows::LastErrno;
using windows::ShareAll;
using windows::WidePath;

namespace {

std::wstring JournalPath(const File& file) {
  Place journal;
  journal.folderPath = file.place().folderPath;
  journal.name = JournalName(file.place().name);
  return WidePath(windows::PlacePath(journal));
}

struct LocalFreer {
  void operator()(void* memory) const { LocalFree(memory); }
};

// Who owns what a handle reaches; false where the file system keeps no
// owners (FAT), or Windows will not say.
bool OwnerOf(HANDLE handle, std::unique_ptr<void, LocalFreer>& descriptor, PSID& owner) {
  PSECURITY_DESCRIPTOR held = nullptr;
  owner = nullptr;
  if (GetSecurityInfo(handle, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr, nullptr, &held) !=
      ERROR_SUCCESS)
    return false;
  descriptor.reset(held);
  return owner != nullptr;
}

bool IsProcessUser(PSID sid) {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
  alignas(TOKEN_USER) unsigned char buffer[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE];
  DWORD length = 0;
  const bool got = GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &length);
  CloseHandle(token);
  return got && EqualSid(reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid, sid);
}

// A journal may be acted on when it belongs to us, to the file's owner, or
// to the machine's administrators or system; on a file system that keeps
// no owners, whoever may write the folder may write the file too.
bool Trusted(HANDLE journal, HANDLE file) {
  std::unique_ptr<void, LocalFreer> journalHeld, fileHeld;
  PSID journalOwner = nullptr, fileOwner = nullptr;
  if (!OwnerOf(journal, journalHeld, journalOwner)) return true;
  if (IsProcessUser(journalOwner)) return true;
  if (OwnerOf(file, fileHeld, fileOwner) && EqualSid(journalOwner, fileOwner)) return true;
  return IsWellKnownSid(journalOwner, WinBuiltinAdministratorsSid) || IsWellKnownSid(journalOwner, WinLocalSystemSid);
}

}  // namespace

int KeepJournal(const File& file, std::span<const std::uint8_t> bytes) {
  const std::wstring path = JournalPath(file);
  // CREATE_NEW never opens what is there, a link included.
  const HANDLE handle =
      CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return LastErrno();
  const int fd = windows::NumberOf(handle, false);
  if (fd < 0) {
    DeleteFileW(path.c_str());
    return EMFILE;
  }
  Descriptor journal(fd);
  int error = WriteAll(journal.get(), bytes);
  if (error == 0) error = SyncDescriptor(journal.get());
  if (const int closed = journal.Close(); error == 0) error = closed;
  if (error != 0) DeleteFileW(path.c_str());
  return error;
}

int ReadJournal(const File& file, std::vector<std::uint8_t>& bytes, bool& trusted) {
  bytes.clear();
  trusted = false;
  const HANDLE handle = CreateFileW(JournalPath(file).c_str(), GENERIC_READ | READ_CONTROL, ShareAll, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const int error = LastErrno();
    return error == ENOENT ? 0 : error;
  }
  const int fd = windows::NumberOf(handle, true);
  if (fd < 0) return EMFILE;
  Descriptor held(fd);
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(handle, &info)) return LastErrno();
  // A link, a folder or a device under the name is no journal of ours.
  if (GetFileType(handle) != FILE_TYPE_DISK ||
      (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
    return 0;
  trusted = Trusted(handle, HandleOf(file.descriptor()));
  const std::uint64_t size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
  bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(size, MaxJournalBytes)));
  std::size_t got = 0;
  while (got < bytes.size()) {
    DWORD read = 0;
    if (!ReadFile(handle, bytes.data() + got, static_cast<DWORD>(bytes.size() - got), &read, nullptr))
      return LastErrno();
    if (read == 0) break;
    got += read;
  }
  bytes.resize(got);
  return 0;
}

int DropJournal(const File& file) {
  if (DeleteFileW(JournalPath(file).c_str())) return 0;
  const int error = LastErrno();
  return error == ENOENT ? 0 : error;
}

}  // namespace hostfile
