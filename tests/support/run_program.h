#pragma once
// Runs one of our programs as a child process, the way a user or CI would,
// and collects what it printed and how it ended.

#include <string>
#include <vector>

namespace testsupport {

struct RunResult {
  int exitCode = -1;      // exit status, or 128 + signal number
  std::string out;        // standard output
  std::string err;        // standard error
  long peakMemoryKb = 0;  // the child's largest resident set
};

struct RunOptions {
  std::string standardInput;             // fed to the child, then closed
  std::string workingDirectory;          // "" keeps ours
  std::vector<std::string> environment;  // extra NAME=value entries
  int timeoutSeconds = 60;               // killed after this
};

RunResult RunProgram(const std::string& binary, const std::vector<std::string>& arguments,
                     const RunOptions& options = {});

// A fresh empty directory under the system's temp folder, removed with
// everything in it when the object goes away.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& bytes);

}  // namespace testsupport
