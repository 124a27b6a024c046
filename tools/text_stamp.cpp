// Stamping a typed word onto the tile in one of the two pixel fonts,
// squeezed until it fits the room the justification leaves.

#include "tools/text_stamp.h"

#include <string>

#include "editor/editor_state.h"
#include "editor/region_pointer.h"
#include "editor/tile.h"
#include "editor/undo.h"
#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "tools/stamp_layout.h"
#include "ui/boxes.h"
#include "ui/feedback.h"
#include "ui/line_editor.h"
#include "ui/pointer.h"
#include "ui/window.h"

namespace {

// The word box.
constexpr int BoxLeft = 120;
constexpr int BoxTop = 42;
constexpr int BoxRight = 400;
constexpr int BoxBottom = 112;
constexpr int MaxWordLength = 20;

void CloseWordBox() { CloseWindow(commandSlot, BoxLeft, BoxTop, BoxRight, BoxBottom); }

void ReportTooWide(const std::string& word, const StampPlan& plan) {
  gfx::SetColour(Red);
  gfx::OutTextXY(8 * static_cast<int>(word.size()) + 138, 82, "<--");
  gfx::OutTextXY(130, 92, IntToText(plan.width - plan.available) + " pixels too wide");
  gfx::SetColour(Blue);
  gfx::OutTextXY(130, 107, "Hit a key to continue");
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
    MessageBox(BoxLeft, BoxTop, Red, refusal);
    return;
  }

  // The undo step is taken before the word is asked for, so it is there
  // even when the user cancels or the word does not fit.
  HidePointer();
  TakeUndoSnapshot();
  gfx::SetColour(DarkGrey);
  OpenWindow(commandSlot, BoxLeft, BoxTop, BoxRight, BoxBottom, LightGrey);
  gfx::SetColour(Magenta);
  gfx::OutTextXY(130, 57, "Enter word to be added to tile.");
  gfx::OutTextXY(130, 67, "Maximum 20 characters:");
  gfx::SetColour(Blue);
  gfx::MoveTo(130, 82);
  std::string word;
  EditLine(word, MaxWordLength);
  if (IsEscapeResult(word)) {
    CloseWordBox();
    ShowPointerForRegion();
    return;
  }
  if (word.size() > MaxWordLength) word.resize(MaxWordLength);

  const StampPlan plan = PlanStamp(word, textOptions, column);
  if (!plan.fits) {
    ReportTooWide(word, plan);
    CloseWordBox();
    ShowPointerForRegion();
    return;
  }
  CloseWordBox();
  for (const TilePixel& pixel : StampPixels(word, textOptions.textFont, plan.squeezeLevel, plan.startColumn, row))
    PutTilePixel(pixel.column, pixel.row, editor.currentColour);
  editor.tileModified = true;
  RedrawCanvasFromPreview();
  ShowPointerForRegion();
}
