#pragma once
// The scripted driver: input for a run without a window, read from a file
// of steps (platform/script_parse.h). Steps are applied lazily: the next
// one only when the program polls and the previous one has been taken up
// (a key read from the buffer, a mouse change returned by one mouse read).

#include <string>

#include "platform/host/script/script_parse.h"

namespace script {

// Polls in a row that may pass while a key or mouse change waits to be
// read before the run is given up as stalled. A legitimate script needs a
// handful; a program waiting for what the script does not give polls
// without end.
inline constexpr int MaxPollsWithoutProgress = 100000;
// Exit status of a run whose script stalled.
inline constexpr int StalledExitStatus = 3;
// Exit status of a script that cannot be read or has a bad line.
inline constexpr int BadScriptExitStatus = 64;

// How a run ends and how a page is written are the session's, above this
// driver: it hands them over when it loads the script.
struct RunActions {
  void (*exit)(int status) = nullptr;  // snapshot, exit action, end of the process; never returns
  bool (*writeSnapshot)(const std::string& path, int page) = nullptr;
};

// Loads the steps to be delivered. A script that cannot be read (missing,
// a directory, unreadable, not text) or has a bad or too long line ends the
// process with status 64 and a message.
void Load(const std::string& path, const RunActions& actions);
// Called by every poll in script mode.
void OnPoll();

}  // namespace script
