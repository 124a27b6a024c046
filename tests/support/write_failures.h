#pragma once
// Writes that really fail, for the tests of the programs that write tile
// sets: a file size limit that stops a write part-way, a full file system,
// and I/O errors injected into the writes to one file.

#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace testsupport {

struct WriteFailure {
  // The file size limit in bytes (0: none). SIGXFSZ is ignored, so a write
  // past the limit fails with an error instead of ending the program.
  long fileSizeLimit = 0;
  // A host file whose writes fail with EIO ("": none) once `eioAfterBytes`
  // bytes have gone into it, `eioFailingWrites` times (0: from then on).
  std::string eioFile;
  long eioAfterBytes = 0;
  int eioFailingWrites = 0;
};

// The two kinds by themselves: a file size limit of `bytes`; and writes to
// `file` failing with EIO after `afterBytes`, `times` times (0: from then
// on).
WriteFailure SizeLimit(long bytes);
WriteFailure IoError(const std::string& file, long afterBytes, int times);

RunResult RunWithWriteFailure(const std::string& binary, const std::vector<std::string>& arguments, RunOptions options,
                              const WriteFailure& failure);

// A small tmpfs mounted for one test in a mount namespace of the test
// process's own (so nothing else sees it and nothing is left mounted if the
// test dies), unmounted afterwards. Mounting needs root; `mounted()` is
// false and `whyNot()` says why when it is not permitted.
class ScratchFileSystem {
 public:
  ScratchFileSystem(const std::string& path, const std::string& options);
  ~ScratchFileSystem();
  ScratchFileSystem(const ScratchFileSystem&) = delete;
  ScratchFileSystem& operator=(const ScratchFileSystem&) = delete;
  bool mounted() const { return mounted_; }
  const std::string& whyNot() const { return whyNot_; }
  // Takes every free block with a file of zeros.
  void Fill() const;

 private:
  std::string path_;
  bool mounted_ = false;
  std::string whyNot_;
};

}  // namespace testsupport
