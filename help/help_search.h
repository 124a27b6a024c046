#pragma once
// Finding orvale.hlp when it does not open under the name the viewer last
// used: in the current directory, then in each directory of PATH, then
// beside the running program, then in the installed data directory. The
// last two are ours: a program on a modern machine is seldom started from
// its own folder, and an installed one keeps its data elsewhere.

#include <string>
#include <string_view>

inline constexpr std::string_view HelpFileBaseName = "orvale.hlp";

// "dir" + "\" + name, without doubling a separator; just the name for "".
std::string JoinDosName(std::string_view directory, std::string_view name);

// Searches the current directory and then the directories of `pathList`
// (DOS names separated by ";", as the environment gives PATH), then the host
// directories `programDirectory` and `dataDirectory` (either may be empty).
// Returns the full DOS name of the first orvale.hlp found, or "".
std::string SearchHelpFile(std::string_view pathList, std::string_view programDirectory,
                           std::string_view dataDirectory);
// The same over the real PATH, program directory and data directory.
std::string FindHelpFile();
