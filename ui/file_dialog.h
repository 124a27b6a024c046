#pragma once
// The file selection dialog: prompt, path, scrolling list of directories and
// matching files, a name field, OK / Close / Cancel, and a drive list.

#include <string>

// The cancel result: a text of length 255.
inline const std::string Cancelled(255, ' ');
inline bool IsCancelled(const std::string& name) { return name.size() == 255; }

// Returns an upper-case name relative to the current directory at return,
// or Cancelled.
std::string FileDialog(const std::string& wildcard, const std::string& defaultName, const std::string& prompt);
std::string SelectFile(const std::string& wildcard, const std::string& prompt);
