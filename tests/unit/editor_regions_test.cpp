// The main screen's 22 regions and the pointer image each one shows.

#include <gtest/gtest.h>

#include <cstdint>

#include "app/program_state.h"
#include "editor/editor_state.h"
#include "editor/region_pointer.h"
#include "editor/region_table.h"
#include "platform/graphics/graphics.h"
#include "ui/pointer.h"

namespace {

TEST(MainRegions, BordersOfEveryRegion) {
  struct Case {
    int x, y, expected;
  };
  // clang-format off
  const Case cases[] = {
      // palette swatches; the inner frame lies outside
      {294, 25, 1}, {334, 248, 1}, {293, 25, 0}, {335, 100, 0}, {300, 24, 0}, {300, 249, 0},
      // canvas, x 51 included although it is a grid line
      {51, 22, 2}, {251, 221, 2}, {50, 100, 0}, {252, 100, 0}, {100, 21, 0}, {100, 222, 0},
      // menu bar titles and the gaps between them
      {0, 0, 3}, {49, 12, 3}, {50, 5, 0}, {51, 5, 0}, {52, 5, 4}, {105, 5, 4}, {106, 5, 0},
      {108, 5, 5}, {161, 5, 5}, {162, 5, 0}, {164, 5, 6}, {217, 5, 6}, {220, 5, 7}, {297, 5, 7},
      {298, 5, 0}, {299, 5, 0}, {300, 5, 22}, {353, 12, 22}, {354, 5, 0}, {355, 5, 0}, {356, 5, 8},
      {409, 12, 8}, {410, 5, 0}, {100, 13, 0},
      // tool buttons
      {10, 250, 9}, {34, 274, 9}, {35, 250, 10}, {59, 274, 10}, {210, 250, 17}, {234, 274, 17},
      {235, 260, 0}, {9, 260, 0}, {20, 249, 0}, {20, 275, 0},
      // undo slots
      {2, 71, 18}, {41, 110, 18}, {20, 111, 0}, {20, 121, 19}, {41, 160, 19}, {2, 171, 20},
      {41, 210, 20}, {20, 211, 0}, {1, 80, 0}, {42, 80, 0},
      // tile set panel
      {354, 20, 21}, {639, 325, 21}, {353, 100, 0}, {400, 19, 0}, {400, 326, 0},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(HitRegion(c.x, c.y, MainRegionCount, MainRegionTable), c.expected) << c.x << "," << c.y;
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
    editor.currentTool = c.tool;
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
