#pragma once
// Finding orvale.hlp when it is not under the name the viewer last used:
// in the current directory, then in each directory of PATH, then beside the
// running program, then in the installed data directory. The last two are
// ours: a program on a modern machine is seldom started from its own folder.

#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view HelpFileBaseName = "orvale.hlp";

// A host directory ("/usr/share/orvale", or relative "bin") as a DOS name:
// absolute host paths are on drive C:, whose root is the host's root.
std::string HostDirectoryToDos(std::string_view hostDirectory);
// "dir" + "\" + name, without doubling a separator; just the name for "".
std::string JoinDosName(std::string_view directory, std::string_view name);
// The directories to search, in order, as DOS names. `currentDirectory` is
// already a DOS name; `pathVariable` is the host's PATH (":" separated); the
// other two are host directories (either may be empty).
std::vector<std::string> HelpSearchDirectories(std::string_view currentDirectory, std::string_view pathVariable,
                                               std::string_view programDirectory,
                                               std::string_view dataDirectory);
// The full name of the first orvale.hlp found in those places, or "".
std::string FindHelpFile();
