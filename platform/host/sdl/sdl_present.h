#pragma once
// How frames reach the window (part of the SDL back-end, used by
// sdl_display.cpp only).
//
// With a graphics device: an accelerated renderer and one streaming texture
// of the page, converted where the page changed and scaled by the device.
// Without one (a software-only X server, a remote display): no renderer at
// all; the changed rectangles of the page are scaled and converted through
// the palette straight into the window's own pixels, and only those are
// sent to the display. A frame then costs what changed, not the window's
// size. Everything is drawn again only after a resize, an expose, a palette
// change or a page flip.

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>

#include "platform/host/sdl/display_scaling.h"

namespace display {

struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

struct Presenter {
  SDL_Window* window = nullptr;
  bool squarePixels = false;
  bool integerScale = false;
  std::array<std::uint32_t, 64> egaColour{};  // RGB of every EGA register value
  // The accelerated path (also the last resort without a usable surface).
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer;
  std::unique_ptr<SDL_Texture, TextureDeleter> texture;
  // The window-surface path: the mapping for the surface's present size.
  ScreenScale scale;
  int surfaceWidth = -1;
  int surfaceHeight = -1;
};

// Whether a graphics device (or a renderer named in SDL_RENDER_DRIVER)
// should draw. Decided before the window opens, since the choice sets how
// SDL backs the window surface.
bool WantsRenderer();

// Chooses the way for a window just opened; false when neither works.
bool OpenPresenter(Presenter& presenter, SDL_Window* window, bool squarePixels, bool integerScale, bool renderer);

// Shows what changed of the visual page since the last frame, or all of it
// (and the bars around it) when `redrawAll`.
void PresentChanges(Presenter& presenter, bool redrawAll);

}  // namespace display
