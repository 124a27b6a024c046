#include "platform/host/script/script_parse.h"

#include <cctype>
#include <charconv>

#include "platform/input/key_codes.h"

namespace script {

namespace {

struct NamedKey {
  std::string_view name;
  std::uint8_t character;
  std::uint8_t scan;
};

// clang-format off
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
// clang-format on

bool ParseNumber(std::string_view text, int& value) {
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  auto [end, error] = std::from_chars(first, last, value);
  return error == std::errc() && end == last;
}

// The words of a line, without allocating: a script is parsed line by line
// as it runs, however long it is. No line form has more than four words;
// the count of a longer line says one more, which no form takes.
struct Words {
  static constexpr std::size_t Most = 4;
  std::string_view word[Most + 1];
  std::size_t count = 0;
  std::size_t size() const { return count; }
  std::string_view operator[](std::size_t i) const { return word[i]; }
};

Words SplitWords(std::string_view line) {
  Words words;
  std::size_t i = 0;
  while (i < line.size() && words.count <= Words::Most) {
    while (i < line.size() && line[i] == ' ') ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ') ++i;
    if (i > start) words.word[words.count++] = line.substr(start, i - start);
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

bool ParseSteps(std::string_view line, std::vector<Step>& steps) {
  const Words words = SplitWords(line);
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
    if (words.size() == 3 && (!ParseNumber(words[2], step.page) || step.page < 0 || step.page > 1)) return false;
    steps.push_back(step);
    return true;
  }
  return false;
}

// What an error message shows of a line that is too long.
constexpr std::size_t ShownPrefix = 60;

}  // namespace

ParseError LineTooLong(int lineNumber, std::string_view line) {
  ParseError error;
  error.lineNumber = lineNumber;
  error.line = std::string(line.substr(0, ShownPrefix)) + "...";
  error.reason = "line longer than " + std::to_string(MaxLineLength) + " bytes";
  return error;
}

std::optional<KeyCode> KeyByName(std::string_view name) {
  if (name.size() == 1 && name[0] > 32 && name[0] < 127) return KeyCode{static_cast<std::uint8_t>(name[0]), 0};
  for (const NamedKey& key : NamedKeys)
    if (key.name == name) return KeyCode{key.character, key.scan};
  if (name.size() == 5 && name.substr(0, 4) == "Alt-" && std::isupper(static_cast<unsigned char>(name[4])))
    return KeyCode{0, LetterScanCodes[name[4] - 'A']};
  return std::nullopt;
}

bool ParseLine(std::string_view line, int lineNumber, std::vector<Step>& steps, ParseError& error) {
  if (line.size() > MaxLineLength) {
    error = LineTooLong(lineNumber, line);
    return false;
  }
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos || line[first] == '#') return true;
  line.remove_prefix(first);
  const std::size_t before = steps.size();
  if (!ParseSteps(line, steps)) {
    steps.resize(before);
    error.lineNumber = lineNumber;
    error.line = std::string(line.substr(0, ShownPrefix)) + (line.size() > ShownPrefix ? "..." : "");
    error.reason = "unknown script line";
    return false;
  }
  for (std::size_t i = before; i < steps.size(); ++i) steps[i].line = lineNumber;
  return true;
}

bool Parse(std::string_view text, std::vector<Step>& steps, ParseError& error) {
  int lineNumber = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    if (!ParseLine(text.substr(start, end - start), ++lineNumber, steps, error)) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace script
