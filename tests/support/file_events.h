#pragma once
// Things that happen to a program under test at chosen points of its file
// work (tests/support/preload/file_events.cpp): another program's write
// just before it opens a file, a crash or a stop signal after its Nth
// change to a folder, a flush or a close that fails.

#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace testsupport {

struct FileEvents {
  // Just before the `openCount`th open of a file named `openName` (its last
  // component), `command` runs through the shell, as another program would.
  std::string openName;
  int openCount = 0;
  std::string command;
  // After the `step`th change to a file in `folder` (a write, a flush, a
  // cut, a file made, renamed or removed), the program gets `signal`; with
  // `tornWrite`, a write that is that step stops half-way for it.
  std::string folder;
  int step = 0;
  int signal = 0;
  bool tornWrite = false;
  // After the `writes`th write to `writesFile`, the program gets `signal`.
  std::string writesFile;
  int writes = 0;
  // Flushes, or closes, of this file fail with EIO.
  std::string failFsync;
  std::string failClose;
};

RunResult RunWithFileEvents(const std::string& binary, const std::vector<std::string>& arguments, RunOptions options,
                            const FileEvents& events);

// The shell's quoting of one word.
std::string ShellWord(const std::string& word);

}  // namespace testsupport
