// Start and end of graphics, result codes, palette, drawing settings,
// viewport and pages.

#include <algorithm>
#include <array>

#include "platform/base/host_link.h"
#include "platform/graphics/fonts/font8x8.h"
#include "platform/graphics/fonts/triplex.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_internal.h"

namespace gfx {

namespace {

using Page = std::array<std::uint8_t, ScreenWidth * ScreenHeight>;
std::array<Page, PageCount> pages{};

// The registers as the adapter's BIOS sets them for this mode.
constexpr std::array<std::uint8_t, 16> DefaultPalette = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

detail::GraphicsState StartState() {
  detail::GraphicsState state;
  state.palette = DefaultPalette;
  state.visualChanges.everything = true;
  return state;
}

detail::GraphicsState state = StartState();

bool ValidPage(int page) { return page >= 0 && page < PageCount; }

}  // namespace

namespace detail {

GraphicsState& State() { return state; }

std::uint8_t* PageData(int page) { return pages[static_cast<std::size_t>(page)].data(); }

ClipRect DrawingClip() { return state.clip ? state.viewport : ClipRect{}; }

}  // namespace detail

// --- start and end -------------------------------------------------------

int RegisterDisplayDriver() {
  // The default font travels with the driver; a blank capital would mean
  // the table was not linked in properly.
  const auto& glyph = fonts::Font8x8[static_cast<unsigned char>('A')];
  if (std::all_of(std::begin(glyph), std::end(glyph), [](std::uint8_t row) { return row == 0; })) {
    state.result = GrInvalidDriver;
    return GrInvalidDriver;
  }
  return 3;  // the driver number of this adapter, as the old library numbered it
}

int RegisterTriplexFont() {
  for (const fonts::StrokeGlyph& glyph : fonts::TriplexGlyphs) {
    if (glyph.right < glyph.left || static_cast<std::size_t>(glyph.first) + glyph.count > fonts::TriplexPointCount) {
      state.result = GrInvalidFont;
      return GrInvalidFont;
    }
  }
  return 1;  // the font number of the triplex font
}

void ResetGraphics() {
  for (Page& page : pages) page.fill(0);
  const std::uint64_t generation = state.visualGeneration;
  const bool active = state.active;
  state = StartState();
  state.active = active;
  state.visualGeneration = generation;
  detail::EverythingChanged();
}

int InitGraphics() {
  const int code = hostlink::OpenDisplay();
  if (code < 0) {
    state.active = false;
    state.result = code;
    return code;
  }
  ResetGraphics();
  state.active = true;
  state.result = GrOk;
  return GrOk;
}

void CloseGraphics() {
  if (state.active) hostlink::CloseDisplay();
  state.active = false;
}

bool GraphicsActive() { return state.active; }

int GraphicsResult() { return state.result; }

std::string GraphicsErrorMessage(int code) {
  switch (code) {
    case GrOk: return "No error";
    case GrNoInitGraph: return "Graphics not installed";
    case GrNotDetected: return "Graphics hardware not detected";
    case GrFileNotFound: return "Device driver file not found";
    case GrInvalidDriver: return "Invalid device driver file";
    case GrNoLoadMem: return "Not enough memory to load driver";
    case GrNoScanMem: return "Out of memory in scan fill";
    case GrNoFloodMem: return "Out of memory in flood fill";
    case GrFontNotFound: return "Font file not found";
    case GrNoFontMem: return "Not enough memory to load font";
    case GrInvalidMode: return "Invalid graphics mode for selected driver";
    case GrError: return "Graphics error";
    case GrIoError: return "Graphics I/O error";
    case GrInvalidFont: return "Invalid font file";
    case GrInvalidFontNum: return "Invalid font number";
    case -15: return "Invalid device number";
    case GrInvalidVersion: return "Invalid File Version Number";
    default: return "Graphics error (" + std::to_string(code) + ")";
  }
}

int MaxX() { return ScreenWidth - 1; }
int MaxY() { return ScreenHeight - 1; }

void GetAspectRatio(unsigned& x, unsigned& y) {
  x = 7750;
  y = 10000;
}

// --- palette and state ---------------------------------------------------

void SetPalette(int index, int egaValue) {
  if (index < 0 || index > 15) return;
  state.palette[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(egaValue & 0x3F);
  detail::EverythingChanged();
}

int PaletteValue(int index) {
  if (index < 0 || index > 15) return 0;
  return state.palette[static_cast<std::size_t>(index)];
}

void SetColour(int colour) { state.colour = colour & 0x0F; }
int GetColour() { return state.colour; }

void SetFillStyle(FillPattern pattern, int colour) {
  state.fillPattern = pattern;
  state.fillColour = colour & 0x0F;
}

// Only solid lines one pixel wide exist here, which is all the program draws.
void SetLineStyleSolid() {}

void SetWriteMode(WriteMode mode) { state.writeMode = mode; }
WriteMode GetWriteMode() { return state.writeMode; }

// --- viewport and pages --------------------------------------------------

void SetViewport(int x1, int y1, int x2, int y2, bool clip) {
  // As the old library did, a viewport that does not lie on the screen
  // with its corners in order is refused and the old one stays.
  if (x1 < 0 || y1 < 0 || x2 > MaxX() || y2 > MaxY() || x1 > x2 || y1 > y2) return;
  state.viewport = {x1, y1, x2, y2};
  state.clip = clip;
  state.currentX = 0;
  state.currentY = 0;
}

void SetActivePage(int page) {
  if (ValidPage(page)) state.activePage = page;
}

void SetVisualPage(int page) {
  if (!ValidPage(page) || page == state.visualPage) return;
  state.visualPage = page;
  detail::EverythingChanged();
}

int ActivePage() { return state.activePage; }
int VisualPage() { return state.visualPage; }

std::uint64_t VisualGeneration() { return state.visualGeneration; }

}  // namespace gfx
