#pragma once
// Scripts for scripted runs of the editor (--script) and the runs
// themselves. Script builds the text a line at a time, in the script
// language docs/MANUAL.md describes; RunScript runs the real binary on it and
// collects its exit, its last snapshot and its sound log.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/snapshot.h"

namespace testsupport {

// Script text that leaves the title screen (any key) so the editor screen
// is up; scripts written out as text start with it.
inline const char* const LeaveTitle = "key Space\n";

class Script {
 public:
  // The title screen's key, so the steps after it reach the editor.
  Script& LeaveTitle();
  // A key by its script name ("a", "#", "Enter", "Ctrl-Home", "code 130").
  Script& Key(std::string_view name, int times = 1);
  Script& Keys(std::initializer_list<std::string_view> names);
  // Every character of `text` as a plain key.
  Script& Type(std::string_view text);
  Script& Move(int x, int y);
  // Button "left", "right", "middle" or "both" goes down and stays down.
  Script& Press(std::string_view button = "left");
  // Lets every button go.
  Script& Release();
  Script& Click(int x, int y, std::string_view button = "left");
  // Presses at the first point, moves through the others and lets go at
  // the last.
  Script& Drag(const std::vector<std::pair<int, int>>& points);
  // The next `polls` polls see no new input.
  Script& Wait(int polls);
  // Writes the visual page to `file` (a PNG) when the run gets here.
  Script& Snap(const std::string& file);
  // Script lines written out as text; the last one's line feed is added.
  Script& Line(std::string_view line);
  // Another script's steps, or lines written out as text (each ending in
  // a line feed), after these.
  Script& Then(const Script& more);
  Script& Then(std::string_view lines);

  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

struct ScriptRun {
  RunResult result;
  Snapshot snapshot;     // the --snapshot at exit
  std::string soundLog;  // the --sound-log contents
};

struct ScriptOptions {
  std::vector<std::string> extraArguments;  // e.g. "--no-mouse", a tile set name
  std::string workingDirectory;             // "" : a fresh temp directory
  std::vector<std::string> environment;
};

// Writes `script` to a file, runs orvale with --script, --snapshot and
// --sound-log in the working directory, and collects the results.
ScriptRun RunScript(const std::string& script, const ScriptOptions& options = {});
inline ScriptRun RunScript(const Script& script, const ScriptOptions& options = {}) {
  return RunScript(script.Text(), options);
}

}  // namespace testsupport
