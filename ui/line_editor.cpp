// The two line editors: a short text typed at the graphics cursor, with an
// underline caret, Backspace, Enter and Esc. The mouse is not polled.

#include "ui/line_editor.h"

#include <algorithm>
#include <cstdint>

#include "platform/graphics/graphics.h"
#include "platform/input/key_codes.h"
#include "platform/input/keyboard.h"
#include "platform/session/session.h"
#include "ui/feedback.h"

namespace {

struct Field {
  int ink = 0;
  int paper = 0;
};

Field StartField() {
  Field field;
  field.ink = gfx::GetColour();
  field.paper = gfx::GetPixel(gfx::GetX(), gfx::GetY());
  return field;
}

// The caret is an 8-pixel underline at the graphics cursor.
void DrawCaret(int colour) {
  const int cx = gfx::GetX();
  const int cy = gfx::GetY();
  gfx::SetColour(colour);
  gfx::Line(cx, cy, cx + 7, cy);
  gfx::MoveTo(cx, cy);
}

void EraseCaret(const Field& field) {
  DrawCaret(field.paper);
  gfx::SetColour(field.ink);
}

void FillInPaper(const Field& field, int x1, int y1, int x2, int y2) {
  gfx::SetFillStyle(gfx::FillPattern::Solid, field.paper);
  gfx::Bar(x1, y1, x2, y2);
  gfx::SetColour(field.ink);
}

// Adds a typed character, or beeps when the text is full.
void AddCharacter(const Field& field, std::string& text, int maxLength, std::uint8_t key) {
  if (static_cast<int>(text.size()) >= maxLength) {
    ErrorBeep();
    return;
  }
  const char c = static_cast<char>(key);
  text += c;
  EraseCaret(field);
  gfx::OutText(std::string_view(&c, 1));
}

}  // namespace

TypedPrompt::TypedPrompt() { session::BeginTypedPrompt(); }
TypedPrompt::~TypedPrompt() { session::EndTypedPrompt(); }

void EditLine(std::string& text, int maxLength) {
  const TypedPrompt prompt;
  const Field field = StartField();
  text.clear();
  for (;;) {
    DrawCaret(field.ink);
    gfx::SetColour(field.ink);
    const std::uint8_t key = keyboard::ReadKey();
    if (key == KeyEsc) {
      EraseCaret(field);
      text = EscapeResult;
      return;
    }
    if (key == KeyEnter) break;
    if (key == KeyBackspace) {
      if (text.empty()) continue;
      const int cx = gfx::GetX();
      const int cy = gfx::GetY();
      const int w = gfx::TextWidth(text.substr(text.size() - 1));
      text.pop_back();
      const int h = gfx::TextHeight(text);
      FillInPaper(field, cx - w, cy - h, cx + 7, cy + 4);
      gfx::MoveTo(cx - w, cy);
      continue;
    }
    // Everything else is a character, the 0 that starts an extended key
    // included, so an extended key adds two.
    AddCharacter(field, text, maxLength, key);
  }
  EraseCaret(field);
}

void EditLineWithDefault(const std::string& givenDefault, std::string& text, int maxLength) {
  // The field holds maxLength characters; a longer default is cut to them,
  // so nothing of it is drawn past the field.
  const std::string defaultText = givenDefault.substr(0, static_cast<std::size_t>(std::max(maxLength, 0)));
  const TypedPrompt prompt;
  const int x0 = gfx::GetX();
  const int y0 = gfx::GetY();
  const Field field = StartField();
  bool showingDefault = false;
  text.clear();
  if (!defaultText.empty()) {
    gfx::OutText(defaultText);
    text = defaultText;
    showingDefault = true;
  }
  for (;;) {
    DrawCaret(field.ink);
    gfx::SetColour(field.ink);
    const std::uint8_t key = keyboard::ReadKey();
    if (showingDefault && key != KeyEnter && key != KeyBackspace) {
      // The first other key wipes the default, Esc and extended keys too.
      text.clear();
      EraseCaret(field);
      FillInPaper(field, x0, y0 - 8, x0 + gfx::TextWidth(defaultText), y0);
      gfx::MoveTo(x0, y0);
      showingDefault = false;
    }
    if (key == KeyEsc) {
      EraseCaret(field);
      text = EscapeResult;
      return;
    }
    if (key == 0) {
      keyboard::ReadKey();
      continue;
    }
    if (key == KeyEnter) break;
    if (key == KeyBackspace) {
      showingDefault = false;
      if (text.empty()) continue;
      const int cx = gfx::GetX();
      const int cy = gfx::GetY();
      const int w = gfx::TextWidth(text.substr(text.size() - 1));
      text.pop_back();
      FillInPaper(field, cx - w, cy - 8, cx + 7, cy + 2);
      gfx::MoveTo(cx - w, cy);
      continue;
    }
    AddCharacter(field, text, maxLength, key);
  }
  EraseCaret(field);
}
