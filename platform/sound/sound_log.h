#pragma once
// The --sound-log file: one line per speaker event, "tone HZ MS" or "click".

#include <string>

namespace soundlog {

// Returns false, with `reason`, when the file cannot be created. A link
// another user planted in a shared folder is not followed.
bool Open(const std::string& path, std::string& reason);
void Tone(int hertz, long milliseconds);
void Click();
void Close();

}  // namespace soundlog
