// Presenting the visual page: through an accelerated renderer, or straight
// into the window surface (see sdl_present.h).

#include "platform/host/sdl/sdl_present.h"

#include "platform/graphics/graphics.h"
#include "platform/host/shared/host.h"
#include "setformat/palette.h"

namespace display {

namespace {

constexpr gfx::ScreenRect WholeScreen{0, 0, gfx::ScreenWidth - 1, gfx::ScreenHeight - 1};

bool OpenRenderer(Presenter& p, Uint32 flags) {
  p.renderer.reset(SDL_CreateRenderer(p.window, -1, flags));
  if (p.renderer)
    p.texture.reset(SDL_CreateTexture(p.renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                      gfx::ScreenWidth, gfx::ScreenHeight));
  if (!p.texture) {
    p.renderer.reset();
    return false;
  }
  SDL_SetTextureScaleMode(p.texture.get(), SDL_ScaleModeNearest);
  return true;
}

// Converts a rectangle of the page into the texture (locked alone, so the
// rest of the texture keeps what it showed).
void ConvertIntoTexture(SDL_Texture* texture, const std::uint8_t* page, const std::array<std::uint32_t, 16>& colours,
                        const gfx::ScreenRect& r) {
  const SDL_Rect area{r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, &area, &pixels, &pitch) != 0) return;
  for (int y = 0; y < area.h; ++y) {
    auto* out =
        reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
    const std::uint8_t* in = page + static_cast<std::ptrdiff_t>(r.top + y) * gfx::ScreenWidth + r.left;
    for (int x = 0; x < area.w; ++x) out[x] = colours[in[x] & 15];
  }
  SDL_UnlockTexture(texture);
}

void PresentWithRenderer(Presenter& p, const gfx::VisualChanges& changes, bool redrawAll) {
  std::array<std::uint32_t, 16> colours;
  for (int i = 0; i < 16; ++i)
    colours[static_cast<std::size_t>(i)] =
        0xFF000000u | p.egaColour[static_cast<std::size_t>(gfx::PaletteValue(i) & 63)];
  const std::uint8_t* page = gfx::PagePixels(gfx::VisualPage());
  if (redrawAll) {
    ConvertIntoTexture(p.texture.get(), page, colours, WholeScreen);
  } else {
    for (int i = 0; i < changes.count; ++i)
      ConvertIntoTexture(p.texture.get(), page, colours, changes.rects[static_cast<std::size_t>(i)]);
  }
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(p.renderer.get(), &w, &h);
  const Placement placed = PlaceScreen(w, h, p.squarePixels, p.integerScale);
  const SDL_Rect target{placed.x, placed.y, placed.width, placed.height};
  SDL_SetRenderDrawColor(p.renderer.get(), 0, 0, 0, 255);
  SDL_RenderClear(p.renderer.get());
  SDL_RenderCopy(p.renderer.get(), p.texture.get(), nullptr, &target);
  SDL_RenderPresent(p.renderer.get());
}

void PresentToSurface(Presenter& p, const gfx::VisualChanges& changes, bool redrawAll) {
  SDL_Surface* surface = SDL_GetWindowSurface(p.window);
  if (!surface || surface->format->BytesPerPixel != 4) return;
  if (surface->w != p.surfaceWidth || surface->h != p.surfaceHeight) {
    // A new size: the mapping is worked out once for it, and the new
    // surface holds nothing yet.
    p.scale = ScaleScreen(PlaceScreen(surface->w, surface->h, p.squarePixels, p.integerScale));
    p.surfaceWidth = surface->w;
    p.surfaceHeight = surface->h;
    redrawAll = true;
  }
  std::array<std::uint32_t, 16> colours;
  for (int i = 0; i < 16; ++i) {
    const std::uint32_t rgb = p.egaColour[static_cast<std::size_t>(gfx::PaletteValue(i) & 63)];
    colours[static_cast<std::size_t>(i)] = SDL_MapRGB(surface->format, static_cast<Uint8>(rgb >> 16),
                                                      static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb));
  }
  const std::uint8_t* page = gfx::PagePixels(gfx::VisualPage());
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  const PixelTarget target{static_cast<std::uint32_t*>(surface->pixels), surface->pitch};
  if (redrawAll) {
    FillBars(p.scale.placement, surface->w, surface->h, SDL_MapRGB(surface->format, 0, 0, 0), target);
    DrawScaled(p.scale, page, colours, WholeScreen, target);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(p.window);
    return;
  }
  std::array<SDL_Rect, gfx::MaxChangedRects> shown;
  int count = 0;
  for (int i = 0; i < changes.count; ++i) {
    const WindowRect r = DrawScaled(p.scale, page, colours, changes.rects[static_cast<std::size_t>(i)], target);
    if (r.width > 0) shown[static_cast<std::size_t>(count++)] = SDL_Rect{r.x, r.y, r.width, r.height};
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (count > 0) SDL_UpdateWindowSurfaceRects(p.window, shown.data(), count);
}

}  // namespace

bool WantsRenderer() { return host::GraphicsDeviceMayExist(); }

bool OpenPresenter(Presenter& p, SDL_Window* window, bool squarePixels, bool integerScale, bool renderer) {
  p.window = window;
  p.squarePixels = squarePixels;
  p.integerScale = integerScale;
  for (int v = 0; v < 64; ++v) p.egaColour[static_cast<std::size_t>(v)] = EgaToRgb(v);
  if (renderer) return OpenRenderer(p, 0);
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface && surface->format->BytesPerPixel == 4) return true;
  // A window surface of another depth: SDL's software renderer converts.
  return OpenRenderer(p, SDL_RENDERER_SOFTWARE);
}

void PresentChanges(Presenter& p, bool redrawAll) {
  const gfx::VisualChanges changes = gfx::TakeVisualChanges();
  redrawAll = redrawAll || changes.everything;
  if (p.renderer)
    PresentWithRenderer(p, changes, redrawAll);
  else
    PresentToSurface(p, changes, redrawAll);
}

}  // namespace display
