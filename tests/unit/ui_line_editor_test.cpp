// The two line editors.

#include <gtest/gtest.h>

#include "platform/graphics/graphics.h"
#include "tests/unit/ui_session.h"
#include "ui/line_editor.h"

namespace {

using uitest::CountLines;
using uitest::PageCopy;
using uitest::UiSession;

constexpr int FieldX = 200;
constexpr int FieldY = 150;
constexpr int Paper = 7;
constexpr int Ink = 1;

// A light grey window area with the graphics cursor at the field's start.
void PrepareField() {
  gfx::SetFillStyle(gfx::FillPattern::Solid, Paper);
  gfx::Bar(150, 120, 450, 180);
  gfx::SetColour(Ink);
  gfx::MoveTo(FieldX, FieldY);
}

// The field as it must look when the editor has returned with `shown` on
// screen: the text and no caret.
std::vector<std::uint8_t> FieldShowing(const std::string& shown) {
  const auto saved = PageCopy();
  PrepareField();
  gfx::OutTextXY(FieldX, FieldY, shown);
  auto expected = PageCopy();
  gfx::PutImage(0, 0, gfx::ScreenImage{640, 350, saved});
  return expected;
}

struct Case {
  const char* script;
  int maxLength;
  std::string result;
  std::string shown;  // what the field shows afterwards
  int beeps;
};

TEST(UiLineEditor, EditLine) {
  const Case cases[] = {
      {"type 123\nkey Enter\n", 2, "12", "12", 1},
      {"key Enter\n", 5, "", "", 0},  // empty, not Esc
      {"type ab\nkey Esc\n", 5, EscapeResult, "ab", 0},
      {"type abc\nkey Backspace\nkey Backspace\nkey x\nkey Enter\n", 5, "ax", "ax", 0},
      {"key Backspace\ntype q\nkey Enter\n", 5, "q", "q", 0},
      // An extended key is two characters: 0 and its scan code.
      {"key F1\nkey Enter\n", 5, std::string("\0;", 2), std::string("\0;", 2), 0},
      {"type ab\nkey F1\nkey Enter\n", 3, std::string("ab\0", 3), std::string("ab\0", 3), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    UiSession session(c.script, true);
    PrepareField();
    std::string text = "junk";
    EditLine(text, c.maxLength);
    EXPECT_EQ(text, c.result);
    EXPECT_EQ(PageCopy(), FieldShowing(c.shown));
    EXPECT_EQ(gfx::GetColour(), Ink);
    EXPECT_EQ(CountLines(session.SoundLog(), "tone 440 250"), c.beeps);
  }
}

TEST(UiLineEditor, EditLineWithDefault) {
  struct DefaultCase {
    const char* defaultText;
    Case c;
  };
  const DefaultCase cases[] = {
      {"7", {"key Enter\n", 2, "7", "7", 0}},
      {"7", {"type 12\nkey Enter\n", 2, "12", "12", 0}},
      {"7", {"key Backspace\ntype 3\nkey Enter\n", 2, "3", "3", 0}},
      {"7", {"type 123\nkey Enter\n", 2, "12", "12", 1}},
      // Esc wipes the default before it returns.
      {"7", {"key Esc\n", 2, EscapeResult, "", 0}},
      // An extended key wipes the default and is otherwise ignored.
      {"7", {"key F1\ntype 5\nkey Enter\n", 2, "5", "5", 0}},
      {"7", {"key Backspace\nkey Backspace\nkey Enter\n", 2, "", "", 0}},
      // The field holds maxLength characters: a longer default is cut to
      // them, on the screen and in the text, so nothing is drawn past it.
      {"12345", {"key Enter\n", 2, "12", "12", 0}},
      {"12345", {"key Backspace\nkey Enter\n", 2, "1", "1", 0}},
  };
  for (const auto& [defaultText, c] : cases) {
    SCOPED_TRACE(std::string(defaultText) + ": " + c.script);
    UiSession session(c.script, true);
    PrepareField();
    std::string text;
    EditLineWithDefault(defaultText, text, c.maxLength);
    EXPECT_EQ(text, c.result);
    EXPECT_EQ(PageCopy(), FieldShowing(c.shown));
    EXPECT_EQ(CountLines(session.SoundLog(), "tone 440 250"), c.beeps);
  }
}

TEST(UiLineEditor, EmptyDefaultStartsEmpty) {
  UiSession session("type 4\nkey Enter\n", true);
  PrepareField();
  std::string text;
  EditLineWithDefault("", text, 2);
  EXPECT_EQ(text, "4");
  EXPECT_EQ(PageCopy(), FieldShowing("4"));
}

}  // namespace
