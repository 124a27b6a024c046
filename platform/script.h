#pragma once
// The scripted driver: input for a run without a window, read from a file
// of steps (key, type, move, press, release, click, wait, snap). Steps are
// applied lazily: the next one only when the program polls and the previous
// one has been taken up (a key read from the buffer, a mouse change
// returned by one mouse read).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace script {

enum class StepKind { Key, Move, Buttons, MoveAndButtons, Wait, Snap };

struct Step {
  StepKind kind = StepKind::Key;
  std::uint8_t character = 0;  // Key: 0 means extended with `scan`
  std::uint8_t scan = 0;
  int x = 0;                   // Move
  int y = 0;
  int buttons = 0;             // Buttons
  int count = 0;               // Wait
  std::string path;            // Snap
  int page = -1;               // Snap: -1 the visual page
};

// A key by its script name ("a", "#", "Enter", "F1", "Alt-Q", "Ctrl-Home",
// "code 65", "ext 59"); nullopt when the name is unknown.
struct KeyCode {
  std::uint8_t character;
  std::uint8_t scan;
};
std::optional<KeyCode> KeyByName(std::string_view name);

struct ParseError {
  int lineNumber = 0;
  std::string line;
};

// Turns script text into steps; on a bad line returns false and fills error.
bool Parse(std::string_view text, std::vector<Step>& steps, ParseError& error);

// Loads the steps to be delivered; ends the process with status 64 on a bad line.
void Load(const std::string& path);
// Called by every poll in script mode.
void OnPoll();

}  // namespace script
