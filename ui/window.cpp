// Windows that keep the screen under them, and the small drawing pieces
// every dialog is built from.

#include "ui/window.h"

#include <array>
#include <optional>

#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "ui/feedback.h"

namespace {

// What lies under an open window of each slot; empty while the slot is free.
std::array<std::optional<gfx::ScreenImage>, 2> slotImages;
// What lies under the open menu or file dialog.
std::optional<gfx::ScreenImage> popupSave;

}  // namespace

void OpenWindow(WindowSlot slot, int x1, int y1, int x2, int y2, int fill) {
  // The inner frame takes the colour the caller chose before the call.
  const int frame = gfx::GetColour();
  slotImages[slot] = gfx::GetImage(x1, y1, x2, y2);
  DrawPanel(x1 + 1, y1 + 1, x2 - 1, y2 - 1, fill, frame);
  gfx::Rectangle(x1, y1, x2, y2);
}

void CloseWindow(WindowSlot slot, int x1, int y1, int x2, int y2) {
  (void)x2;
  (void)y2;
  // A slot that was never opened has nothing to give back.
  if (!slotImages[slot]) return;
  gfx::PutImage(x1, y1, *slotImages[slot]);
  slotImages[slot].reset();
}

void SavePopupArea(int x1, int y1, int x2, int y2) { popupSave = gfx::GetImage(x1, y1, x2, y2); }

void ResetWindowSlots() {
  for (std::optional<gfx::ScreenImage>& image : slotImages) image.reset();
  popupSave.reset();
}

void RestorePopupArea(int x, int y) {
  if (!popupSave) return;
  gfx::PutImage(x, y, *popupSave);
  popupSave.reset();
}

void DrawPanel(int x1, int y1, int x2, int y2, int fill, int frame) {
  gfx::SetFillStyle(gfx::FillPattern::Solid, fill);
  gfx::Bar(x1, y1, x2, y2);
  gfx::SetColour(frame);
  gfx::Rectangle(x1 + 3, y1 + 2, x2 - 3, y2 - 2);
  gfx::SetColour(DarkGrey);
  gfx::Rectangle(x1, y1, x2, y2);
}

void DrawBevelBox(int x1, int y1, int x2, int y2, int fill, int frame, int edge) {
  if (fill < NoFill) {
    gfx::SetFillStyle(gfx::FillPattern::Solid, fill);
    gfx::Bar(x1, y1, x2, y2);
  }
  gfx::SetColour(frame);
  gfx::Rectangle(x1, y1, x2, y2);
  // The light edges leave the top-right and bottom-left corners in the
  // frame colour, unlike the raised button box.
  gfx::SetColour(edge);
  gfx::Line(x2, y1 + 1, x2, y2);
  gfx::Line(x1 + 1, y2, x2, y2);
}

namespace {

void DrawCentredLabel(int centreX, int bottomY, std::string_view label) {
  gfx::SetColour(Black);
  gfx::SetTextJustify(gfx::HorizontalJustify::Centre, gfx::VerticalJustify::Bottom);
  gfx::OutTextXY(centreX, bottomY, label);
  gfx::SetTextJustify(gfx::HorizontalJustify::Left, gfx::VerticalJustify::Bottom);
}

}  // namespace

void DrawOkButton(int centreX, int y) {
  DrawButtonBox(centreX - 11, y, centreX + 11, y + 12);
  DrawCentredLabel(centreX, y + 11, "OK");
}

void DrawCancelButton(int x, int y) {
  DrawButtonBox(x, y, x + 55, y + 12);
  DrawCentredLabel(x + 27, y + 11, "Cancel");
}

void DrawJustifiedLine(int x, int y, int width, std::string_view text) {
  gfx::SetTextJustify(gfx::HorizontalJustify::Left, gfx::VerticalJustify::Bottom);
  const int n = static_cast<int>(text.size());
  if (n == 0) return;
  int spaces = 0;
  for (char c : text)
    if (c == ' ') ++spaces;
  // A closing letter with a light right side, or punctuation, may hang a
  // little past the margin so the right edge looks straight.
  int textWidth = gfx::TextWidth(text);
  const char last = text.back();
  if (last == 'l' || last == 't') textWidth -= 1;
  if (last == ',' || last == '.' || last == ';') textWidth -= 2;
  const int extra = width - textWidth;

  int spaceStep = 0;
  int spacesLeft = 0;
  int charStep = 0;
  int switchAt = 0;
  const bool onlySpaces = extra <= spaces;
  if (onlySpaces) {
    // Too little surplus (or a line that is already too wide): widen the
    // first spaces by a pixel each, and nothing else.
    spaceStep = extra > 0 ? 1 : 0;
    spacesLeft = extra;
  } else {
    spaceStep = 1;
    const int rest = extra - spaces;
    const int q = rest / n;
    charStep = q + 1;
    switchAt = n - ((n - 1) * charStep - rest) - 1;
  }

  gfx::MoveTo(x, y);
  for (int i = 1; i <= n; ++i) {
    const char c = text[i - 1];
    gfx::OutText(std::string_view(&c, 1));
    if (c == ' ') {
      gfx::MoveTo(gfx::GetX() + spaceStep, gfx::GetY());
      if (onlySpaces && spaceStep > 0 && --spacesLeft <= 0) spaceStep = 0;
    }
    gfx::MoveTo(gfx::GetX() + charStep, gfx::GetY());
    if (i == switchAt && charStep > 0) --charStep;
  }
}

std::string IntToText(std::int32_t value) { return std::to_string(value); }
