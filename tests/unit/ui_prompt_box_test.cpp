// The prompt box: what it says, the limit its line editor keeps, the answer
// in blue under the two lines, and the screen put back when it closes.

#include <gtest/gtest.h>

#include <string>

#include "tests/unit/ui_session.h"
#include "ui/line_editor.h"
#include "ui/prompt_box.h"

namespace {

using namespace uitest;
using testsupport::Snapshot;

constexpr int Magenta = 5;
constexpr int Blue = 1;

TEST(UiPromptBox, SaysItsLimitKeepsItAndPutsTheScreenBack) {
  UiSession session("snap @/open.png\ntype ABCDEFGHIJ\nsnap @/typed.png\nkey Enter\nkey Esc\n", true);
  PaintPattern();
  const auto before = PageCopy();
  const PromptBox box{300, "Enter a word.", 7};
  OpenPromptBox(box);
  EXPECT_EQ(ReadPromptAnswer(box), "ABCDEFG");
  ClosePromptBox(box);
  EXPECT_EQ(PageCopy(), before);

  const Snapshot open = session.Snap("open.png");
  ASSERT_TRUE(open.valid());
  EXPECT_TRUE(ShowsText(open, PromptTextLeft, 57, "Enter a word.", Magenta));
  EXPECT_TRUE(ShowsText(open, PromptTextLeft, 67, "Maximum 7 characters:", Magenta));
  // The window reaches from (120, 42) to its right edge and row 112.
  EXPECT_EQ(open.at(120, 42), 8);
  EXPECT_EQ(open.at(300, 112), 8);
  EXPECT_EQ(open.at(301, 113), before[113 * 640 + 301]);
  const Snapshot typed = session.Snap("typed.png");
  EXPECT_TRUE(ShowsText(typed, PromptTextLeft, PromptAnswerBaseline, "ABCDEFG", Blue));
  // The three keys past the limit beeped.
  EXPECT_EQ(uitest::CountLines(session.SoundLog(), "tone 440 250"), 3) << session.SoundLog();

  // Esc answers with the escape result.
  OpenPromptBox(box);
  EXPECT_TRUE(IsEscapeResult(ReadPromptAnswer(box)));
  ClosePromptBox(box);
  EXPECT_EQ(PageCopy(), before);
}

}  // namespace
