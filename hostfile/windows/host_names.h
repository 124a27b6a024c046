#pragma once
// Within hostfile/'s Windows side: host paths as the wide-character calls
// take them, Windows' errors as the errno values the rest of the program
// knows, and the run-time numbers that stand for handles.

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>
#include <string_view>

#include "hostfile/files.h"

namespace hostfile::windows {

// Other programs may read, write, rename and remove a file while we have
// it open, as on Linux: a writer that replaces a file whole renames its new
// one over a file that others hold open.
inline constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A host path ("C:/Users/me", UTF-8) for the wide calls: "\" between
// components, and the long form ("\\?\C:\...") for a long absolute path.
std::wstring WidePath(std::string_view path);
// A path from a wide call as a host path: "/" between components, no long
// form prefix.
std::string HostPath(std::wstring_view wide);

// The host path of the entry at a place.
std::string PlacePath(const Place& place);

// The errno value that says what a Windows error says.
int ErrnoFromWindows(DWORD error);
inline int LastErrno() { return ErrnoFromWindows(GetLastError()); }

// The names DOS kept for its devices ("CON", "NUL.TXT", "COM1", ...):
// Windows opens the device for them in any folder.
bool IsDeviceName(std::string_view name);

// The handle behind a run-time number (INVALID_HANDLE_VALUE for none).
HANDLE HandleOf(int fd);
// Makes a handle a run-time number in binary, or closes it: -1 then.
int NumberOf(HANDLE handle, bool readOnly);

}  // namespace hostfile::windows
