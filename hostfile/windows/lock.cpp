// Locks, flushes and identity on Windows.
//
// The lock is one byte of the file taken with LockFileEx, far past any data
// the file will ever hold: Windows' locks forbid reads and writes of what
// they cover to every other handle, so a lock over the data would stop a
// program that reads without one. This byte stops only other lockers, as
// an advisory lock does on Linux, and goes when the file is closed.

#include <cerrno>

#include "hostfile/descriptor_io.h"
#include "hostfile/files.h"
#include "hostfile/windows/host_names.h"

namespace hostfile {

using windows::HandleOf;
using windows::LastErrno;
using windows::ShareAll;
using windows::WidePath;

namespace {

// 2^62: no file of ours comes near, and every file system takes it.
constexpr DWORD LockByteHigh = 0x40000000;
constexpr DWORD LockByteLow = 0;

struct FileIdentity {
  DWORD volume = 0;
  DWORD indexHigh = 0;
  DWORD indexLow = 0;
  bool operator==(const FileIdentity&) const = default;
};

int IdentityOf(HANDLE handle, FileIdentity& identity) {
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(handle, &info)) return LastErrno();
  identity = {info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
  return 0;
}

}  // namespace

int TryLock(const File& file, bool exclusive) {
  const HANDLE handle = HandleOf(file.descriptor());
  OVERLAPPED at{};
  at.Offset = LockByteLow;
  at.OffsetHigh = LockByteHigh;
  // A lock taken again (shared, then exclusive) takes the place of the one
  // held, as flock's does; Windows would stack the two.
  UnlockFileEx(handle, 0, 1, 0, &at);
  if (LockFileEx(handle, LOCKFILE_FAIL_IMMEDIATELY | (exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0), 0, 1, 0, &at)) return 0;
  const DWORD error = GetLastError();
  return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? EWOULDBLOCK : windows::ErrnoFromWindows(error);
}

int StillNamed(const File& file, bool& same) {
  same = false;
  FileIdentity open, named;
  if (int error = IdentityOf(HandleOf(file.descriptor()), open)) return error;
  const HANDLE handle = CreateFileW(WidePath(file.path()).c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const int error = LastErrno();
    return error == ENOENT || error == ENOTDIR ? 0 : error;
  }
  const int error = IdentityOf(handle, named);
  CloseHandle(handle);
  if (error) return error;
  same = open == named;
  return 0;
}

int SyncDescriptor(int fd) {
  if (FlushFileBuffers(HandleOf(fd))) return 0;
  return LastErrno();
}

// NTFS keeps its folders' entries in its own journal: a rename or a new
// file is durable without a flush of the folder, which Windows offers only
// to administrators.
int FlushFolder(const File&) { return 0; }

int Identify(const File& file, std::uint64_t& device, std::uint64_t& inode) {
  FileIdentity identity;
  if (int error = IdentityOf(HandleOf(file.descriptor()), identity)) return error;
  device = identity.volume;
  inode = (std::uint64_t{identity.indexHigh} << 32) | identity.indexLow;
  return 0;
}

}  // namespace hostfile
