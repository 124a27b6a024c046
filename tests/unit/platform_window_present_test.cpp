// Frames in the window on SDL's dummy video driver: after small changes the
// window holds the same pixels as after drawing everything again, at
// several window sizes, and the same as SDL's software renderer shows.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/graphics/graphics.h"
#include "platform/host/shared/display.h"

namespace {

using Pixels = std::vector<std::uint32_t>;

SDL_Window* TheWindow() {
  for (Uint32 id = 1; id < 1000; ++id)
    if (SDL_Window* found = SDL_GetWindowFromID(id)) return found;
  return nullptr;
}

// What the window shows, colour bits only (the rest of a pixel is padding).
Pixels Shown() {
  SDL_Surface* surface = SDL_GetWindowSurface(TheWindow());
  Pixels pixels;
  if (!surface || surface->format->BytesPerPixel != 4) return pixels;
  const Uint32 colourBits = surface->format->Rmask | surface->format->Gmask | surface->format->Bmask;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) pixels.push_back(row[x] & colourBits);
  }
  return pixels;
}

void Resize(int width, int height) {
  SDL_SetWindowSize(TheWindow(), width, height);
  display::Pump();
  display::Present();
}

// The window is shown whole again, as after an expose.
Pixels RedrawnWhole() {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_EXPOSED;
  e.window.windowID = SDL_GetWindowID(TheWindow());
  SDL_PushEvent(&e);
  display::Pump();
  display::Present();
  return Shown();
}

void Noise() {
  std::mt19937 random(11);
  const int count = gfx::ScreenWidth * gfx::ScreenHeight;
  std::uint8_t* pixels = gfx::PixelRunToWrite(gfx::VisualPage(), 0, count);
  for (int i = 0; i < count; ++i) pixels[i] = static_cast<std::uint8_t>(random() % 16);
}

// Small changes as the editor makes them: the pointer moves, a cell is
// plotted, a line is drawn, a readout is rewritten, a pixel at the corner.
void SmallChanges(int step) {
  const gfx::ScreenImage pointer = gfx::GetImage(0, 0, 15, 15);
  gfx::PutImage(100 + 37 * step, 80 + 11 * step, pointer);
  gfx::SetFillStyle(gfx::FillPattern::Solid, (step + 3) % 16);
  gfx::Bar(52, 22, 55, 25);
  gfx::SetColour(step % 16);
  gfx::Line(600, 10 + step, 10, 340 - step);
  gfx::OutTextXY(275, 256, "Color=" + std::to_string(step));
  gfx::PutPixel(639, 349, step % 16);
}

class WindowPresent : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }
  void TearDown() override {
    display::Close();
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_RENDER_DRIVER");
  }
  static void Open() {
    ASSERT_EQ(display::Open(display::Settings{}), gfx::GrOk);
    gfx::ResetGraphics();
    display::Pump();
    display::Present();
  }
};

TEST_F(WindowPresent, SmallChangesLeaveWhatAWholeRedrawShows) {
  Open();
  // The window is never smaller than 640x480 (every pixel shown).
  const struct { int width, height; } sizes[] = {{933, 700}, {1280, 960}, {640, 480}, {641, 481}};
  int step = 0;
  for (const auto& size : sizes) {
    Resize(size.width, size.height);
    Noise();
    display::Present();
    for (int i = 0; i < 3; ++i) {
      SmallChanges(++step);
      display::Present();
    }
    const Pixels afterChanges = Shown();
    ASSERT_EQ(afterChanges.size(), static_cast<std::size_t>(size.width) * size.height);
    EXPECT_TRUE(afterChanges == RedrawnWhole()) << size.width << "x" << size.height;
  }
}

TEST_F(WindowPresent, WindowSurfaceShowsWhatTheSoftwareRendererShowed) {
  // The same screen, once through SDL's software renderer (the way frames
  // were made before), once straight into the window surface.
  auto draw = [] {
    Resize(933, 700);
    Noise();
    display::Present();
    SmallChanges(1);
    display::Present();
    return Shown();
  };
  setenv("SDL_RENDER_DRIVER", "software", 1);
  Open();
  const Pixels rendered = draw();
  display::Close();
  unsetenv("SDL_RENDER_DRIVER");
  Open();
  const Pixels direct = draw();
  ASSERT_FALSE(direct.empty());
  EXPECT_TRUE(direct == rendered);
}

}  // namespace
