// Saved screen images, plane writes and packed tile records.

#include <array>
#include <climits>
#include <vector>

#include "tests/unit/platform_graphics_support.h"

namespace {

using graphics_test::CountPixels;
using graphics_test::Describe;
using graphics_test::GraphicsTest;
using graphics_test::InkBox;
using graphics_test::PixelAt;

// Fills (10,10)-(49,49) with pixels of every colour but 0.
void DrawSomething() {
  gfx::SetFillStyle(gfx::FillPattern::Solid, 8);
  gfx::Bar(10, 10, 49, 49);
  for (int i = 0; i < 15; ++i) {
    gfx::SetColour(i + 1);
    gfx::Line(10 + i, 10, 49, 49 - i);
  }
  gfx::PutPixel(10, 49, 7);
  gfx::PutPixel(49, 10, 9);
}

TEST_F(GraphicsTest, GetAndPutImageRoundTripPixelForPixel) {
  DrawSomething();
  const std::vector<std::uint8_t> before(gfx::PagePixels(0), gfx::PagePixels(0) + gfx::ScreenWidth * gfx::ScreenHeight);
  EXPECT_EQ(gfx::ImageSize(10, 10, 49, 49), 4u + 40 * 40);
  const gfx::ScreenImage image = gfx::GetImage(49, 49, 10, 10);  // corners in any order
  ASSERT_EQ(image.width, 40);
  ASSERT_EQ(image.height, 40);
  EXPECT_EQ(image.pixels[0 * 40 + 39], 9);
  EXPECT_EQ(image.pixels[39 * 40 + 0], 7);

  gfx::SetFillStyle(gfx::FillPattern::Solid, 3);
  gfx::Bar(0, 0, 100, 100);
  gfx::SetWriteMode(gfx::WriteMode::Xor);  // PutImage copies regardless
  gfx::PutImage(10, 10, image);
  gfx::SetFillStyle(gfx::FillPattern::Empty, 0);
  gfx::Bar(0, 0, 9, 100);
  gfx::Bar(50, 0, 100, 100);
  gfx::Bar(10, 0, 49, 9);
  gfx::Bar(10, 50, 49, 100);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), gfx::PagePixels(0)));

  // Elsewhere, through a viewport, and onto the other page.
  gfx::SetActivePage(1);
  gfx::SetViewport(200, 100, 639, 349, true);
  gfx::PutImage(0, 0, image);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) ASSERT_EQ(PixelAt(200 + x, 100 + y, 1), PixelAt(10 + x, 10 + y));
  }
}

TEST_F(GraphicsTest, ImagesAtTheEdgeAreClipped) {
  DrawSomething();
  // Capturing past the page reads colour 0 there.
  const gfx::ScreenImage image = gfx::GetImage(620, 340, 659, 379);
  ASSERT_EQ(image.width, 40);
  EXPECT_EQ(image.pixels.size(), 1600u);
  // Putting past the page or the viewport writes only what is inside.
  const gfx::ScreenImage tile = gfx::GetImage(10, 10, 49, 49);
  gfx::ResetGraphics();
  gfx::PutImage(620, 340, tile);
  EXPECT_EQ(Describe(InkBox()), "(620,340)-(639,349)");
  gfx::ResetGraphics();
  gfx::SetViewport(0, 0, 29, 29, true);
  gfx::PutImage(-10, -10, tile);
  EXPECT_EQ(PixelAt(0, 0), tile.pixels[10 * 40 + 10]);
  EXPECT_LE(InkBox().right, 29);
  gfx::PutImage(INT_MIN, INT_MAX, tile);
  gfx::PutImage(INT_MAX, INT_MIN, tile);

  // A rectangle larger than the screen cannot be saved.
  EXPECT_EQ(gfx::ImageSize(-1000000, 0, 1000000, 10), 0u);
  const gfx::ScreenImage none = gfx::GetImage(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  EXPECT_EQ(none.width, 0);
  EXPECT_TRUE(none.pixels.empty());
  gfx::PutImage(0, 0, none);
  gfx::ScreenImage broken;
  broken.width = 10;
  broken.height = 10;  // but no pixels
  gfx::PutImage(0, 0, broken);
}

TEST_F(GraphicsTest, PixelRunsToWriteLieWhollyOnThePage) {
  // A run goes on into the next row.
  std::uint8_t* run = gfx::PixelRunToWrite(1, 600, 100);
  ASSERT_NE(run, nullptr);
  std::fill(run, run + 100, 9);
  EXPECT_EQ(PixelAt(599, 0, 1), 0);
  EXPECT_EQ(PixelAt(600, 0, 1), 9);
  EXPECT_EQ(PixelAt(59, 1, 1), 9);
  EXPECT_EQ(PixelAt(60, 1, 1), 0);
  EXPECT_EQ(CountPixels(9, 1), 100);
  const std::uint64_t shown = gfx::VisualGeneration();
  EXPECT_NE(gfx::PixelRunToWrite(0, 640 * 350 - 100, 100), nullptr);
  EXPECT_NE(gfx::VisualGeneration(), shown) << "the shown page counts as changed";
  // Nothing that reaches off the page, nor a page that is not there.
  EXPECT_EQ(gfx::PixelRunToWrite(0, 640 * 350 - 99, 100), nullptr);
  EXPECT_EQ(gfx::PixelRunToWrite(0, -1, 100), nullptr);
  EXPECT_EQ(gfx::PixelRunToWrite(0, 0, -1), nullptr);
  EXPECT_EQ(gfx::PixelRunToWrite(2, 0, 100), nullptr);
}

TEST_F(GraphicsTest, PackedTileRecordsPutTheHighNibbleLeft) {
  std::array<std::uint8_t, 800> record{};
  record[0] = 0x12;
  record[20] = 0x30;                  // row 1 starts with colour 3
  record[20 * 39 + 19] = 0xAB;        // last pair of the last row
  gfx::PutPixel(354 + 5, 20 + 5, 9);  // replaced: no transparency
  gfx::DrawPackedTile(0, 354, 20, record.data());
  EXPECT_EQ(PixelAt(354, 20), 1);
  EXPECT_EQ(PixelAt(355, 20), 2);
  EXPECT_EQ(PixelAt(354, 21), 3);
  EXPECT_EQ(PixelAt(392, 59), 10);
  EXPECT_EQ(PixelAt(393, 59), 11);
  EXPECT_EQ(PixelAt(359, 25), 0);
  EXPECT_EQ(Describe(InkBox()), "(354,20)-(393,59)");

  // Partly off the page: clipped, never wrapped onto the next row.
  gfx::ResetGraphics();
  record.fill(0x77);
  gfx::DrawPackedTile(1, 620, 340, record.data());
  EXPECT_EQ(CountPixels(7, 1), 20 * 10);
  gfx::DrawPackedTile(1, -30, INT_MIN, record.data());
  gfx::DrawPackedTile(1, INT_MAX, 0, record.data());
  EXPECT_EQ(CountPixels(7, 1), 20 * 10);
}

}  // namespace
