// Scaling the screen into window pixels: at every window size the window
// shows exactly what SDL's software renderer made of the same page (so the
// window looks as it did when frames went through the renderer), and
// redrawing only the changed rectangles leaves the same pixels as drawing
// everything again.

#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/host/sdl/display_scaling.h"
#include "platform/host/shared/display_geometry.h"

namespace {

using display::PixelTarget;
using display::Placement;
using display::ScreenScale;

struct WindowSize {
  int width;
  int height;
  bool squarePixels;
};

std::string Name(const WindowSize& s) {
  return std::to_string(s.width) + "x" + std::to_string(s.height) + (s.squarePixels ? " square" : "");
}

// Whole multiples, the default windows of common desktops, the smallest
// window, a pixel more than the screen, and shapes that letterbox either way.
const WindowSize Sizes[] = {
    {640, 350, true},    {1280, 700, true},   {640, 350, false},   {933, 700, false}, {1280, 960, false},
    {1920, 1440, false}, {2333, 1750, false}, {3840, 2160, false}, {160, 87, false},  {641, 351, true},
    {700, 700, false},   {1500, 400, false},  {333, 1000, true},   {1024, 768, true},
};

using Page = std::vector<std::uint8_t>;
using Window = std::vector<std::uint32_t>;

Page RandomPage(unsigned seed) {
  std::mt19937 random(seed);
  Page page(gfx::ScreenWidth * gfx::ScreenHeight);
  for (std::uint8_t& p : page) p = static_cast<std::uint8_t>(random() % 16);
  return page;
}

// Sixteen colours, all different and none black.
std::array<std::uint32_t, 16> Colours() {
  std::array<std::uint32_t, 16> colours;
  for (std::uint32_t i = 0; i < 16; ++i) colours[i] = 0x102030u + i * 0x0B0705u;
  return colours;
}

PixelTarget Target(Window& window, int width) {
  return {window.data(), width * static_cast<int>(sizeof(std::uint32_t))};
}

Window DrawnWhole(const WindowSize& s, const Page& page) {
  Window window(static_cast<std::size_t>(s.width) * s.height, 0xDEADBEEFu);
  const ScreenScale scale = display::ScaleScreen(display::PlaceScreen(s.width, s.height, s.squarePixels));
  display::FillBars(scale.placement, s.width, s.height, 0, Target(window, s.width));
  display::DrawScaled(scale, page.data(), Colours(), {0, 0, gfx::ScreenWidth - 1, gfx::ScreenHeight - 1},
                      Target(window, s.width));
  return window;
}

// The window as SDL's software renderer drew it: the page converted into a
// streaming texture, the window cleared black, the texture copied into the
// placed rectangle with nearest-neighbour scaling.
Window RenderedBySdl(const WindowSize& s, const Page& page) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, s.width, s.height, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                                      gfx::ScreenWidth, gfx::ScreenHeight)
                                  : nullptr;
  Window window;
  if (texture) {
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    void* pixels = nullptr;
    int pitch = 0;
    SDL_LockTexture(texture, nullptr, &pixels, &pitch);
    const auto colours = Colours();
    for (int y = 0; y < gfx::ScreenHeight; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
      for (int x = 0; x < gfx::ScreenWidth; ++x)
        row[x] = 0xFF000000u | colours[page[static_cast<std::size_t>(y) * gfx::ScreenWidth + x]];
    }
    SDL_UnlockTexture(texture);
    const Placement p = display::PlaceScreen(s.width, s.height, s.squarePixels);
    const SDL_Rect target{p.x, p.y, p.width, p.height};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &target);
    SDL_RenderPresent(renderer);
    for (int y = 0; y < s.height; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                               y * surface->pitch);
      // The top byte of this format is padding; the renderer leaves the
      // texture's alpha there, the display ignores it.
      for (int x = 0; x < s.width; ++x) window.push_back(row[x] & 0x00FFFFFFu);
    }
  }
  if (texture) SDL_DestroyTexture(texture);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (surface) SDL_FreeSurface(surface);
  return window;
}

// "" when equal, else where the first difference is.
std::string FirstDifference(const Window& a, const Window& b, int width) {
  if (a.size() != b.size()) return "sizes differ";
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i])
      return "window pixel (" + std::to_string(i % static_cast<std::size_t>(width)) + "," +
             std::to_string(i / static_cast<std::size_t>(width)) + ")";
  }
  return "";
}

TEST(DisplayScaling, TheWindowShowsWhatSdlsSoftwareRendererShowed) {
  const Page page = RandomPage(1);
  for (const WindowSize& s : Sizes) {
    const Window ours = DrawnWhole(s, page);
    const Window sdl = RenderedBySdl(s, page);
    ASSERT_FALSE(sdl.empty()) << Name(s) << ": " << SDL_GetError();
    EXPECT_EQ(FirstDifference(ours, sdl, s.width), "") << Name(s);
  }
}

TEST(DisplayScaling, MappingAtKnownSizes) {
  // Twice the size: every screen pixel is a 2x2 block.
  ScreenScale scale = display::ScaleScreen(display::PlaceScreen(1280, 700, true));
  for (int i = 0; i < 1280; ++i) ASSERT_EQ(scale.sourceColumn[static_cast<std::size_t>(i)], i / 2) << i;
  for (int j = 0; j < 700; ++j) ASSERT_EQ(scale.sourceRow[static_cast<std::size_t>(j)], j / 2) << j;
  EXPECT_EQ(display::WindowArea(scale, {3, 4, 3, 4}), (display::WindowRect{6, 8, 2, 2}));

  // 1:1 shows every pixel once.
  scale = display::ScaleScreen(display::PlaceScreen(640, 350, true));
  EXPECT_EQ(display::WindowArea(scale, {10, 20, 25, 30}), (display::WindowRect{10, 20, 16, 11}));

  // The default 4:3 window of a 1280x1024 desktop: 933 columns for 640,
  // rows doubled; a column is one or two window columns wide, none skipped.
  scale = display::ScaleScreen(display::PlaceScreen(933, 700, false));
  EXPECT_EQ(std::vector<int>(scale.sourceColumn.begin(), scale.sourceColumn.begin() + 8),
            (std::vector<int>{0, 1, 1, 2, 3, 3, 4, 5}));
  EXPECT_EQ(display::WindowArea(scale, {1, 0, 1, 0}), (display::WindowRect{1, 0, 2, 2}));
  for (int x = 0; x < gfx::ScreenWidth; ++x) {
    const int width =
        scale.firstColumn[static_cast<std::size_t>(x + 1)] - scale.firstColumn[static_cast<std::size_t>(x)];
    ASSERT_TRUE(width == 1 || width == 2) << x;
  }

  // Smaller than the screen: some pixels are shown nowhere, the rest once.
  scale = display::ScaleScreen(display::PlaceScreen(160, 87, false));
  int shown = 0;
  for (int x = 0; x < gfx::ScreenWidth; ++x) {
    const int width =
        scale.firstColumn[static_cast<std::size_t>(x + 1)] - scale.firstColumn[static_cast<std::size_t>(x)];
    ASSERT_LE(width, 1) << x;
    shown += width;
    if (width == 0) {
      EXPECT_EQ(display::WindowArea(scale, {x, 0, x, 349}).width, 0) << x;
    }
  }
  EXPECT_EQ(shown, scale.placement.width);
}

TEST(DisplayScaling, RedrawingTheChangedRectanglesEqualsRedrawingEverything) {
  const gfx::ScreenRect changed[] = {
      {0, 0, 0, 0},       {639, 349, 639, 349}, {100, 37, 115, 52}, {0, 120, 639, 120},
      {301, 0, 301, 349}, {500, 300, 639, 349}, {7, 7, 9, 300},
  };
  for (const WindowSize& s : Sizes) {
    Page page = RandomPage(2);
    Window window = DrawnWhole(s, page);
    const ScreenScale scale = display::ScaleScreen(display::PlaceScreen(s.width, s.height, s.squarePixels));
    const Page other = RandomPage(3);
    for (const gfx::ScreenRect& r : changed) {
      for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x)
          page[static_cast<std::size_t>(y) * gfx::ScreenWidth + x] =
              other[static_cast<std::size_t>(y) * gfx::ScreenWidth + x];
      const display::WindowRect drawn = display::DrawScaled(scale, page.data(), Colours(), r, Target(window, s.width));
      EXPECT_EQ(drawn, display::WindowArea(scale, r)) << Name(s);
    }
    EXPECT_EQ(FirstDifference(window, DrawnWhole(s, page), s.width), "") << Name(s);
  }
}

}  // namespace
