// The box a command asks for one short line of text in.

#include "ui/prompt_box.h"

#include <string>

#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "ui/line_editor.h"
#include "ui/window.h"

namespace {

constexpr int BoxLeft = 120;
constexpr int BoxTop = 42;
constexpr int BoxBottom = 112;

}  // namespace

void OpenPromptBox(const PromptBox& box) {
  gfx::SetColour(DarkGrey);
  OpenWindow(commandSlot, BoxLeft, BoxTop, box.right, BoxBottom, LightGrey);
  gfx::SetColour(Magenta);
  gfx::OutTextXY(PromptTextLeft, 57, box.request);
  gfx::OutTextXY(PromptTextLeft, 67, "Maximum " + IntToText(box.maxLength) + " characters:");
}

std::string ReadPromptAnswer(const PromptBox& box) {
  gfx::SetColour(Blue);
  gfx::MoveTo(PromptTextLeft, PromptAnswerBaseline);
  std::string answer;
  EditLine(answer, box.maxLength);
  return answer;
}

void ClosePromptBox(const PromptBox& box) { CloseWindow(commandSlot, BoxLeft, BoxTop, box.right, BoxBottom); }
