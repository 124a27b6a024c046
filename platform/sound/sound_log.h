#pragma once
// The --sound-log file: one line per speaker event, "tone HZ MS" or "click".

#include <string>

namespace soundlog {

// Returns false when the file cannot be created.
bool Open(const std::string& path);
void Tone(int hertz, long milliseconds);
void Click();
void Close();

}  // namespace soundlog
