#include "platform/dos/program_location.h"

#include <filesystem>
#include <system_error>

namespace program_location {

std::string ProgramDirectory() {
  // Linux names the executable in /proc; elsewhere the link is missing and
  // the caller simply has one place fewer to look.
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || executable.empty()) return {};
  return executable.parent_path().string();
}

}  // namespace program_location
