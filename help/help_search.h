#pragma once
// Finding orvale.hlp when it does not open under the name the viewer last
// used: in the current directory, then in each directory of PATH, then
// beside the running program, then in the data directory of an install
// around it (<prefix>/share/orvale for <prefix>/bin/orvale). The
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
// The data directory of an install whose program lives in
// `programDirectory`: "/opt/x/bin" gives "/opt/x/share/orvale"; "" for "".
std::string InstalledDataDirectory(std::string_view programDirectory);
// The same over the real PATH, program directory and data directory.
std::string FindHelpFile();
