// The main screen's 14 regions and the pointer image each one shows.

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "app/program_state.h"
#include "editor/editor_state.h"
#include "editor/region_pointer.h"
#include "editor/region_table.h"
#include "platform/graphics/graphics.h"
#include "tools/tool_table.h"
#include "ui/pointer.h"
#include "ui/pointer_images.h"

namespace {

TEST(MainRegions, BordersOfEveryRegion) {
  struct Case {
    int x, y;
    MainRegion expected;
  };
  // clang-format off
  const Case cases[] = {
      // palette swatches; the inner frame lies outside
      {294, 25, RegionPalette}, {334, 248, RegionPalette}, {293, 25, NoRegion}, {335, 100, NoRegion},
      {300, 24, NoRegion}, {300, 249, NoRegion},
      // canvas, x 51 included although it is a grid line
      {51, 22, RegionCanvas}, {251, 221, RegionCanvas}, {50, 100, NoRegion}, {252, 100, NoRegion},
      {100, 21, NoRegion}, {100, 222, NoRegion},
      // menu bar titles and the gaps between them
      {0, 0, RegionHelpTitle}, {49, 12, RegionHelpTitle}, {50, 5, NoRegion}, {51, 5, NoRegion},
      {52, 5, RegionInfoTitle}, {105, 5, RegionInfoTitle}, {106, 5, NoRegion}, {108, 5, RegionFileTitle},
      {161, 5, RegionFileTitle}, {162, 5, NoRegion}, {164, 5, RegionEditTitle}, {217, 5, RegionEditTitle},
      {220, 5, RegionOptionsTitle}, {297, 5, RegionOptionsTitle}, {298, 5, NoRegion}, {299, 5, NoRegion},
      {300, 5, RegionTextTitle}, {353, 12, RegionTextTitle}, {354, 5, NoRegion}, {355, 5, NoRegion},
      {356, 5, RegionQuitTitle}, {409, 12, RegionQuitTitle}, {410, 5, NoRegion}, {100, 13, NoRegion},
      // tool buttons (whose button: below)
      {10, 250, RegionToolButtons}, {34, 274, RegionToolButtons}, {35, 250, RegionToolButtons},
      {59, 274, RegionToolButtons}, {210, 250, RegionToolButtons}, {234, 274, RegionToolButtons},
      {235, 260, NoRegion}, {9, 260, NoRegion}, {20, 249, NoRegion}, {20, 275, NoRegion},
      // undo slots
      {2, 71, RegionUndoSlot1}, {41, 110, RegionUndoSlot1}, {20, 111, NoRegion}, {20, 121, RegionUndoSlot2},
      {41, 160, RegionUndoSlot2}, {2, 171, RegionUndoSlot3}, {41, 210, RegionUndoSlot3}, {20, 211, NoRegion},
      {1, 80, NoRegion}, {42, 80, NoRegion},
      // tile set panel
      {354, 20, RegionTileSetPanel}, {639, 325, RegionTileSetPanel}, {353, 100, NoRegion}, {400, 19, NoRegion},
      {400, 326, NoRegion},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(MainRegionAt(c.x, c.y), c.expected) << c.x << "," << c.y;

  // The borders between the tool buttons: each reaches to the next one's left edge.
  const std::pair<int, Tool> buttons[] = {{10, Tool::Pencil}, {34, Tool::Pencil}, {35, Tool::Line},
                                          {59, Tool::Line},   {210, Tool::Text},  {234, Tool::Text}};
  for (const auto& [x, tool] : buttons) EXPECT_EQ(ToolButtonAt(x), tool) << x;
}

// The pointer is drawn as a menu opened from the keyboard draws it, without
// a mouse.
class RegionPointer : public ::testing::Test {
 protected:
  void SetUp() override {
    gfx::ResetGraphics();
    ResetProgramState();
    ReservePointerBackground();
    pointer.pointerForced = true;
  }
  void TearDown() override { ResetProgramState(); }
};

// True when the screen shows the image of `shape` with its corner at (x, y).
bool ShowsImage(int x, int y, PointerShape shape) {
  const std::uint8_t* image = PointerImage(shape);
  for (int i = 0; i < 256; ++i)
    if (image[i] != 0 && gfx::GetPixel(x + i % 16, y + i / 16) != image[i]) return false;
  return true;
}

// A command's drawing scope: the pointer is off the screen while it draws
// and comes back, where previousPointer then stands, with the image of the
// region there, on every way out.
TEST_F(RegionPointer, HiddenForDrawingShowsTheRegionsImageOnEveryWayOut) {
  editor.currentTool = &ToolRowOf(Tool::Fill);
  const auto command = [](bool leaveEarly, int endX) {
    const PointerHiddenForDrawing hidden;
    EXPECT_FALSE(pointer.pointerVisible);
    pointer.previousPointer.x = endX;
    if (leaveEarly) return;
    gfx::PutPixel(endX + 1, 101, 1);
  };
  pointer.previousPointer = PointerState{0, 100, 100};
  ShowPointerForRegion();
  command(true, 110);
  EXPECT_TRUE(pointer.pointerVisible);
  EXPECT_TRUE(ShowsImage(110, 100, FillPointer));  // on the canvas: the Fill tool's
  command(false, 300);
  EXPECT_TRUE(ShowsImage(300, 100, PointingPointer));  // on the palette
  HidePointer();

  // Not needed: a visible pointer stays as it is.
  ShowPointer(120, 120, HandPointer);
  {
    const PointerHiddenForDrawing hidden(false);
    EXPECT_TRUE(pointer.pointerVisible);
  }
  EXPECT_TRUE(ShowsImage(120, 120, HandPointer));
}

TEST_F(RegionPointer, ShowPointerForRegionPicksTheImage) {
  struct Case {
    int x, y;
    Tool tool;
    PointerShape shape;
  };
  // clang-format off
  const Case cases[] = {
      {100, 100, Tool::Pencil, ArrowPointer}, {100, 100, Tool::Fill, FillPointer},
      {100, 100, Tool::Text, PencilPointer},  {100, 100, Tool::Box, ArrowPointer},
      {300, 100, Tool::Fill, PointingPointer}, {260, 100, Tool::Fill, HandPointer},
  };
  // clang-format on
  for (const Case& c : cases) {
    editor.currentTool = &ToolRowOf(c.tool);
    pointer.previousPointer.x = c.x;
    pointer.previousPointer.y = c.y;
    ShowPointerForRegion();
    const std::uint8_t* image = PointerImage(c.shape);
    for (int i = 0; i < 256; ++i) {
      const int x = c.x + i % 16, y = c.y + i / 16;
      if (image[i] != 0) {
        EXPECT_EQ(gfx::GetPixel(x, y), image[i]) << c.x << "," << c.y << " pixel " << i;
      }
    }
    HidePointer();
  }
}

}  // namespace
