// The scan-line seed fill on a plain array standing for the screen, with
// the tile face as its window.

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <random>

#include "tests/support/blank_tile.h"
#include "tests/support/screen_geometry.h"
#include "tools/seed_fill.h"

namespace {

namespace screen = testsupport::screen;

// Screen coordinates of the face in the preview.
constexpr FillWindow Face{screen::FaceArea.x1, screen::FaceArea.x2, screen::FaceArea.y1, screen::FaceArea.y2};

struct Screen {
  std::array<std::array<int, 64>, 64> pixel{};  // [x][y]
  int stackFullReports = 0;
  int writesOutsideFace = 0;

  FillSurface Surface() {
    return FillSurface{
        [this](int x, int y) { return pixel.at(x).at(y); },
        [this](int x, int y, int colour) {
          if (x < Face.left || x > Face.right || y < Face.top || y > Face.bottom) ++writesOutsideFace;
          pixel.at(x).at(y) = colour;
        },
        [this] { ++stackFullReports; },
    };
  }
};

// The blank tile as NewTile paints it, placed at the preview.
Screen BlankTile() {
  Screen s;
  for (int r = 0; r < screen::TileSize; ++r)
    for (int c = 0; c < screen::TileSize; ++c)
      s.pixel[screen::PreviewLeft + c][screen::PreviewTop + r] = testsupport::BlankTilePixel(c, r);
  return s;
}

// What a fill must reach: the 4-connected area inside the face.
Screen ReferenceFill(Screen s, int x, int y, int oldColour, int newColour) {
  std::deque<std::pair<int, int>> queue{{x, y}};
  while (!queue.empty()) {
    auto [px, py] = queue.front();
    queue.pop_front();
    if (px < Face.left || px > Face.right || py < Face.top || py > Face.bottom) continue;
    if (s.pixel[px][py] != oldColour) continue;
    s.pixel[px][py] = newColour;
    queue.insert(queue.end(), {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}});
  }
  return s;
}

TEST(SeedFill, BlankFaceTurnsExactlyTheFace) {
  Screen s = BlankTile();
  const Screen before = s;
  SeedFill(s.Surface(), Face, 20, 30, 7, 4);
  for (int x = 0; x < 64; ++x) {
    for (int y = 0; y < 64; ++y) {
      const bool inFace = x >= Face.left && x <= Face.right && y >= Face.top && y <= Face.bottom;
      EXPECT_EQ(s.pixel[x][y], inFace ? 4 : before.pixel[x][y]) << x << "," << y;
    }
  }
  EXPECT_EQ(s.stackFullReports, 0);
}

TEST(SeedFill, NeverLeavesTheFaceAndKeepsCornerNeighboursApart) {
  Screen s;
  for (auto& column : s.pixel) column.fill(7);  // the colour runs on past the face
  // Two squares of 3 that touch only at a corner.
  for (int x = 10; x <= 14; ++x)
    for (int y = 30; y <= 34; ++y) s.pixel[x][y] = 3;
  for (int x = 15; x <= 19; ++x)
    for (int y = 35; y <= 39; ++y) s.pixel[x][y] = 3;
  SeedFill(s.Surface(), Face, 12, 32, 3, 5);
  EXPECT_EQ(s.pixel[14][34], 5);
  EXPECT_EQ(s.pixel[15][35], 3);
  EXPECT_EQ(s.pixel[19][39], 3);

  SeedFill(s.Surface(), Face, 30, 50, 7, 1);
  EXPECT_EQ(s.writesOutsideFace, 0);
  EXPECT_EQ(s.pixel[6][30], 7);
  EXPECT_EQ(s.pixel[41][30], 7);
  EXPECT_EQ(s.pixel[20][21], 7);
  EXPECT_EQ(s.pixel[20][56], 7);
  EXPECT_EQ(s.pixel[7][22], 1);
  EXPECT_EQ(s.pixel[40][55], 1);
}

TEST(SeedFill, NothingHappensForTheSameColourOrASeedOffTheFace) {
  Screen s = BlankTile();
  const Screen before = s;
  SeedFill(s.Surface(), Face, 20, 30, 7, 7);
  SeedFill(s.Surface(), Face, 5, 30, 8, 2);   // tile column 3, on the edge
  SeedFill(s.Surface(), Face, 20, 56, 8, 2);  // below the face
  EXPECT_EQ(s.pixel, before.pixel);
}

TEST(SeedFill, MatchesAPlainFloodFillWheneverTheStackHolds) {
  std::mt19937 random(7);
  int fullRuns = 0;
  for (int run = 0; run < 300; ++run) {
    Screen s;
    const double density = 0.1 + 0.05 * (run % 8);
    std::bernoulli_distribution wall(density);
    for (auto& column : s.pixel)
      for (int& p : column) p = wall(random) ? 2 : 0;
    s.pixel[24][38] = 0;
    const Screen expected = ReferenceFill(s, 24, 38, 0, 9);
    SeedFill(s.Surface(), Face, 24, 38, 0, 9);
    EXPECT_EQ(s.writesOutsideFace, 0);
    if (s.stackFullReports == 0) {
      EXPECT_EQ(s.pixel, expected.pixel) << "run " << run;
    } else {
      ++fullRuns;
      // Dropped segments may leave part of the area unfilled, nothing more.
      for (int x = 0; x < 64; ++x) {
        for (int y = 0; y < 64; ++y) {
          if (s.pixel[x][y] == 9) {
            EXPECT_EQ(expected.pixel[x][y], 9) << x << "," << y;
          }
        }
      }
    }
  }
  EXPECT_LT(fullRuns, 30);  // most runs were compared pixel for pixel
}

TEST(SeedFill, AFullStackIsReportedAndTheFillGoesOn) {
  // Single-pixel walls at every odd column of every odd row: the area is
  // one piece, but its spans pile up faster than 100 segments can hold.
  Screen s;
  for (int x = 0; x < 64; ++x)
    for (int y = 0; y < 64; ++y) s.pixel[x][y] = (x % 2 == 1 && y % 2 == 1) ? 6 : 0;
  const Screen expected = ReferenceFill(s, 8, 22, 0, 12);
  SeedFill(s.Surface(), Face, 8, 22, 0, 12);
  EXPECT_GT(s.stackFullReports, 0);
  for (int x = 0; x < 64; ++x) {
    for (int y = 0; y < 64; ++y) {
      if (s.pixel[x][y] == 12) {
        EXPECT_EQ(expected.pixel[x][y], 12) << x << "," << y;
      }
    }
  }
  EXPECT_EQ(s.writesOutsideFace, 0);
  int filled = 0;
  for (int x = Face.left; x <= Face.right; ++x)
    for (int y = Face.top; y <= Face.bottom; ++y) filled += s.pixel[x][y] == 12;
  EXPECT_GT(filled, 34 * 3);  // it went on past the overflow
}

}  // namespace
