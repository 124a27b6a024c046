// The tool table, row by row: each tool's icon, its button in the real
// click dispatch, the pointer it shows over the canvas, where its undo step
// is taken and whether it works while the button is held. The rows are
// enumerated from the table, so a new tool is checked as soon as it has
// its row; the screen is stated by the tests' own geometry.

#include <gtest/gtest.h>

#include <string>

#include "app/main_loop.h"
#include "app/program_state.h"
#include "app/region_commands.h"
#include "editor/editor_state.h"
#include "editor/region_pointer.h"
#include "platform/graphics/graphics.h"
#include "platform/input/mouse.h"
#include "tests/support/screen_geometry.h"
#include "tests/unit/ui_session.h"
#include "tools/tool_panel.h"
#include "tools/tool_table.h"
#include "ui/feedback.h"
#include "ui/pointer.h"

namespace {

namespace screen = testsupport::screen;

constexpr int DarkGrey = 8;
constexpr int White = 15;

// The button of the row at `index` (0 the leftmost), as the tests know it.
int ButtonLeft(int index) { return screen::ToolButtonLeft(index + 1); }
int ButtonRight(int index) { return ButtonLeft(index) + 23; }

void FillPreview(int colour) {
  gfx::SetFillStyle(gfx::FillPattern::Solid, colour);
  gfx::Bar(screen::PreviewArea.x1, screen::PreviewArea.y1, screen::PreviewArea.x2, screen::PreviewArea.y2);
}

int UndoSlotOnePixel() { return gfx::GetPixel(screen::UndoSlotLeft + 20, screen::UndoSlotTop(1) + 20); }

class ToolTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gfx::ResetGraphics();
    ResetProgramState();
    gfx::SetTextJustify(gfx::HorizontalJustify::Left, gfx::VerticalJustify::Bottom);
  }
  void TearDown() override { ResetProgramState(); }
};

TEST_F(ToolTableTest, EveryIconDrawsInsideItsOwnButton) {
  int index = 0;
  for (const ToolRow& row : ToolTable()) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(static_cast<int>(row.tool), index);
    ASSERT_NE(row.press, nullptr);  // every tool does something on the canvas
    ASSERT_NE(row.drawIcon, nullptr);
    gfx::SetFillStyle(gfx::FillPattern::Solid, 6);
    gfx::Bar(0, 230, 300, 290);
    const int left = ButtonLeft(index);
    DrawButtonBox(left, screen::ToolButtonTop, ButtonRight(index), screen::ToolButtonBottom);
    const std::vector<std::uint8_t> before = uitest::PageCopy();
    row.drawIcon(left, screen::ToolButtonTop);
    const std::vector<std::uint8_t> after = uitest::PageCopy();
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < gfx::ScreenHeight; ++y)
      for (int x = 0; x < gfx::ScreenWidth; ++x) {
        const std::size_t at = static_cast<std::size_t>(y * gfx::ScreenWidth + x);
        if (before[at] == after[at]) continue;
        const bool onFace =
            x > left && x < ButtonRight(index) && y > screen::ToolButtonTop && y < screen::ToolButtonBottom;
        ++(onFace ? inside : outside);
      }
    EXPECT_EQ(outside, 0);
    EXPECT_GE(inside, 6);  // the Pencil's six dots are the fewest
    ++index;
  }
}

// Each button clicked through the main screen's dispatch, the pointer
// standing in its middle.
TEST_F(ToolTableTest, EachButtonChoosesItsToolSinksAloneAndTakesItsUndoStep) {
  DrawToolPanel();
  int index = 0;
  for (const ToolRow& row : ToolTable()) {
    SCOPED_TRACE(row.name);
    FillPreview(4);
    gfx::SetFillStyle(gfx::FillPattern::Solid, 0);
    gfx::Bar(screen::UndoSlotLeft, screen::UndoSlotTop(1), screen::UndoSlotLeft + 39, screen::UndoSlotTop(1) + 39);
    pointer.previousPointer = PointerState{1, ButtonLeft(index) + 12, screen::ToolButtonTop + 12};
    DispatchRegionClick();

    EXPECT_EQ(&CurrentTool(), &row);
    EXPECT_EQ(ShapeForCanvas(), row.canvasPointer);
    // A sunken button has its light edge on the right, a raised one its dark edge.
    for (int other = 0; other < static_cast<int>(ToolTable().size()); ++other)
      EXPECT_EQ(gfx::GetPixel(ButtonRight(other), 262), other == index ? White : DarkGrey) << "button " << other;
    EXPECT_EQ(UndoSlotOnePixel(), row.undoStep == UndoStep::WhenChosen ? 4 : 0);
    ++index;
  }
  // The panel ends with the last button: right of it the click finds no button.
  EXPECT_EQ(MainRegionAt(ButtonRight(index - 1) + 2, 262), NoRegion);
}

// A pass of the main loop with the left button held (not newly pressed) on
// the canvas changes the tile only for a tool that works while held.
TEST_F(ToolTableTest, AHeldButtonWorksOnlyForToolsThatSayTheyDo) {
  for (const ToolRow& row : ToolTable()) {
    SCOPED_TRACE(row.name);
    uitest::UiSession session("wait 3\n");
    editor.currentTool = &row;
    editor.currentColour = 4;
    FillPreview(7);
    const std::vector<std::uint8_t> before = uitest::PageCopy();
    const int x = screen::CellLeft(12) + 1;
    const int y = screen::CellTop(9) + 1;
    pointer.previousPointer = PointerState{1, x, y};
    mouse::HostMoved(x, y);
    mouse::HostButtons(1);
    MainLoopPass();
    const bool changed = gfx::GetPixel(screen::PreviewLeft + 12, screen::PreviewTop + 9) != 7;
    EXPECT_EQ(changed, row.held != nullptr);
    if (!row.held) {
      EXPECT_EQ(uitest::PageCopy(), before);
    }
  }
}

}  // namespace
