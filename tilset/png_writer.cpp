#include "tilset/png_writer.h"

#include <png.h>

#include <cstdio>
#include <new>

#include "setformat/palette.h"

namespace {

constexpr bool IsTileColour(std::uint32_t rgb) {
  for (int i = 0; i < TileColourCount; ++i)
    if (TileColourRgb(i) == rgb) return true;
  return false;
}
static_assert(!IsTileColour(TransparentRgb));

// As for reading: the frame that calls setjmp holds no object with a
// destructor, so everything lives here.
struct WriteState {
  std::vector<std::uint8_t>* out = nullptr;
  std::vector<png_byte> row;
  char message[256] = {};
};

void OnError(png_structp png, png_const_charp text) {
  auto* state = static_cast<WriteState*>(png_get_error_ptr(png));
  std::snprintf(state->message, sizeof state->message, "%s", text);
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* state = static_cast<WriteState*>(png_get_io_ptr(png));
  bool full = false;
  try {
    state->out->insert(state->out->end(), data, data + length);
  } catch (const std::bad_alloc&) {
    full = true;
  }
  if (full) png_error(png, "out of memory");
}

void NoFlush(png_structp) {}

bool Encode(std::uint32_t width, std::uint32_t height, bool withTransparent, const IndexedRows& rows,
            WriteState& state) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, &OnError, &OnWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &state, &AppendBytes, &NoFlush);
  // Colour indices are no samples to predict: unfiltered rows compress as
  // well and cost no filter search (what the PNG format advises for
  // palette pictures).
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_color palette[TileColourCount + 1] = {};
  for (int i = 0; i < TileColourCount; ++i) {
    const std::uint32_t rgb = TileColourRgb(i);
    palette[i] =
        png_color{static_cast<png_byte>(rgb >> 16), static_cast<png_byte>(rgb >> 8), static_cast<png_byte>(rgb)};
  }
  palette[TileColourCount] =
      png_color{static_cast<png_byte>(TransparentRgb >> 16), static_cast<png_byte>(TransparentRgb >> 8),
                static_cast<png_byte>(TransparentRgb)};
  png_set_PLTE(png, info, palette, withTransparent ? TileColourCount + 1 : TileColourCount);
  if (withTransparent) {
    png_byte alpha[TileColourCount + 1];
    for (int i = 0; i < TileColourCount; ++i) alpha[i] = 255;
    alpha[TileColourCount] = 0;
    png_set_tRNS(png, info, alpha, TileColourCount + 1, nullptr);
  }
  png_write_info(png, info);
  for (std::uint32_t y = 0; y < height; ++y) {
    rows.row(rows.context, y, state.row.data());
    png_write_row(png, state.row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WriteIndexedPng(std::uint32_t width, std::uint32_t height, bool withTransparent, const IndexedRows& rows,
                     std::vector<std::uint8_t>& png, std::string& reason) {
  png.clear();
  WriteState state;
  state.out = &png;
  state.row.assign(width, 0);
  if (Encode(width, height, withTransparent, rows, state)) return true;
  reason = state.message[0] ? state.message : "cannot make the PNG picture";
  return false;
}
