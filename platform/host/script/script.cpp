#include "platform/host/script/script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "platform/input/keyboard.h"
#include "platform/input/mouse.h"

namespace script {

namespace {

// Delivery state.
std::vector<Step> pending;
RunActions run;
std::string scriptPath;
std::size_t nextStep = 0;
std::size_t typed = 0;  // characters of the current type step delivered
int waitRemaining = 0;
bool keyOutstanding = false;
bool mouseOutstanding = false;
int outstandingLine = 0;  // the script line of the key or mouse change not yet read
int pollsWithoutProgress = 0;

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
  const Step& step = pending[nextStep];
  if (step.kind == StepKind::Type) {
    // One character at a time, each when the one before has been read.
    PushKey(static_cast<std::uint8_t>(step.text[typed]), 0, step.line);
    if (++typed == step.text.size()) {
      typed = 0;
      ++nextStep;
    }
    return false;
  }
  ++nextStep;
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

// Reads the whole script, refusing what is not a text file of lines: a
// directory, a file that cannot be read, one with NUL bytes, or a line
// over MaxLineLength (found while reading, so an endless source such as
// /dev/zero ends at once). False with a reason, or with error set for a
// line that is too long.
bool ReadScript(const std::string& path, std::string& text, std::string& reason, ParseError& error) {
  int fd;
  do fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    reason = std::strerror(errno);
    return false;
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    reason = "it is a directory";
    return false;
  }
  char block[16384];
  std::size_t lineLength = 0;
  int lineNumber = 1;
  for (;;) {
    const ssize_t n = ::read(fd, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      reason = std::strerror(errno);
      return false;
    }
    if (n == 0) return true;
    const std::string_view got(block, static_cast<std::size_t>(n));
    if (got.find('\0') != std::string_view::npos) {
      reason = "it is not a text file";
      return false;
    }
    const std::size_t from = text.size();
    text.append(got);
    for (std::size_t i = from; i < text.size(); ++i) {
      if (text[i] == '\n') {
        lineLength = 0;
        ++lineNumber;
      } else if (++lineLength > MaxLineLength) {
        error = LineTooLong(lineNumber, std::string_view(text).substr(i + 1 - lineLength));
        return false;
      }
    }
  }
}

}  // namespace

void Load(const std::string& path, const RunActions& actions) {
  run = actions;
  std::string text;
  std::string reason;
  ParseError error;
  pending.clear();
  if (!ReadScript(path, text, reason, error)) {
    if (error.lineNumber > 0)
      std::fprintf(stderr, "%s:%d: %s: %s\n", path.c_str(), error.lineNumber, error.reason.c_str(), error.line.c_str());
    else
      std::fprintf(stderr, "orvale: cannot read script %s: %s\n", path.c_str(), reason.c_str());
    std::exit(BadScriptExitStatus);
  }
  if (!Parse(text, pending, error)) {
    std::fprintf(stderr, "%s:%d: %s: %s\n", path.c_str(), error.lineNumber, error.reason.c_str(), error.line.c_str());
    std::exit(BadScriptExitStatus);
  }
  scriptPath = path;
  nextStep = 0;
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
    if (nextStep >= pending.size()) {
      // The script has run out and the program wants input again.
      run.exit(2);
    }
  } while (ApplyNext());
}

}  // namespace script
