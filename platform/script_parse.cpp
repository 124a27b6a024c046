#include "platform/script_parse.h"

#include <cctype>
#include <charconv>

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
      error = LineTooLong(lineNumber, line);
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

}  // namespace script
