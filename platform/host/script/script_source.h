#pragma once
// The script file of a scripted run, read a line at a time in a fixed
// amount of memory, however long the script: a line holding a NUL byte or
// longer than MaxLineLength is refused as soon as the reading shows it, so
// an endless source such as /dev/zero ends at once.

#include <string>
#include <string_view>
#include <vector>

#include "platform/host/script/script_parse.h"

namespace script {

class ScriptSource {
 public:
  ScriptSource() = default;
  ~ScriptSource();
  ScriptSource(const ScriptSource&) = delete;
  ScriptSource& operator=(const ScriptSource&) = delete;

  // Opens the script; false with a reason when it cannot be read or is a
  // directory.
  bool Open(const std::string& path, std::string& reason);
  // A regular file can be read again from its start (Rewind); a pipe or a
  // device cannot.
  bool CanReadAgain() const { return canReadAgain_; }
  bool Rewind(std::string& reason);

  enum class Got { Line, End, NotAScript };
  // The next line (without its line feed) and its number. At a line over
  // MaxLineLength: NotAScript with `error` set; when the source cannot be
  // read or is no text: NotAScript with `reason` set.
  Got NextLine(std::string_view& line, int& lineNumber, std::string& reason, ParseError& error);

 private:
  int fd_ = -1;
  bool canReadAgain_ = false;
  std::vector<char> buffer_;  // the start of the line not yet taken, and what follows it
  std::size_t start_ = 0;     // where that line starts
  std::size_t end_ = 0;       // the end of what has been read
  bool ended_ = false;        // the source has nothing more
  int lineNumber_ = 0;        // of the last line taken
};

}  // namespace script
