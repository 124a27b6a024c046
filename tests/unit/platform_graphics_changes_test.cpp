// What the presenter is told to show again: every pixel a drawing operation
// changes on the visual page lies in a rectangle it marked, and the marks
// stay close to what was drawn, so a small change makes a small frame.

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/unit/platform_graphics_support.h"

namespace {

using graphics_test::GraphicsTest;

using Page = std::vector<std::uint8_t>;

Page Copy(int page = 0) {
  const std::uint8_t* pixels = gfx::PagePixels(page);
  return Page(pixels, pixels + gfx::ScreenWidth * gfx::ScreenHeight);
}

// Every pixel gets a random colour, so nearly every write changes one.
void Noise(int page = 0) {
  std::mt19937 random(7);
  const int count = gfx::ScreenWidth * gfx::ScreenHeight;
  std::uint8_t* pixels = gfx::PixelRunToWrite(page, 0, count);
  for (int i = 0; i < count; ++i) pixels[i] = static_cast<std::uint8_t>(random() % 16);
}

bool Holds(const gfx::ScreenRect& r, int x, int y) {
  return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
}

long long Area(const gfx::VisualChanges& changes) {
  long long area = 0;
  for (int i = 0; i < changes.count; ++i) {
    const gfx::ScreenRect& r = changes.rects[static_cast<std::size_t>(i)];
    area += static_cast<long long>(r.right - r.left + 1) * (r.bottom - r.top + 1);
  }
  return area;
}

// The changed pixels of the visual page outside every marked rectangle.
int Unmarked(const Page& before, const gfx::VisualChanges& changes) {
  const Page after = Copy(gfx::VisualPage());
  int missed = 0;
  for (int y = 0; y < gfx::ScreenHeight; ++y) {
    for (int x = 0; x < gfx::ScreenWidth; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * gfx::ScreenWidth + x;
      if (before[i] == after[i] || changes.everything) continue;
      bool marked = false;
      for (int r = 0; r < changes.count && !marked; ++r)
        marked = Holds(changes.rects[static_cast<std::size_t>(r)], x, y);
      if (!marked) ++missed;
    }
  }
  return missed;
}

struct Case {
  std::string name;
  std::function<void()> draw;
  std::function<void()> setup = [] {};  // drawn before the page is compared
};

TEST_F(GraphicsTest, EveryChangedPixelLiesInAMarkedRectangle) {
  std::vector<std::uint8_t> record(800);
  for (std::size_t i = 0; i < record.size(); ++i) record[i] = static_cast<std::uint8_t>(i * 37);
  const std::vector<Case> cases = {
      {"pixel", [] { gfx::PutPixel(5, 5, gfx::GetPixel(5, 5) ^ 1); }},
      {"line", [] { gfx::Line(300, 200, 10, 10); }},
      {"XOR line",
       [] {
         gfx::SetWriteMode(gfx::WriteMode::Xor);
         gfx::Line(0, 349, 639, 0);
       }},
      {"line cut by the viewport",
       [] {
         gfx::SetViewport(100, 100, 200, 200, true);
         gfx::Line(-50, -50, 500, 400);
       }},
      {"rectangle", [] { gfx::Rectangle(400, 300, 20, 30); }},
      {"XOR rectangle in a viewport",
       [] {
         gfx::SetViewport(50, 50, 150, 150, true);
         gfx::SetWriteMode(gfx::WriteMode::Xor);
         gfx::Rectangle(-10, 20, 300, 60);
       }},
      {"bar",
       [] {
         gfx::SetFillStyle(gfx::FillPattern::Interleave, 4);
         gfx::Bar(600, 10, 700, 100);
       }},
      {"3-D bar", [] { gfx::Bar3D(30, 40, 90, 60); }},
      {"circle", [] { gfx::Circle(320, 175, 100); }},
      {"circle cut by the viewport",
       [] {
         gfx::SetViewport(300, 100, 400, 200, true);
         gfx::Circle(0, 0, 150);
       }},
      {"flood fill",
       [] {
         gfx::SetFillStyle(gfx::FillPattern::Solid, 2);
         gfx::FloodFill(120, 115, 15);
       },
       [] {
         gfx::SetFillStyle(gfx::FillPattern::Solid, 0);
         gfx::Bar(101, 101, 139, 129);
         gfx::SetColour(15);
         gfx::Rectangle(100, 100, 140, 130);
       }},
      {"text, default font, centred",
       [] {
         gfx::SetTextStyle(gfx::TextFont::Default, 2);
         gfx::SetTextJustify(gfx::HorizontalJustify::Centre, gfx::VerticalJustify::Centre);
         gfx::OutTextXY(320, 175, "Hello, tiles");
       }},
      {"text at the current position",
       [] {
         gfx::MoveTo(630, 5);
         gfx::OutText("edge");
       }},
      {"text, triplex with descenders",
       [] {
         gfx::SetTextStyle(gfx::TextFont::Triplex, 4);
         gfx::OutTextXY(200, 200, "Jgy_|");
       }},
      {"image at the corner",
       [] {
         const gfx::ScreenImage image = gfx::GetImage(10, 10, 39, 29);
         gfx::PutImage(625, 340, image);
       }},
      {"pixel run across rows",
       [] {
         std::uint8_t* run = gfx::PixelRunToWrite(0, 635, 10);
         for (int i = 0; i < 10; ++i) run[i] ^= 1;
       }},
      {"packed tile at the corner", [&] { gfx::DrawPackedTile(0, 620, 330, record.data()); }},
  };
  for (const Case& c : cases) {
    gfx::ResetGraphics();
    Noise();
    c.setup();
    gfx::TakeVisualChanges();
    const Page before = Copy();
    c.draw();
    const gfx::VisualChanges changes = gfx::TakeVisualChanges();
    EXPECT_TRUE(before != Copy()) << c.name << ": the case draws nothing";
    EXPECT_FALSE(changes.everything) << c.name;
    EXPECT_EQ(Unmarked(before, changes), 0) << c.name;
  }
}

TEST_F(GraphicsTest, MarksStayCloseToWhatWasDrawn) {
  gfx::TakeVisualChanges();
  gfx::PutPixel(5, 6, 3);
  gfx::VisualChanges changes = gfx::TakeVisualChanges();
  ASSERT_EQ(changes.count, 1);
  EXPECT_EQ(changes.rects[0], (gfx::ScreenRect{5, 6, 5, 6}));

  // The pointer moved across the screen: its old place and its new one.
  const gfx::ScreenImage pointer = gfx::GetImage(0, 0, 15, 15);
  gfx::PutImage(10, 10, pointer);
  gfx::PutImage(500, 300, pointer);
  changes = gfx::TakeVisualChanges();
  ASSERT_EQ(changes.count, 2);
  EXPECT_EQ(Area(changes), 2 * 16 * 16);

  // A large outline is its four edges, not its inside.
  gfx::Rectangle(20, 30, 419, 329);
  changes = gfx::TakeVisualChanges();
  EXPECT_LE(Area(changes), 2 * 400 + 2 * 300);

  // Scattered marks beyond the rectangles there are still cover everything.
  const Page before = Copy();
  for (int i = 0; i < 3 * gfx::MaxChangedRects; ++i) gfx::PutPixel(i * 25, (i * 97) % 350, 9);
  changes = gfx::TakeVisualChanges();
  EXPECT_LE(changes.count, gfx::MaxChangedRects);
  EXPECT_EQ(Unmarked(before, changes), 0);
}

TEST_F(GraphicsTest, PagePaletteAndResetChangeEverythingAndTakingClears) {
  EXPECT_TRUE(gfx::TakeVisualChanges().everything);  // a fresh screen is shown whole
  const gfx::VisualChanges none = gfx::TakeVisualChanges();
  EXPECT_FALSE(none.everything);
  EXPECT_EQ(none.count, 0);

  gfx::SetActivePage(1);
  gfx::Bar(0, 0, 100, 100);
  const gfx::VisualChanges hidden = gfx::TakeVisualChanges();
  EXPECT_FALSE(hidden.everything);
  EXPECT_EQ(hidden.count, 0);  // drawing on the hidden page shows nothing

  gfx::SetVisualPage(1);
  EXPECT_TRUE(gfx::TakeVisualChanges().everything);
  gfx::SetPalette(2, 9);
  EXPECT_TRUE(gfx::TakeVisualChanges().everything);
  gfx::ResetGraphics();
  EXPECT_TRUE(gfx::TakeVisualChanges().everything);
}

}  // namespace
