#include "platform/dos/program_location.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

#include "platform/host/windows/windows_text.h"

namespace program_location {

std::string ProgramDirectory() {
  // The module's own file name, however long (a name longer than the buffer
  // comes back cut, and the buffer grows).
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  if (path.rfind(L"\\\\?\\", 0) == 0) path.erase(0, 4);
  std::string directory = windows_text::Narrow(path.substr(0, path.find_last_of(L"\\/")));
  // A host path, as the DOS services take it: "/" between components.
  for (char& c : directory)
    if (c == '\\') c = '/';
  return directory;
}

}  // namespace program_location
