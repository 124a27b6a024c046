// The cursor and the pointer over the canvas, checked in-process: the
// pointer's snapping into its cell and the readout's cache.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/program_state.h"
#include "editor/canvas.h"
#include "editor/cursor.h"
#include "editor/editor_state.h"
#include "platform/graphics/graphics.h"
#include "tests/support/screen_geometry.h"
#include "ui/pointer.h"

namespace {

using testsupport::screen::ColumnReadout;
using testsupport::screen::RowReadout;

class EditorCursor : public ::testing::Test {
 protected:
  void SetUp() override {
    gfx::ResetGraphics();
    ResetProgramState();
  }
};

TEST_F(EditorCursor, SnappingPutsThePointerTipInsideItsCell) {
  struct Case {
    int rawX, rawY, x, y;
  };
  std::vector<Case> cases;
  for (int x = 51; x <= 59; ++x) cases.push_back({x, 100, 53, 98});
  for (int x = 60; x <= 64; ++x) cases.push_back({x, 100, 58, 98});
  for (int y = 22; y <= 29; ++y) cases.push_back({100, y, 98, 23});
  for (int y = 30; y <= 34; ++y) cases.push_back({100, y, 98, 28});
  cases.push_back({251, 221, 248, 218});
  cases.push_back({250, 220, 248, 218});
  for (const Case& c : cases) {
    int x = c.rawX, y = c.rawY;
    TrackPointerOnCanvas(ArrowPointer, x, y);
    EXPECT_EQ(x, c.x) << "raw " << c.rawX << "," << c.rawY;
    EXPECT_EQ(y, c.y) << "raw " << c.rawX << "," << c.rawY;
    // The tip lands in column (raw x div 5) - 11, row (raw y div 5) - 5, at least 0.
    EXPECT_EQ(editor.readoutColumn, std::max(c.rawX / 5 - 11, 0)) << c.rawX;
    EXPECT_EQ(editor.readoutRow, std::max(c.rawY / 5 - 5, 0)) << c.rawY;
  }
  editor.snapCursor = false;
  int x = 57, y = 29;
  TrackPointerOnCanvas(ArrowPointer, x, y);
  EXPECT_EQ(x, 57);
  EXPECT_EQ(y, 29);
  EXPECT_EQ(editor.readoutColumn, 1);
  EXPECT_EQ(editor.readoutRow, 1);
}

// The readout's numbers are written only when they change: paint over
// them, and a redraw of the mark for the same cell leaves the paint.
TEST_F(EditorCursor, ReadoutIsWrittenOnlyWhenANumberChanges) {
  auto paintOver = [] {
    gfx::SetFillStyle(gfx::FillPattern::Solid, 5);
    for (const testsupport::Rect& number : {ColumnReadout, RowReadout})
      gfx::Bar(number.x1, number.y1, number.x2, number.y2);
  };
  auto painted = [](const testsupport::Rect& number) {
    return gfx::GetPixel(number.x1, number.y1) == 5 && gfx::GetPixel(number.x2, number.y2) == 5;
  };
  auto xPainted = [&] { return painted(ColumnReadout); };
  auto yPainted = [&] { return painted(RowReadout); };

  ToggleCursorMark();  // the first position writes both (the caches start at 40)
  EXPECT_EQ(editor.readoutColumn, 0);
  EXPECT_EQ(editor.readoutRow, 0);
  EXPECT_FALSE(gfx::GetPixel(ColumnReadout.x1, ColumnReadout.y1) == 5);
  paintOver();
  ToggleCursorMark();
  ToggleCursorMark();
  EXPECT_TRUE(xPainted());
  EXPECT_TRUE(yPainted());
  MoveCursor(77);  // Right: only the X number changes
  EXPECT_FALSE(xPainted());
  EXPECT_TRUE(yPainted());
  EXPECT_EQ(editor.readoutColumn, 1);
  paintOver();
  int x = 61, y = 36;  // over cell (1, 2): only the Y number changes
  TrackPointerOnCanvas(ArrowPointer, x, y);
  EXPECT_TRUE(xPainted());
  EXPECT_FALSE(yPainted());
  EXPECT_EQ(editor.readoutRow, 2);
}

}  // namespace
