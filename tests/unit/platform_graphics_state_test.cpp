// Start, settings, palette and the frame counter of the graphics library.

#include <vector>

#include "setformat/palette.h"
#include "tests/unit/platform_graphics_support.h"

namespace {

using graphics_test::CountPixels;
using graphics_test::GraphicsTest;
using graphics_test::PixelAt;

TEST_F(GraphicsTest, StartsWithTheOldDefaults) {
  gfx::SetActivePage(1);
  gfx::SetColour(3);
  gfx::Bar(0, 0, 10, 10);
  gfx::SetPalette(2, 0);
  gfx::ResetGraphics();

  EXPECT_EQ(gfx::MaxX(), 639);
  EXPECT_EQ(gfx::MaxY(), 349);
  unsigned ax = 0;
  unsigned ay = 0;
  gfx::GetAspectRatio(ax, ay);
  EXPECT_EQ(ax, 7750u);
  EXPECT_EQ(ay, 10000u);
  const std::vector<int> ega = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(gfx::PaletteValue(i), ega[i]) << i;
  EXPECT_EQ(gfx::GetColour(), 15);
  EXPECT_EQ(gfx::GetWriteMode(), gfx::WriteMode::Copy);
  EXPECT_EQ(gfx::ActivePage(), 0);
  EXPECT_EQ(gfx::VisualPage(), 0);
  EXPECT_EQ(CountPixels(0, 1), gfx::ScreenWidth * gfx::ScreenHeight);
  // Solid white fill, default font size 1 at left/top.
  gfx::Bar(0, 0, 0, 0);
  EXPECT_EQ(PixelAt(0, 0), 15);
  gfx::OutTextXY(100, 100, "\xDB");
  EXPECT_EQ(PixelAt(100, 100), 15);
  EXPECT_EQ(PixelAt(107, 107), 15);
  EXPECT_EQ(PixelAt(100, 99), 0);
}

TEST_F(GraphicsTest, InitAndCloseGraphics) {
  gfx::PutPixel(5, 5, 9);
  const int code = gfx::InitGraphics();
  EXPECT_EQ(code, gfx::GraphicsResult());
  if (code == gfx::GrOk) {
    EXPECT_TRUE(gfx::GraphicsActive());
    EXPECT_EQ(PixelAt(5, 5), 0);  // a start clears the pages
    gfx::PutPixel(6, 6, 9);
    gfx::CloseGraphics();
    EXPECT_FALSE(gfx::GraphicsActive());
    EXPECT_EQ(PixelAt(6, 6), 9);  // the last screen stays for a snapshot
  } else {
    EXPECT_LT(code, 0);
    EXPECT_FALSE(gfx::GraphicsActive());
  }
  EXPECT_GE(gfx::RegisterDisplayDriver(), 0);
  EXPECT_GE(gfx::RegisterTriplexFont(), 0);
}

TEST_F(GraphicsTest, ResultMessagesHaveTheirClassicWording) {
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "No error"},
      {-1, "Graphics not installed"},
      {-2, "Graphics hardware not detected"},
      {-3, "Device driver file not found"},
      {-4, "Invalid device driver file"},
      {-5, "Not enough memory to load driver"},
      {-10, "Invalid graphics mode for selected driver"},
      {-11, "Graphics error"},
      {-12, "Graphics I/O error"},
      {-13, "Invalid font file"},
      {-14, "Invalid font number"},
      {-18, "Invalid File Version Number"},
      {-17, "Graphics error (-17)"},
      {42, "Graphics error (42)"},
  };
  for (const auto& [code, message] : cases) EXPECT_EQ(gfx::GraphicsErrorMessage(code), message);
}

TEST_F(GraphicsTest, EgaValuesTurnIntoRgb) {
  const std::vector<std::pair<int, std::uint32_t>> cases = {
      {0, 0x000000},  {1, 0x0000AA},  {2, 0x00AA00},  {4, 0xAA0000},  {7, 0xAAAAAA},
      {20, 0xAA5500}, {56, 0x555555}, {57, 0x5555FF}, {62, 0xFFFF55}, {63, 0xFFFFFF},
  };
  for (const auto& [ega, rgb] : cases) EXPECT_EQ(EgaToRgb(ega), rgb) << ega;
  gfx::SetPalette(3, 0x7F);  // only six bits exist
  EXPECT_EQ(gfx::PaletteValue(3), 0x3F);
  gfx::SetPalette(16, 1);  // no such register: nothing happens
  EXPECT_EQ(gfx::PaletteValue(16), 0);
}

TEST_F(GraphicsTest, VisualGenerationMovesWhenTheShownScreenChanges) {
  std::uint64_t last = gfx::VisualGeneration();
  auto moved = [&last] {
    const std::uint64_t now = gfx::VisualGeneration();
    const bool changed = now != last;
    last = now;
    return changed;
  };
  gfx::PutPixel(1, 1, 2);
  EXPECT_TRUE(moved());
  gfx::SetPalette(1, 9);
  EXPECT_TRUE(moved());
  gfx::SetActivePage(1);
  gfx::Bar(0, 0, 5, 5);
  gfx::OutTextXY(10, 10, "hidden");
  EXPECT_FALSE(moved());  // drawing on the hidden page shows nothing new
  gfx::SetVisualPage(1);
  EXPECT_TRUE(moved());
  gfx::Line(0, 0, 5, 5);
  EXPECT_TRUE(moved());
  *gfx::PixelRunToWrite(0, 0, 1) = 1;
  EXPECT_FALSE(moved());
  *gfx::PixelRunToWrite(1, 0, 1) = 1;
  EXPECT_TRUE(moved());
  EXPECT_EQ(gfx::GetPixel(0, 0), 1);
}

}  // namespace
