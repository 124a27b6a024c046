#pragma once
// The scripted driver: input for a run without a window, read from a file
// of steps (key, type, move, press, release, click, wait, snap). Steps are
// applied lazily: the next one only when the program polls and the previous
// one has been taken up (a key read from the buffer, a mouse change
// returned by one mouse read).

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
  std::string text;            // Type: the characters, one plain key each
  int x = 0;                   // Move
  int y = 0;
  int buttons = 0;             // Buttons
  int count = 0;               // Wait
  std::string path;            // Snap
  int page = -1;               // Snap: -1 the visual page
};

// The longest script line taken, in bytes; a longer one is an error.
inline constexpr std::size_t MaxLineLength = 64 * 1024;
// Polls in a row that may pass while a key or mouse change waits to be
// read before the run is given up as stalled. A legitimate script needs a
// handful; a program waiting for what the script does not give polls
// without end.
inline constexpr int MaxPollsWithoutProgress = 100000;
// Exit status of a run whose script stalled.
inline constexpr int StalledExitStatus = 3;
// Exit status of a script that cannot be read or has a bad line.
inline constexpr int BadScriptExitStatus = 64;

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

// Turns script text into steps; on a bad line returns false and fills error.
bool Parse(std::string_view text, std::vector<Step>& steps, ParseError& error);

// Loads the steps to be delivered. A script that cannot be read (missing,
// a directory, unreadable, not text) or has a bad or too long line ends the
// process with status 64 and a message.
void Load(const std::string& path);
// Called by every poll in script mode.
void OnPoll();

}  // namespace script
