#include "tests/support/file_events.h"

#include <cstdlib>

namespace testsupport {

std::string ShellWord(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

RunResult RunWithFileEvents(const std::string& binary, const std::vector<std::string>& arguments, RunOptions options,
                            const FileEvents& events) {
  auto set = [&options](const std::string& name, const std::string& value) {
    if (!value.empty()) options.environment.push_back(name + "=" + value);
  };
  options.environment.push_back("LD_PRELOAD=" FILE_EVENTS_LIBRARY);
  // A sanitized program wants its runtime first among the libraries; the
  // preloaded one is not sanitized and stands before it.
  const char* asan = std::getenv("ASAN_OPTIONS");
  options.environment.push_back(std::string("ASAN_OPTIONS=") + (asan ? asan : "") + (asan && *asan ? ":" : "") +
                                "verify_asan_link_order=0");
  set("EVENTS_OPEN_NAME", events.openName);
  set("EVENTS_OPEN_COUNT", events.openCount > 0 ? std::to_string(events.openCount) : "");
  set("EVENTS_OPEN_COMMAND", events.command);
  set("EVENTS_FOLDER", events.folder);
  set("EVENTS_STEP", events.step > 0 ? std::to_string(events.step) : "");
  set("EVENTS_SIGNAL", events.signal > 0 ? std::to_string(events.signal) : "");
  set("EVENTS_TORN", events.tornWrite ? "1" : "");
  set("EVENTS_WRITES_FILE", events.writesFile);
  set("EVENTS_WRITES", events.writes > 0 ? std::to_string(events.writes) : "");
  set("EVENTS_FAIL_FSYNC", events.failFsync);
  set("EVENTS_FAIL_CLOSE", events.failClose);
  return RunProgram(binary, arguments, options);
}

}  // namespace testsupport
