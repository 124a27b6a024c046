// Directory listing over the DOS services.

#include "ui/directory.h"

#include <algorithm>

#include "platform/base/ascii.h"

int ReadDirectory(const dos::Folder& folder, std::string_view pattern, std::uint8_t attributeMask,
                  std::vector<std::string>& list) {
  // DOS searches with the mask; the list keeps only entries that share a bit
  // with it (the directory bit keeps only directories), the first 400 the
  // search gives. A pattern that matches nothing and a directory that could
  // not be read both give an empty list.
  list = dos::ListFolder(folder, pattern, attributeMask, attributeMask, MaxListEntries);
  // By character codes, so a name sorts before every longer name it begins.
  std::sort(list.begin(), list.end());
  return static_cast<int>(list.size());
}

std::string NormalizeName(std::string_view name) { return UpperAscii(name); }
