#pragma once
// The box a command asks for one short line of text in: a window from
// (120, 42) to (right, 112), two magenta lines saying what to enter and
// how long it may be ("Maximum N characters:"), and the answer typed in
// blue under them. The Text tool asks for its word this way, and "Add Name
// To File" for the author line.

#include <string>
#include <string_view>

struct PromptBox {
  int right;                 // the window's right edge
  std::string_view request;  // the first line, "Enter ... ."
  int maxLength;             // the most characters the answer may have
};

// Where a command writes further lines into the box: their left edge, the
// baseline of the answer (which a note may point at), and the baselines of
// the two lines under it.
inline constexpr int PromptTextLeft = 130;
inline constexpr int PromptAnswerBaseline = 82;
inline constexpr int PromptNoteBaseline = 92;
inline constexpr int PromptLastBaseline = 107;

// Opens the window (in commandSlot) and writes the two lines; the pointer
// must not be drawn where the window goes.
void OpenPromptBox(const PromptBox& box);
// The line editor under the two lines: the answer typed, or EscapeResult
// (ui/line_editor.h) for Esc.
std::string ReadPromptAnswer(const PromptBox& box);
// Puts back what the window covered.
void ClosePromptBox(const PromptBox& box);
