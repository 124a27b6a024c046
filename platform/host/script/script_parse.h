#pragma once
// The script language of scripted runs: one step a line (key, type, move,
// press, release, click, wait, snap), blank lines and "#" comments
// skipped. Text in, steps out; nothing here touches the program.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace script {

enum class StepKind { Key, Type, Move, Buttons, MoveAndButtons, Wait, Snap };

struct Step {
  StepKind kind = StepKind::Key;
  int line = 0;                // the script line it came from
  std::uint8_t character = 0;  // Key: 0 means extended with `scan`
  std::uint8_t scan = 0;
  std::string text;  // Type: the characters, one plain key each
  int x = 0;         // Move
  int y = 0;
  int buttons = 0;   // Buttons
  int count = 0;     // Wait
  std::string path;  // Snap
  int page = -1;     // Snap: -1 the visual page
};

// The longest script line taken, in bytes; a longer one is an error.
inline constexpr std::size_t MaxLineLength = 64 * 1024;
// A key by its script name ("a", "#", "Enter", "F1", "Alt-Q", "Ctrl-Home",
// "code 65", "ext 59"); nullopt when the name is unknown.
struct KeyCode {
  std::uint8_t character;
  std::uint8_t scan;
};
std::optional<KeyCode> KeyByName(std::string_view name);

struct ParseError {
  int lineNumber = 0;
  std::string line;    // the line, or its start when it is too long
  std::string reason;  // "unknown script line", "line longer than 65536 bytes"
};

// The error for a line over MaxLineLength, showing only its start.
ParseError LineTooLong(int lineNumber, std::string_view line);

// Turns one line of a script (without its line feed), number `lineNumber`,
// into steps appended to `steps` (none for a blank line or a comment); on a
// bad or too long line returns false, adds nothing and fills error.
bool ParseLine(std::string_view line, int lineNumber, std::vector<Step>& steps, ParseError& error);

// Turns script text into steps; on a bad line returns false and fills error.
bool Parse(std::string_view text, std::vector<Step>& steps, ParseError& error);

}  // namespace script
