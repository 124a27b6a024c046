#include "platform/script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/session.h"

namespace script {

namespace {

struct NamedKey {
  std::string_view name;
  std::uint8_t character;
  std::uint8_t scan;
};

constexpr NamedKey NamedKeys[] = {
    {"Enter", 13, 0},       {"Esc", 27, 0},         {"Backspace", 8, 0},    {"Tab", 9, 0},
    {"Space", 32, 0},       {"F1", 0, 59},          {"F2", 0, 60},          {"F3", 0, 61},
    {"F4", 0, 62},          {"F5", 0, 63},          {"F6", 0, 64},          {"F7", 0, 65},
    {"F8", 0, 66},          {"F9", 0, 67},          {"F10", 0, 68},         {"Up", 0, 72},
    {"Down", 0, 80},        {"Left", 0, 75},        {"Right", 0, 77},       {"Home", 0, 71},
    {"End", 0, 79},         {"PgUp", 0, 73},        {"PgDn", 0, 81},        {"Center", 0, 76},
    {"Ctrl-Left", 0, 115},  {"Ctrl-Right", 0, 116}, {"Ctrl-Home", 0, 119},  {"Ctrl-End", 0, 117},
    {"Ctrl-PgUp", 0, 132},  {"Ctrl-PgDn", 0, 118},
};

// Scan codes of the letter keys A..Z, which Alt combinations report.
constexpr std::uint8_t LetterScanCodes[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                              49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

bool ParseNumber(std::string_view text, int& value) {
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  auto [end, error] = std::from_chars(first, last, value);
  return error == std::errc() && end == last;
}

std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

std::optional<int> ButtonsByName(std::string_view name) {
  if (name == "left") return 1;
  if (name == "right") return 2;
  if (name == "middle") return 4;
  if (name == "both") return 3;
  return std::nullopt;
}

Step KeyStep(KeyCode key) {
  Step step;
  step.kind = StepKind::Key;
  step.character = key.character;
  step.scan = key.scan;
  return step;
}

bool ParseLine(std::string_view line, std::vector<Step>& steps) {
  const std::vector<std::string_view> words = SplitWords(line);
  const std::string_view verb = words[0];
  if (verb == "type") {
    // Every character after the one space that follows the verb.
    if (line.size() <= 5) return false;
    Step step;
    step.kind = StepKind::Type;
    step.text = std::string(line.substr(5));
    steps.push_back(std::move(step));
    return true;
  }
  if (verb == "key") {
    if (words.size() == 2) {
      std::optional<KeyCode> key = KeyByName(words[1]);
      if (!key) return false;
      steps.push_back(KeyStep(*key));
      return true;
    }
    if (words.size() == 3) {
      int value = 0;
      if (!ParseNumber(words[2], value) || value < 0 || value > 255) return false;
      if (words[1] == "code" && value != 0) {
        steps.push_back(KeyStep({static_cast<std::uint8_t>(value), 0}));
        return true;
      }
      if (words[1] == "ext") {
        steps.push_back(KeyStep({0, static_cast<std::uint8_t>(value)}));
        return true;
      }
    }
    return false;
  }
  if (verb == "move" || verb == "click") {
    if (words.size() < 3 || words.size() > (verb == "click" ? 4u : 3u)) return false;
    Step step;
    if (!ParseNumber(words[1], step.x) || !ParseNumber(words[2], step.y)) return false;
    if (verb == "move") {
      step.kind = StepKind::Move;
      steps.push_back(step);
      return true;
    }
    std::optional<int> buttons = words.size() == 4 ? ButtonsByName(words[3]) : std::optional<int>(1);
    if (!buttons) return false;
    step.kind = StepKind::MoveAndButtons;
    step.buttons = *buttons;
    steps.push_back(step);
    Step release;
    release.kind = StepKind::Buttons;
    release.buttons = 0;
    steps.push_back(release);
    return true;
  }
  if (verb == "press") {
    if (words.size() != 2) return false;
    std::optional<int> buttons = ButtonsByName(words[1]);
    if (!buttons) return false;
    Step step;
    step.kind = StepKind::Buttons;
    step.buttons = *buttons;
    steps.push_back(step);
    return true;
  }
  if (verb == "release") {
    if (words.size() != 1) return false;
    Step step;
    step.kind = StepKind::Buttons;
    step.buttons = 0;
    steps.push_back(step);
    return true;
  }
  if (verb == "wait") {
    Step step;
    step.kind = StepKind::Wait;
    if (words.size() != 2 || !ParseNumber(words[1], step.count) || step.count < 0) return false;
    steps.push_back(step);
    return true;
  }
  if (verb == "snap") {
    if (words.size() < 2 || words.size() > 3) return false;
    Step step;
    step.kind = StepKind::Snap;
    step.path = std::string(words[1]);
    if (words.size() == 3 && (!ParseNumber(words[2], step.page) || step.page < 0 || step.page > 1))
      return false;
    steps.push_back(step);
    return true;
  }
  return false;
}

// Delivery state.
std::vector<Step> pending;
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
  const char* what = keyOutstanding ? "the key is never read from the keyboard"
                                    : "the mouse change is never read";
  std::fprintf(stderr, "%s:%d: script stalled: %s (%d polls without progress)\n", scriptPath.c_str(),
               outstandingLine, what, MaxPollsWithoutProgress);
  session::Exit(StalledExitStatus);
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
    case StepKind::Key:
      PushKey(step.character, step.scan, step.line);
      return false;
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
    case StepKind::Snap:
      session::WriteSnapshot(step.path, step.page);
      return true;
    case StepKind::Type:
      break;
  }
  return false;
}

// What an error message shows of a line that is too long.
constexpr std::size_t ShownPrefix = 60;

std::string TooLongReason() { return "line longer than " + std::to_string(MaxLineLength) + " bytes"; }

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
        error.lineNumber = lineNumber;
        error.line = text.substr(i + 1 - lineLength, ShownPrefix) + "...";
        error.reason = TooLongReason();
        return false;
      }
    }
  }
}

}  // namespace

std::optional<KeyCode> KeyByName(std::string_view name) {
  if (name.size() == 1 && name[0] > 32 && name[0] < 127)
    return KeyCode{static_cast<std::uint8_t>(name[0]), 0};
  for (const NamedKey& key : NamedKeys)
    if (key.name == name) return KeyCode{key.character, key.scan};
  if (name.size() == 5 && name.substr(0, 4) == "Alt-" && std::isupper(static_cast<unsigned char>(name[4])))
    return KeyCode{0, LetterScanCodes[name[4] - 'A']};
  return std::nullopt;
}

bool Parse(std::string_view text, std::vector<Step>& steps, ParseError& error) {
  int lineNumber = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    ++lineNumber;
    start = end + 1;
    if (line.size() > MaxLineLength) {
      error.lineNumber = lineNumber;
      error.line = std::string(line.substr(0, ShownPrefix)) + "...";
      error.reason = TooLongReason();
      return false;
    }
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos || line[first] == '#') continue;
    line.remove_prefix(first);
    const std::size_t before = steps.size();
    if (!ParseLine(line, steps)) {
      error.lineNumber = lineNumber;
      error.line = std::string(line.substr(0, ShownPrefix)) + (line.size() > ShownPrefix ? "..." : "");
      error.reason = "unknown script line";
      return false;
    }
    for (std::size_t i = before; i < steps.size(); ++i) steps[i].line = lineNumber;
  }
  return true;
}

void Load(const std::string& path) {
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
      session::Exit(2);
    }
  } while (ApplyNext());
}

}  // namespace script
