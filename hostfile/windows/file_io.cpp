// Reading and writing an open file on Windows, through its handle: every
// byte as it is stored, whatever the run time's text mode would make of it.

#include <algorithm>
#include <cerrno>

#include "hostfile/files.h"
#include "hostfile/windows/host_names.h"

namespace hostfile {

using windows::HandleOf;
using windows::LastErrno;

namespace {

// The most one ReadFile or WriteFile call is given.
constexpr std::size_t LargestCall = std::size_t{1} << 30;

OVERLAPPED At(std::int64_t offset) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(static_cast<std::uint64_t>(offset));
  at.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(offset) >> 32);
  return at;
}

// Reads from where the file stands, or at `offset` when it is not negative.
int ReadFrom(HANDLE handle, std::int64_t offset, void* buffer, std::size_t count, std::size_t& bytesRead) {
  bytesRead = 0;
  if (handle == INVALID_HANDLE_VALUE) return EBADF;
  auto* out = static_cast<unsigned char*>(buffer);
  while (bytesRead < count) {
    const DWORD chunk = static_cast<DWORD>(std::min(count - bytesRead, LargestCall));
    OVERLAPPED at = At(offset + static_cast<std::int64_t>(bytesRead));
    DWORD got = 0;
    if (!ReadFile(handle, out + bytesRead, chunk, &got, offset >= 0 ? &at : nullptr)) {
      if (GetLastError() == ERROR_HANDLE_EOF) break;
      return LastErrno();
    }
    if (got == 0) break;
    bytesRead += got;
  }
  return 0;
}

int WriteTo(HANDLE handle, std::int64_t offset, const void* buffer, std::size_t count, std::size_t& bytesWritten) {
  bytesWritten = 0;
  if (handle == INVALID_HANDLE_VALUE) return EBADF;
  const auto* in = static_cast<const unsigned char*>(buffer);
  while (bytesWritten < count) {
    const DWORD chunk = static_cast<DWORD>(std::min(count - bytesWritten, LargestCall));
    OVERLAPPED at = At(offset + static_cast<std::int64_t>(bytesWritten));
    DWORD put = 0;
    if (!WriteFile(handle, in + bytesWritten, chunk, &put, offset >= 0 ? &at : nullptr)) return LastErrno();
    if (put == 0) return EIO;
    bytesWritten += put;
  }
  return 0;
}

int Position(HANDLE handle, LARGE_INTEGER& here) {
  LARGE_INTEGER none;
  none.QuadPart = 0;
  return SetFilePointerEx(handle, none, &here, FILE_CURRENT) ? 0 : LastErrno();
}

// A read or write at an offset moves a handle's position on Windows, which
// a POSIX pread or pwrite never does: it is put back.
template <typename Transfer>
int KeepingPosition(HANDLE handle, Transfer transfer) {
  LARGE_INTEGER here;
  if (int error = Position(handle, here)) return error;
  const int error = transfer();
  SetFilePointerEx(handle, here, nullptr, FILE_BEGIN);
  return error;
}

}  // namespace

int Read(const File& file, void* buffer, std::size_t count, std::size_t& bytesRead) {
  return ReadFrom(HandleOf(file.descriptor()), -1, buffer, count, bytesRead);
}

int Write(const File& file, const void* buffer, std::size_t count, std::size_t& bytesWritten) {
  return WriteTo(HandleOf(file.descriptor()), -1, buffer, count, bytesWritten);
}

int Seek(const File& file, std::int64_t offset) {
  if (offset < 0) return EINVAL;
  LARGE_INTEGER to;
  to.QuadPart = offset;
  return SetFilePointerEx(HandleOf(file.descriptor()), to, nullptr, FILE_BEGIN) ? 0 : LastErrno();
}

int ReadAt(const File& file, std::int64_t offset, void* buffer, std::size_t count, std::size_t& bytesRead) {
  bytesRead = 0;
  if (offset < 0) return EINVAL;
  const HANDLE handle = HandleOf(file.descriptor());
  return KeepingPosition(handle, [&] { return ReadFrom(handle, offset, buffer, count, bytesRead); });
}

int WriteAt(const File& file, std::int64_t offset, const void* buffer, std::size_t count, std::size_t& bytesWritten) {
  bytesWritten = 0;
  if (offset < 0) return EINVAL;
  const HANDLE handle = HandleOf(file.descriptor());
  return KeepingPosition(handle, [&] { return WriteTo(handle, offset, buffer, count, bytesWritten); });
}

int Truncate(const File& file, std::int64_t size) {
  if (size < 0) return EINVAL;
  // Windows sets the end of a file where the file stands.
  const HANDLE handle = HandleOf(file.descriptor());
  return KeepingPosition(handle, [&] {
    LARGE_INTEGER end;
    end.QuadPart = size;
    if (!SetFilePointerEx(handle, end, nullptr, FILE_BEGIN) || !SetEndOfFile(handle)) return LastErrno();
    return 0;
  });
}

int Examine(const File& file, FileFacts& facts) {
  facts = FileFacts();
  BY_HANDLE_FILE_INFORMATION info;
  const HANDLE handle = HandleOf(file.descriptor());
  if (!GetFileInformationByHandle(handle, &info)) return LastErrno();
  facts.size = static_cast<std::int64_t>((std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow);
  facts.regular = GetFileType(handle) == FILE_TYPE_DISK && !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
  facts.anyWriteBit = !(info.dwFileAttributes & FILE_ATTRIBUTE_READONLY);
  return 0;
}

}  // namespace hostfile
