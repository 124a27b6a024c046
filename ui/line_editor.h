#pragma once
// The two small line editors that read a short text inside a window, at
// the graphics cursor, in the current drawing colour.

#include <string>

#include "platform/input/key_codes.h"

// What Esc returns: the one-character text 27.
inline const std::string EscapeResult(1, static_cast<char>(KeyEsc));
inline bool IsEscapeResult(const std::string& text) { return !text.empty() && text[0] == EscapeResult[0]; }

// While one lives, a typed prompt waits: a page on a touch screen shows
// its on-screen keyboard meanwhile.
struct TypedPrompt {
  TypedPrompt();
  ~TypedPrompt();
  TypedPrompt(const TypedPrompt&) = delete;
  TypedPrompt& operator=(const TypedPrompt&) = delete;
};

void EditLine(std::string& text, int maxLength);
void EditLineWithDefault(const std::string& defaultText, std::string& text, int maxLength);
