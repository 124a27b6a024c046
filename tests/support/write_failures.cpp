#include "tests/support/write_failures.h"

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace testsupport {

WriteFailure SizeLimit(long bytes) {
  WriteFailure failure;
  failure.fileSizeLimit = bytes;
  return failure;
}

WriteFailure IoError(const std::string& file, long afterBytes, int times) {
  WriteFailure failure;
  failure.eioFile = file;
  failure.eioAfterBytes = afterBytes;
  failure.eioFailingWrites = times;
  return failure;
}

RunResult RunWithWriteFailure(const std::string& binary, const std::vector<std::string>& arguments, RunOptions options,
                              const WriteFailure& failure) {
  std::vector<std::string> command = {
      "-c",
      failure.fileSizeLimit > 0
          ? "trap '' XFSZ; exec prlimit --fsize=" + std::to_string(failure.fileSizeLimit) + " \"$@\""
          : "exec \"$@\"",
      "bash", binary};
  command.insert(command.end(), arguments.begin(), arguments.end());
  if (!failure.eioFile.empty()) {
    options.environment.push_back("LD_PRELOAD=" FAIL_WRITES_LIBRARY);
    options.environment.push_back("FAIL_WRITES_FILE=" + failure.eioFile);
    options.environment.push_back("FAIL_WRITES_AFTER=" + std::to_string(failure.eioAfterBytes));
    options.environment.push_back("FAIL_WRITES_TIMES=" + std::to_string(failure.eioFailingWrites));
    // A sanitized program wants its runtime first among the libraries; the
    // preloaded one is not sanitized and stands before it.
    const char* asan = std::getenv("ASAN_OPTIONS");
    options.environment.push_back(std::string("ASAN_OPTIONS=") + (asan ? asan : "") + (asan && *asan ? ":" : "") +
                                  "verify_asan_link_order=0");
  }
  return RunProgram("/bin/bash", command, options);
}

namespace {

// Gives this test process a mount namespace of its own, once. Returns ""
// or the reason it could not.
std::string PrivateMounts() {
  static const std::string reason = [] {
    if (unshare(CLONE_NEWNS) != 0) return std::string("unshare -m: ") + std::strerror(errno);
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      return std::string("making mounts private: ") + std::strerror(errno);
    return std::string();
  }();
  return reason;
}

}  // namespace

ScratchFileSystem::ScratchFileSystem(const std::string& path, const std::string& options) : path_(path) {
  std::filesystem::create_directory(path);
  whyNot_ = PrivateMounts();
  if (!whyNot_.empty()) {
    whyNot_ = "mounting a tmpfs is not permitted here (" + whyNot_ + ")";
    return;
  }
  const RunResult result = RunProgram("/bin/mount", {"-t", "tmpfs", "-o", options, "tmpfs", path});
  mounted_ = result.exitCode == 0;
  if (!mounted_) whyNot_ = "mounting a tmpfs is not permitted here: " + result.err;
}

ScratchFileSystem::~ScratchFileSystem() {
  if (mounted_) RunProgram("/bin/umount", {path_});
}

void ScratchFileSystem::Fill() const {
  RunProgram("/bin/dd", {"if=/dev/zero", "of=" + path_ + "/FILLER.BIN", "bs=4096"});
}

}  // namespace testsupport
