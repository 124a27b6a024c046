#pragma once
// Writes that really fail, for the tests of what a program leaves behind: a
// file size limit that stops a write part-way, and a small tmpfs that can be
// filled to the last block.

#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace testsupport {

// Runs `binary` as RunProgram does, with the size of the files it writes
// limited to `sizeLimit` bytes (0: no limit) and SIGXFSZ ignored, so that a
// write past the limit fails with an error instead of ending the program.
RunResult RunProgramWithSizeLimit(const std::string& binary, const std::vector<std::string>& arguments,
                                  long sizeLimit, const RunOptions& options = {});

// A small tmpfs mounted for one test, unmounted afterwards. Mounting needs
// privileges; a test checks mounted() and skips without them.
class ScratchFileSystem {
 public:
  ScratchFileSystem(const std::string& path, const std::string& options);
  ~ScratchFileSystem();
  ScratchFileSystem(const ScratchFileSystem&) = delete;
  ScratchFileSystem& operator=(const ScratchFileSystem&) = delete;
  bool mounted() const { return mounted_; }
  // Takes every free block with a file of zeros.
  void Fill() const;

 private:
  std::string path_;
  bool mounted_ = false;
};

}  // namespace testsupport
