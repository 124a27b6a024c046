// Text placement in both fonts, and the glyphs the program depends on.

#include <climits>
#include <string>
#include <vector>

#include "platform/graphics/fonts/font8x8.h"
#include "tests/unit/platform_graphics_support.h"

namespace {

using graphics_test::Box;
using graphics_test::CountPixels;
using graphics_test::Describe;
using graphics_test::GraphicsTest;
using graphics_test::InkBox;
using H = gfx::HorizontalJustify;
using V = gfx::VerticalJustify;

const std::string FullBlocks = "\xDB\xDB";  // two solid cells: the box is the cell

struct PlacementCase {
  H horizontal;
  V vertical;
  Box expected;  // of FullBlocks at (100, 50), size 1
};

TEST_F(GraphicsTest, BitmapTextPlacementUnderEveryJustification) {
  const std::vector<PlacementCase> cases = {
      {H::Left, V::Top, {100, 50, 115, 57}},     {H::Left, V::Bottom, {100, 43, 115, 50}},
      {H::Left, V::Centre, {100, 46, 115, 53}},  {H::Centre, V::Top, {92, 50, 107, 57}},
      {H::Centre, V::Centre, {92, 46, 107, 53}}, {H::Right, V::Bottom, {84, 43, 99, 50}},
      {H::Right, V::Top, {84, 50, 99, 57}},
  };
  for (const PlacementCase& c : cases) {
    gfx::ResetGraphics();
    gfx::SetTextJustify(c.horizontal, c.vertical);
    gfx::OutTextXY(100, 50, FullBlocks);
    EXPECT_EQ(Describe(InkBox()), Describe(c.expected))
        << static_cast<int>(c.horizontal) << "/" << static_cast<int>(c.vertical);
  }
  // Size 3: 24 pixels per cell.
  gfx::ResetGraphics();
  gfx::SetTextStyle(gfx::TextFont::Default, 3);
  EXPECT_EQ(gfx::TextWidth(FullBlocks), 48);
  EXPECT_EQ(gfx::TextHeight(FullBlocks), 24);
  gfx::SetTextJustify(H::Centre, V::Centre);
  gfx::OutTextXY(100, 50, FullBlocks);
  EXPECT_EQ(Describe(InkBox()), "(76,38)-(123,61)");
  EXPECT_EQ(CountPixels(15), 48 * 24);
}

TEST_F(GraphicsTest, TextSizeIsKeptWithinOneToTen) {
  gfx::SetTextStyle(gfx::TextFont::Default, 0);
  EXPECT_EQ(gfx::TextHeight("x"), 8);
  gfx::SetTextStyle(gfx::TextFont::Default, 99);
  EXPECT_EQ(gfx::TextHeight("x"), 80);
  EXPECT_EQ(gfx::TextWidth("abc"), 240);
}

TEST_F(GraphicsTest, OutTextAdvancesOnlyWhenLeftJustified) {
  gfx::SetTextJustify(H::Left, V::Bottom);
  gfx::MoveTo(10, 20);
  gfx::OutText("abc");
  EXPECT_EQ(gfx::GetX(), 34);
  EXPECT_EQ(gfx::GetY(), 20);
  gfx::OutText("d");
  EXPECT_EQ(gfx::GetX(), 42);
  const Box box = InkBox();  // four cells from (10,13) to (41,20)
  EXPECT_EQ(box.left, 10);
  EXPECT_GE(box.top, 13);
  EXPECT_LE(box.bottom, 20);
  EXPECT_GE(box.right, 35);  // "d" went into the fourth cell
  EXPECT_LE(box.right, 41);

  gfx::SetTextStyle(gfx::TextFont::Triplex, 4);
  const int width = gfx::TextWidth("Hi");
  gfx::OutText("Hi");
  EXPECT_EQ(gfx::GetX(), 42 + width);

  gfx::SetTextJustify(H::Centre, V::Bottom);
  gfx::OutText("Hi");
  EXPECT_EQ(gfx::GetX(), 42 + width);
}

TEST_F(GraphicsTest, TriplexHeightFollowsTheOldScaleFactors) {
  // Capital height in font units is 21 (cap line to baseline); the text
  // height counts both rows: nearest(21 * factor) + 1.
  const int expected[10] = {14, 15, 17, 22, 29, 36, 43, 57, 64, 71};
  for (int size = 1; size <= 10; ++size) {
    gfx::SetTextStyle(gfx::TextFont::Triplex, size);
    EXPECT_EQ(gfx::TextHeight("H"), expected[size - 1]) << "size " << size;
  }
  gfx::SetTextStyle(gfx::TextFont::Triplex, 4);
  EXPECT_EQ(gfx::TextWidth("H"), 24);  // one unit per pixel: the cell is 24 wide
  EXPECT_EQ(gfx::TextWidth(""), 0);
  gfx::SetTextStyle(gfx::TextFont::Triplex, 8);  // 8/3 pixels per unit
  EXPECT_EQ(gfx::TextWidth("H"), 64);
}

TEST_F(GraphicsTest, TriplexCapitalsFillTheirBoxUnderEveryJustification) {
  const std::string text = "HEIT";
  for (int size : {1, 2, 4, 8}) {
    for (H horizontal : {H::Left, H::Centre, H::Right}) {
      for (V vertical : {V::Bottom, V::Centre, V::Top}) {
        gfx::ResetGraphics();
        gfx::SetTextStyle(gfx::TextFont::Triplex, size);
        gfx::SetTextJustify(horizontal, vertical);
        const int width = gfx::TextWidth(text);
        const int height = gfx::TextHeight(text);
        gfx::OutTextXY(300, 150, text);
        const int left = horizontal == H::Left ? 300 : horizontal == H::Centre ? 300 - width / 2 : 300 - width;
        const int top = vertical == V::Top ? 150 : vertical == V::Centre ? 150 - height / 2 : 150 - height + 1;
        const Box box = InkBox();
        const std::string where = "size " + std::to_string(size) + " justify " +
                                  std::to_string(static_cast<int>(horizontal)) + "/" +
                                  std::to_string(static_cast<int>(vertical)) + " box " + Describe(box);
        // Capitals reach from the cap line down to the baseline exactly,
        // and stay inside their cells, with no more than the side bearings
        // left over.
        EXPECT_EQ(box.top, top) << where;
        EXPECT_EQ(box.bottom, top + height - 1) << where;
        EXPECT_GE(box.left, left) << where;
        EXPECT_LE(box.right, left + width - 1) << where;
        EXPECT_GE(box.right - box.left + 1, width * 3 / 4) << where;
      }
    }
  }
}

TEST_F(GraphicsTest, EveryTriplexCharacterStaysWithinItsWidth) {
  gfx::SetTextJustify(H::Left, V::Bottom);
  for (int size = 1; size <= 10; ++size) {
    gfx::SetTextStyle(gfx::TextFont::Triplex, size);
    for (int code = 33; code <= 126; ++code) {
      const std::string text(1, static_cast<char>(code));
      gfx::SetFillStyle(gfx::FillPattern::Empty, 0);
      gfx::Bar(90, 100, 230, 240);
      gfx::OutTextXY(100, 200, text);
      const Box box = InkBox(0, {90, 100, 230, 240});
      ASSERT_FALSE(box.empty()) << code;
      EXPECT_GE(box.left, 100) << "size " << size << " code " << code;
      EXPECT_LE(box.right, 100 + gfx::TextWidth(text) - 1) << "size " << size << " code " << code;
    }
  }
}

TEST_F(GraphicsTest, TriplexDescendersHangBelowTheBaseline) {
  gfx::SetTextStyle(gfx::TextFont::Triplex, 4);
  gfx::SetTextJustify(H::Left, V::Bottom);
  gfx::OutTextXY(100, 100, "g");
  EXPECT_GT(InkBox().bottom, 100);
  EXPECT_LT(InkBox().top, 100);
}

TEST_F(GraphicsTest, TextIsClippedAndSurvivesFarOutPositions) {
  gfx::SetViewport(0, 0, 9, 9, true);
  gfx::OutTextXY(5, 5, FullBlocks);
  EXPECT_EQ(CountPixels(15), 25);

  gfx::ResetGraphics();
  const std::string line(200, 'W');
  for (gfx::TextFont font : {gfx::TextFont::Default, gfx::TextFont::Triplex}) {
    gfx::SetTextStyle(font, 10);
    for (H horizontal : {H::Left, H::Centre, H::Right}) {
      gfx::SetTextJustify(horizontal, V::Centre);
      gfx::OutTextXY(-1000000, 100, line);
      gfx::OutTextXY(1000000, 100, line);
      gfx::OutTextXY(100, INT_MIN, line);
      gfx::OutTextXY(INT_MAX, INT_MAX, line);
      gfx::MoveTo(INT_MAX - 3, 0);
      gfx::OutText(line);
    }
  }
  EXPECT_TRUE(InkBox().empty());
}

// Reads a glyph back from the screen as 8 rows of bits.
std::vector<int> DrawnGlyph(unsigned char code) {
  gfx::ResetGraphics();
  gfx::OutTextXY(0, 0, std::string(1, static_cast<char>(code)));
  std::vector<int> rows;
  for (int y = 0; y < 8; ++y) {
    int bits = 0;
    for (int x = 0; x < 8; ++x) bits = bits << 1 | (gfx::GetPixel(x, y) != 0);
    rows.push_back(bits);
  }
  return rows;
}

TEST_F(GraphicsTest, BitmapFontHasTheCharactersTheEditorShows) {
  // Printable ASCII: all distinct, all but the space have ink.
  std::vector<std::vector<int>> seen;
  for (int code = 33; code <= 126; ++code) {
    const std::vector<int> glyph = DrawnGlyph(static_cast<unsigned char>(code));
    EXPECT_NE(glyph, std::vector<int>(8, 0)) << code;
    for (const auto& other : seen) EXPECT_NE(glyph, other) << code;
    seen.push_back(glyph);
  }
  EXPECT_EQ(DrawnGlyph(' '), std::vector<int>(8, 0));

  // 179: a vertical bar through every row, one column band wide.
  const std::vector<int> bar = DrawnGlyph(179);
  for (int row : bar) EXPECT_EQ(row, bar[0]);
  EXPECT_NE(bar[0], 0);

  // 24 and 25: the same arrow pointing up and down.
  const std::vector<int> up = DrawnGlyph(24);
  const std::vector<int> down = DrawnGlyph(25);
  EXPECT_NE(up, down);
  std::vector<int> upTurned(up.rbegin() + 1, up.rend());
  EXPECT_EQ(std::vector<int>(down.begin(), down.end() - 1), upTurned);
  EXPECT_LT(__builtin_popcount(up[6]), __builtin_popcount(up[1]));  // point at the top

  // 251: the check mark (square root): its long stroke is at the top right,
  // the tick at the bottom left.
  const std::vector<int> check = DrawnGlyph(251);
  EXPECT_GE(__builtin_popcount(check[0]), 4);
  EXPECT_NE(check[5] & 0xE0, 0);
  EXPECT_EQ(check[0] & 0x80, 0);
}

}  // namespace
