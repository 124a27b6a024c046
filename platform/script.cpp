#include "platform/script.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/key_codes.h"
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
    {"Enter", KeyEnter, 0},           {"Esc", KeyEsc, 0},
    {"Backspace", KeyBackspace, 0},   {"Tab", KeyTab, 0},
    {"Space", KeySpace, 0},           {"F1", 0, ScanF1},
    {"F2", 0, ScanF2},                {"F3", 0, ScanF3},
    {"F4", 0, ScanF4},                {"F5", 0, ScanF5},
    {"F6", 0, ScanF6},                {"F7", 0, ScanF7},
    {"F8", 0, ScanF8},                {"F9", 0, ScanF9},
    {"F10", 0, ScanF10},              {"Up", 0, ScanUp},
    {"Down", 0, ScanDown},            {"Left", 0, ScanLeft},
    {"Right", 0, ScanRight},          {"Home", 0, ScanHome},
    {"End", 0, ScanEnd},              {"PgUp", 0, ScanPgUp},
    {"PgDn", 0, ScanPgDn},            {"Center", 0, ScanCentre},
    {"Ctrl-Left", 0, ScanCtrlLeft},   {"Ctrl-Right", 0, ScanCtrlRight},
    {"Ctrl-Home", 0, ScanCtrlHome},   {"Ctrl-End", 0, ScanCtrlEnd},
    {"Ctrl-PgUp", 0, ScanCtrlPgUp},   {"Ctrl-PgDn", 0, ScanCtrlPgDn},
};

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
    for (char c : line.substr(5)) steps.push_back(KeyStep({static_cast<std::uint8_t>(c), 0}));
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
std::size_t nextStep = 0;
int waitRemaining = 0;
bool keyOutstanding = false;
bool mouseOutstanding = false;

bool PreviousTakenUp() {
  if (keyOutstanding && keyboard::WaitingCount() > 0) return false;
  keyOutstanding = false;
  if (mouseOutstanding && mouse::ChangeUnread()) return false;
  mouseOutstanding = false;
  return true;
}

// Applies one step; returns true when the next may follow at once (a
// snapshot takes no input).
bool Apply(const Step& step) {
  const bool mouseStep =
      step.kind == StepKind::Move || step.kind == StepKind::Buttons || step.kind == StepKind::MoveAndButtons;
  // Without a mouse driver nobody reads mouse changes: they pass unseen.
  if (mouseStep && !mouse::Installed()) return true;
  switch (step.kind) {
    case StepKind::Key:
      keyboard::PushKey(step.character, step.scan);
      keyOutstanding = true;
      return false;
    case StepKind::Move:
      mouse::HostMoved(step.x, step.y);
      mouseOutstanding = true;
      return false;
    case StepKind::Buttons:
      mouse::HostButtons(step.buttons);
      mouseOutstanding = true;
      return false;
    case StepKind::MoveAndButtons:
      mouse::HostMoved(step.x, step.y);
      mouse::HostButtons(step.buttons);
      mouseOutstanding = true;
      return false;
    case StepKind::Wait:
      // The poll that meets the wait is the first of the N that see nothing.
      if (step.count == 0) return true;
      waitRemaining = step.count - 1;
      return false;
    case StepKind::Snap:
      session::WriteSnapshot(step.path, step.page);
      return true;
  }
  return false;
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
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++lineNumber;
    start = end + 1;
    std::size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos || line[first] == '#') continue;
    line.remove_prefix(first);
    if (!ParseLine(line, steps)) {
      error.lineNumber = lineNumber;
      error.line = std::string(line);
      return false;
    }
  }
  return true;
}

void Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "orvale: cannot read script %s\n", path.c_str());
    std::exit(64);
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ParseError error;
  pending.clear();
  if (!Parse(text, pending, error)) {
    std::fprintf(stderr, "%s:%d: unknown script line: %s\n", path.c_str(), error.lineNumber,
                 error.line.c_str());
    std::exit(64);
  }
  nextStep = 0;
  waitRemaining = 0;
  keyOutstanding = false;
  mouseOutstanding = false;
}

void OnPoll() {
  if (waitRemaining > 0) {
    --waitRemaining;
    return;
  }
  while (PreviousTakenUp()) {
    if (nextStep >= pending.size()) {
      // The script has run out and the program wants input again.
      session::Exit(2);
    }
    if (!Apply(pending[nextStep++])) return;
  }
}

}  // namespace script
