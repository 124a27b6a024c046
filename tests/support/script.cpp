#include "tests/support/script.h"

namespace testsupport {

Script& Script::Line(std::string_view line) {
  text_ += line;
  text_ += '\n';
  return *this;
}

Script& Script::LeaveTitle() { return Then(testsupport::LeaveTitle); }

Script& Script::Key(std::string_view name, int times) {
  for (int i = 0; i < times; ++i) Line("key " + std::string(name));
  return *this;
}

Script& Script::Keys(std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) Key(name);
  return *this;
}

Script& Script::Type(std::string_view text) { return Line("type " + std::string(text)); }

Script& Script::Move(int x, int y) { return Line("move " + std::to_string(x) + " " + std::to_string(y)); }

Script& Script::Press(std::string_view button) { return Line("press " + std::string(button)); }

Script& Script::Release() { return Line("release"); }

Script& Script::Click(int x, int y, std::string_view button) {
  std::string line = "click " + std::to_string(x) + " " + std::to_string(y);
  if (button != "left") line += " " + std::string(button);
  return Line(line);
}

Script& Script::Drag(const std::vector<std::pair<int, int>>& points) {
  Move(points.front().first, points.front().second).Press();
  for (std::size_t i = 1; i < points.size(); ++i) Move(points[i].first, points[i].second);
  return Release();
}

Script& Script::Wait(int polls) { return Line("wait " + std::to_string(polls)); }

Script& Script::Snap(const std::string& file) { return Line("snap " + file); }

Script& Script::Then(const Script& more) { return Then(more.text_); }

Script& Script::Then(std::string_view lines) {
  text_ += lines;
  return *this;
}

ScriptRun RunScript(const std::string& script, const ScriptOptions& options) {
  TempDir scratch;
  const std::string scriptPath = scratch.file("session.script");
  const std::string snapshotPath = scratch.file("snapshot.png");
  const std::string soundPath = scratch.file("sound.log");
  WriteWholeFile(scriptPath, script);
  std::vector<std::string> arguments = {"--script", scriptPath, "--snapshot", snapshotPath, "--sound-log", soundPath};
  arguments.insert(arguments.end(), options.extraArguments.begin(), options.extraArguments.end());
  RunOptions run;
  run.workingDirectory = options.workingDirectory.empty() ? scratch.path() : options.workingDirectory;
  run.environment = options.environment;
  ScriptRun outcome;
  outcome.result = RunProgram(ORVALE_BINARY, arguments, run);
  outcome.snapshot = ReadSnapshot(snapshotPath);
  outcome.soundLog = ReadWholeFile(soundPath);
  return outcome;
}

}  // namespace testsupport
