// Stamping a typed word onto the tile in one of the two pixel fonts,
// squeezed until it fits the room the justification leaves.

#include "tools/text_stamp.h"

#include <string>

#include "editor/editor_state.h"
#include "editor/region_pointer.h"
#include "editor/screen_layout.h"
#include "editor/tile.h"
#include "editor/undo.h"
#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "tools/stamp_layout.h"
#include "tools/text_menu.h"
#include "ui/boxes.h"
#include "ui/feedback.h"
#include "ui/line_editor.h"
#include "ui/pointer.h"
#include "ui/prompt_box.h"
#include "ui/window.h"

namespace {

constexpr int MaxWordLength = 20;
constexpr PromptBox WordBox{400, "Enter word to be added to tile.", MaxWordLength};
// The refusals stand where the word box would.
constexpr int RefusalLeft = 120;
constexpr int RefusalTop = 42;

void ReportTooWide(const std::string& word, const StampPlan& plan) {
  gfx::SetColour(Red);
  gfx::OutTextXY(PromptTextLeft + 8 + 8 * static_cast<int>(word.size()), PromptAnswerBaseline, "<--");
  gfx::OutTextXY(PromptTextLeft, PromptNoteBaseline, IntToText(plan.width - plan.available) + " pixels too wide");
  gfx::SetColour(Blue);
  gfx::OutTextXY(PromptTextLeft, PromptLastBaseline, "Hit a key to continue");
  WaitKeyOrClick(NoPointer);
}

}  // namespace

void StampText(bool fromKeyboard) {
  int column = editor.cursorCell.column;
  int row = editor.cursorCell.row;
  if (!fromKeyboard) {
    column = CanvasColumnAt(pointer.previousPointer.x);
    row = CanvasRowAt(pointer.previousPointer.y);
  }
  const std::string_view refusal = StampCellRefusal(column, row, textOptions.textBorder);
  if (!refusal.empty()) {
    MessageBox(RefusalLeft, RefusalTop, Red, refusal);
    return;
  }

  // The undo step is taken before the word is asked for, so it is there
  // even when the user cancels or the word does not fit.
  const PointerHiddenForDrawing hidden;
  TakeUndoSnapshot();
  OpenPromptBox(WordBox);
  std::string word = ReadPromptAnswer(WordBox);
  if (IsEscapeResult(word)) {
    ClosePromptBox(WordBox);
    return;
  }
  if (word.size() > MaxWordLength) word.resize(MaxWordLength);

  const StampPlan plan = PlanStamp(word, textOptions, column);
  if (!plan.fits) ReportTooWide(word, plan);
  ClosePromptBox(WordBox);
  if (!plan.fits) return;
  for (const TilePixel& pixel : StampPixels(word, textOptions.textFont, plan.squeezeLevel, plan.startColumn, row))
    PutTilePixel(pixel.column, pixel.row, editor.currentColour);
  MarkTileModified();
  RedrawCanvasFromPreview();
}

void DrawTextIcon(int left, int top) {
  // A stroked letter.
  gfx::SetTextStyle(gfx::TextFont::Triplex, 2);
  gfx::SetColour(Blue);
  gfx::OutTextXY(left + 5, top + 19, "B");
  gfx::SetTextStyle(gfx::TextFont::Default, 1);
}
