// Directory listing and the current drive and directory, over the DOS
// services.

#include "ui/directory.h"

#include <algorithm>

#include "platform/dos.h"

int ReadDirectory(std::string_view pattern, std::uint8_t attributeMask, std::vector<std::string>& list) {
  list.clear();
  dos::Search search;
  dos::FindEntry entry;
  // A pattern that matches nothing and a directory that cannot be read
  // both end the search at once and give an empty list.
  for (int result = search.First(pattern, attributeMask, entry); result == 0; result = search.Next(entry)) {
    // With a mask, DOS also returns plain files; keep only entries that
    // share a bit with it (the directory bit keeps only directories).
    if (attributeMask == 0 || (entry.attributes & attributeMask) != 0) list.push_back(entry.name.substr(0, 12));
    if (static_cast<int>(list.size()) == MaxListEntries) break;
  }
  // By character codes, so a name sorts before every longer name it begins.
  std::sort(list.begin(), list.end());
  return static_cast<int>(list.size());
}

int GetCurrentDrive() { return dos::GetCurrentDrive(); }

std::string GetCurrentDirectory(int drive) { return dos::GetCurrentDirectory(drive); }

int SelectDrive(int drive) { return dos::SelectDrive(drive); }

bool ChangeDirectory(std::string_view path) { return dos::ChangeDirectory(path) == 0; }

std::string NormalizeName(std::string_view name) {
  std::string upper(name);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}
