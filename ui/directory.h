#pragma once
// Directory listing for the file selection dialog, and the form of the name
// the dialog returns. The current drive and directory are the DOS services'
// own (platform/dos.h).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos.h"

inline constexpr int MaxListEntries = 400;

// Fills `list` with the names in `folder` (read once by dos::ReadFolder)
// matching the pattern and the attribute mask, sorted; returns their number
// (0..400).
int ReadDirectory(const dos::Folder& folder, std::string_view pattern, std::uint8_t attributeMask,
                  std::vector<std::string>& list);
std::string NormalizeName(std::string_view name);
