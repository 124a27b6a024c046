#include "help/help_search.h"

#include "platform/dos/dos.h"
#include "platform/dos/program_location.h"

std::string JoinDosName(std::string_view directory, std::string_view name) {
  std::string joined(directory);
  if (!joined.empty() && joined.back() != '\\' && joined.back() != ':') joined.push_back('\\');
  joined.append(name);
  return joined;
}

std::string SearchHelpFile(std::string_view pathList, std::string_view programDirectory,
                           std::string_view dataDirectory) {
  std::string found = dos::SearchPath(HelpFileBaseName, pathList);
  // Found in the current directory: keep the whole name, so it still opens
  // after a file dialog has taken the user elsewhere.
  if (found == HelpFileBaseName) return JoinDosName(dos::CurrentDosDirectory(), found);
  if (!found.empty()) return found;
  for (const std::string_view host : {programDirectory, dataDirectory}) {
    // Named the DOS way, so the name leads back to this very directory.
    const std::string directory = dos::DosNameOfHostDirectory(host);
    if (directory.empty()) continue;
    found = dos::SearchPath(JoinDosName(directory, HelpFileBaseName), {});
    if (!found.empty()) return found;
  }
  return {};
}

std::string InstalledDataDirectory(std::string_view programDirectory) {
  if (programDirectory.empty()) return {};
  std::string data(programDirectory);
  // <prefix>/bin/orvale keeps its data in <prefix>/share/orvale, whatever
  // the prefix: a build-time path would break every relocated install.
  const std::size_t slash = data.rfind('/');
  data.erase(slash == std::string::npos ? 0 : slash);
  return data + "/share/orvale";
}

std::string FindHelpFile() {
  const std::string programDirectory = program_location::ProgramDirectory();
  return SearchHelpFile(dos::GetEnvironment("PATH"), programDirectory, InstalledDataDirectory(programDirectory));
}
