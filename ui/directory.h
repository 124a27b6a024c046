#pragma once
// Directory listing and the current drive and directory, for the file
// selection dialog.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int MaxListEntries = 400;

// Fills `list` with the sorted names matching pattern and attribute mask;
// returns their number (0..400).
int ReadDirectory(std::string_view pattern, std::uint8_t attributeMask, std::vector<std::string>& list);
int GetCurrentDrive();
std::string GetCurrentDirectory(int drive);
int SelectDrive(int drive);
// A path DOS refuses leaves the current directory as it was; the result
// says whether the change was made (the listing reports nothing either way).
bool ChangeDirectory(std::string_view path);
std::string NormalizeName(std::string_view name);
