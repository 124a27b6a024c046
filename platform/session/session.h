#pragma once
// How a run of the program is set up: the port's own options, the choice
// between a real window and a script (installed as the machine's host, see
// platform/base/host_link.h), and the exit action.

#include <cstdint>
#include <string>
#include <vector>

namespace session {

struct Options {
  std::string scriptPath;              // --script FILE: no window, input from FILE
  std::string snapshotPath;            // --snapshot FILE.png: visual page at exit
  std::string soundLogPath;            // --sound-log FILE
  std::string titleLogPath;            // --title-log FILE: every window title, a line each
  bool noMouse = false;                // --no-mouse
  bool noAspect = false;               // --no-aspect: square pixels in the window
  bool integerScale = false;           // --integer-scale: whole window pixels per screen pixel
  bool showHelp = false;               // --help
  bool showVersion = false;            // --version
  std::vector<std::string> arguments;  // what remains for the program itself
  // The window's icon, set by the program: rows of 0xAARRGGBB pixels.
  std::vector<std::uint32_t> windowIcon;
  int windowIconSide = 0;
  std::string error;  // set when an option is unknown or lacks its value
};

// Called first thing: connects the standard streams to where the user can
// read them (a Windows program with a window writes its messages to the
// console it was started from).
void ConnectConsole();

// Splits the port's options from the program's own arguments. Every word
// starting with "-" is an option ("-h" and "-?" ask for the usage, like
// "--help"); one that is not known is an error, not a file name. "--" ends
// the options.
Options ParseOptions(int argc, char** argv);

// A file name given relative to the folder the run started in (Begin), made
// whole, so that it still means that file once the program has changed
// folders: the snapshots, the logs.
std::string FromStartFolder(const std::string& path);

// Makes the options current: opens the script (exit 64 on a bad line), the
// sound log, and tells the mouse driver whether it exists.
void Begin(const Options& options);
const Options& Current();
bool ScriptMode();

// The exit action runs once on every exit after it was set.
void SetExitAction(void (*action)());
// Writes the snapshot (if asked for), runs the exit action, ends the process.
[[noreturn]] void Exit(int code);

// What the program says of the work in hand, passed on to the window or
// page (display.h): whether the tile has changes not yet saved, and whether
// a typed prompt waits. Prompts may open inside one another; the host hears
// when the first begins and the last ends.
void ShowUnsavedChanges(bool unsaved);
void BeginTypedPrompt();
void EndTypedPrompt();

// The window's title (code page 437 text, like every name of the program);
// also written to the title log. Setting the same title again does nothing.
void SetWindowTitle(const std::string& title);
const std::string& WindowTitle();

// Writes the visual page (or the given page) as an indexed PNG. Returns false
// and says why on stderr when the file cannot be written.
bool WriteSnapshot(const std::string& path, int page = -1);

}  // namespace session
