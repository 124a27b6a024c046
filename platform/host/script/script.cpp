#include "platform/host/script/script.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/script/script_source.h"
#include "platform/input/keyboard.h"
#include "platform/input/mouse.h"

namespace script {

namespace {

// Delivery state. The script is read as the run takes its steps: only the
// steps of the line in hand are held.
ScriptSource source;
RunActions run;
std::string scriptPath;
std::vector<Step> lineSteps;  // the steps of the line in hand
std::size_t nextInLine = 0;
std::size_t typed = 0;  // characters of the current type step delivered
int waitRemaining = 0;
bool keyOutstanding = false;
bool mouseOutstanding = false;
int outstandingLine = 0;  // the script line of the key or mouse change not yet read
int pollsWithoutProgress = 0;

[[noreturn]] void NotAScript(const std::string& path, const std::string& reason, const ParseError& error) {
  if (error.lineNumber > 0)
    std::fprintf(stderr, "%s:%d: %s: %s\n", path.c_str(), error.lineNumber, error.reason.c_str(), error.line.c_str());
  else
    std::fprintf(stderr, "orvale: cannot read script %s: %s\n", path.c_str(), reason.c_str());
  std::exit(BadScriptExitStatus);
}

// Makes the next line with steps the line in hand; false at the end of the
// script. A bad line ends the run here (a script read twice has been
// checked whole before the run, so this meets only what changed since, or
// what came down a pipe).
bool TakeNextLine() {
  lineSteps.clear();
  nextInLine = 0;
  std::string_view line;
  int lineNumber = 0;
  std::string reason;
  ParseError error;
  while (lineSteps.empty()) {
    switch (source.NextLine(line, lineNumber, reason, error)) {
      case ScriptSource::Got::End: return false;
      case ScriptSource::Got::NotAScript: NotAScript(scriptPath, reason, error);
      case ScriptSource::Got::Line:
        if (!ParseLine(line, lineNumber, lineSteps, error)) NotAScript(scriptPath, reason, error);
        break;
    }
  }
  return true;
}

bool PreviousTakenUp() {
  if (keyOutstanding && keyboard::WaitingCount() > 0) return false;
  keyOutstanding = false;
  if (mouseOutstanding && mouse::ChangeUnread()) return false;
  mouseOutstanding = false;
  return true;
}

// The program keeps polling but never reads what the script gave it, say
// a mouse step while a box reads only the keyboard: say so and end the run
// instead of spinning for ever.
[[noreturn]] void Stalled() {
  const char* what = keyOutstanding ? "the key is never read from the keyboard" : "the mouse change is never read";
  std::fprintf(stderr, "%s:%d: script stalled: %s (%d polls without progress)\n", scriptPath.c_str(), outstandingLine,
               what, MaxPollsWithoutProgress);
  run.exit(StalledExitStatus);
  std::abort();  // the session's exit never returns
}

void PushKey(std::uint8_t character, std::uint8_t scan, int line) {
  keyboard::PushKey(character, scan);
  keyOutstanding = true;
  outstandingLine = line;
}

void ChangeMouse(int line) {
  mouseOutstanding = true;
  outstandingLine = line;
}

// Applies the next step; returns true when the one after may follow at
// once (a snapshot takes no input, a mouse step passes unseen without a
// mouse).
bool ApplyNext() {
  const Step& step = lineSteps[nextInLine];
  if (step.kind == StepKind::Type) {
    // One character at a time, each when the one before has been read.
    PushKey(static_cast<std::uint8_t>(step.text[typed]), 0, step.line);
    if (++typed == step.text.size()) {
      typed = 0;
      ++nextInLine;
    }
    return false;
  }
  ++nextInLine;
  const bool mouseStep =
      step.kind == StepKind::Move || step.kind == StepKind::Buttons || step.kind == StepKind::MoveAndButtons;
  // Without a mouse driver nobody reads mouse changes: they pass unseen.
  if (mouseStep && !mouse::Installed()) return true;
  switch (step.kind) {
    case StepKind::Key: PushKey(step.character, step.scan, step.line); return false;
    case StepKind::Move:
      mouse::HostMoved(step.x, step.y);
      ChangeMouse(step.line);
      return false;
    case StepKind::Buttons:
      mouse::HostButtons(step.buttons);
      ChangeMouse(step.line);
      return false;
    case StepKind::MoveAndButtons:
      mouse::HostMoved(step.x, step.y);
      mouse::HostButtons(step.buttons);
      ChangeMouse(step.line);
      return false;
    case StepKind::Wait:
      // The poll that meets the wait is the first of the N that see nothing.
      if (step.count == 0) return true;
      waitRemaining = step.count - 1;
      return false;
    case StepKind::Snap: run.writeSnapshot(step.path, step.page); return true;
    case StepKind::Type: break;
  }
  return false;
}

}  // namespace

void Load(const std::string& path, const RunActions& actions) {
  run = actions;
  std::string reason;
  ParseError error;
  scriptPath = path;
  if (!source.Open(path, reason)) NotAScript(path, reason, error);
  // A file that can be read again is checked whole first, so that a bad
  // line anywhere in it ends the run before it starts; then it is read
  // again as the run goes. A pipe is read once, as the run goes.
  if (source.CanReadAgain()) {
    std::vector<Step> steps;
    ParseError firstBadLine;
    std::string_view line;
    int lineNumber = 0;
    for (;;) {
      const ScriptSource::Got got = source.NextLine(line, lineNumber, reason, error);
      if (got == ScriptSource::Got::End) break;
      // A file that is not text, or holds a line too long to take, says so
      // before any bad line in it.
      if (got == ScriptSource::Got::NotAScript) NotAScript(path, reason, error);
      steps.clear();
      if (firstBadLine.lineNumber == 0) ParseLine(line, lineNumber, steps, firstBadLine);
    }
    if (firstBadLine.lineNumber > 0) NotAScript(path, reason, firstBadLine);
    if (!source.Rewind(reason)) NotAScript(path, reason, error);
  }
  lineSteps.clear();
  nextInLine = 0;
  typed = 0;
  waitRemaining = 0;
  keyOutstanding = false;
  mouseOutstanding = false;
  outstandingLine = 0;
  pollsWithoutProgress = 0;
}

void OnPoll() {
  if (waitRemaining > 0) {
    --waitRemaining;
    return;
  }
  if (!PreviousTakenUp()) {
    if (++pollsWithoutProgress > MaxPollsWithoutProgress) Stalled();
    return;
  }
  pollsWithoutProgress = 0;
  do {
    if (nextInLine >= lineSteps.size() && !TakeNextLine()) {
      // The script has run out and the program wants input again.
      run.exit(2);
    }
  } while (ApplyNext());
}

}  // namespace script
