#include "help/help_search.h"

#include "platform/dos.h"
#include "platform/program_location.h"

namespace {

#ifdef ORVALE_DATA_DIR
constexpr std::string_view InstalledDataDirectory = ORVALE_DATA_DIR;
#else
constexpr std::string_view InstalledDataDirectory = {};
#endif

}  // namespace

std::string HostDirectoryToDos(std::string_view hostDirectory) {
  std::string name;
  if (!hostDirectory.empty() && hostDirectory[0] == '/') name = "C:";
  for (const char c : hostDirectory) name.push_back(c == '/' ? '\\' : c);
  return name;
}

std::string JoinDosName(std::string_view directory, std::string_view name) {
  std::string joined(directory);
  if (!joined.empty() && joined.back() != '\\' && joined.back() != ':') joined.push_back('\\');
  joined.append(name);
  return joined;
}

std::vector<std::string> HelpSearchDirectories(std::string_view currentDirectory, std::string_view pathVariable,
                                               std::string_view programDirectory,
                                               std::string_view dataDirectory) {
  std::vector<std::string> directories;
  directories.emplace_back(currentDirectory);
  while (!pathVariable.empty()) {
    const std::size_t colon = pathVariable.find(':');
    const std::string_view entry = pathVariable.substr(0, colon);
    // An empty entry or "." means the current directory, which comes first
    // anyway; other relative entries are relative to it, and a found name is
    // kept whole so it still opens after the user changed directories.
    if (!entry.empty() && entry != ".") {
      if (entry[0] == '/')
        directories.push_back(HostDirectoryToDos(entry));
      else
        directories.push_back(JoinDosName(currentDirectory, HostDirectoryToDos(entry)));
    }
    if (colon == std::string_view::npos) break;
    pathVariable.remove_prefix(colon + 1);
  }
  if (!programDirectory.empty()) directories.push_back(HostDirectoryToDos(programDirectory));
  if (!dataDirectory.empty()) directories.push_back(HostDirectoryToDos(dataDirectory));
  return directories;
}

std::string FindHelpFile() {
  const std::vector<std::string> directories =
      HelpSearchDirectories(dos::CurrentDosDirectory(), dos::GetEnvironment("PATH"),
                            program_location::ProgramDirectory(), InstalledDataDirectory);
  for (const std::string& directory : directories) {
    const std::string candidate = JoinDosName(directory, HelpFileBaseName);
    // A search for ordinary files, as the old file search made: a directory
    // that happens to carry the name does not count.
    dos::Search search;
    dos::FindEntry entry;
    if (search.First(candidate, 0, entry) == 0) return candidate;
  }
  return {};
}
