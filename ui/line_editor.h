#pragma once
// The two small line editors that read a short text inside a window, at
// the graphics cursor, in the current drawing colour.

#include <string>

// What Esc returns: the one-character text 27.
inline const std::string EscapeResult(1, '\x1b');
inline bool IsEscapeResult(const std::string& text) { return !text.empty() && text[0] == '\x1b'; }

void EditLine(std::string& text, int maxLength);
void EditLineWithDefault(const std::string& defaultText, std::string& text, int maxLength);
