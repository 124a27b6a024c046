#include "tests/support/write_failures.h"

#include <filesystem>

namespace testsupport {

RunResult RunProgramWithSizeLimit(const std::string& binary, const std::vector<std::string>& arguments,
                                  long sizeLimit, const RunOptions& options) {
  // The shell ignores SIGXFSZ, and an ignored signal stays ignored across exec.
  const std::string limited = "trap '' XFSZ; exec prlimit --fsize=" + std::to_string(sizeLimit) + " \"$@\"";
  std::vector<std::string> command = {"-c", sizeLimit > 0 ? limited : "exec \"$@\"", "bash", binary};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return RunProgram("/bin/bash", command, options);
}

ScratchFileSystem::ScratchFileSystem(const std::string& path, const std::string& options) : path_(path) {
  std::filesystem::create_directory(path);
  mounted_ = RunProgram("/bin/mount", {"-t", "tmpfs", "-o", options, "tmpfs", path}).exitCode == 0;
}

ScratchFileSystem::~ScratchFileSystem() {
  if (mounted_) RunProgram("/bin/umount", {path_});
}

void ScratchFileSystem::Fill() const {
  RunProgram("/bin/dd", {"if=/dev/zero", "of=" + path_ + "/FILLER.BIN", "bs=4096"});
}

}  // namespace testsupport
