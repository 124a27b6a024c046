#include "tilset/png_reader.h"

#include <png.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "tilset/sheet_layout.h"

namespace {

// libpng's own limit on each side, set explicitly; the sheet sizes tilset
// reads are far smaller.
constexpr std::uint32_t MaxSide = 1'000'000;
constexpr png_uint_32 MaxCachedChunks = 256;
constexpr png_alloc_size_t MaxChunkBytes = 8u << 20;

// Everything the decoding needs, made before libpng may jump back: the
// frame that calls setjmp holds no object with a destructor.
struct ReadState {
  std::FILE* in = nullptr;
  bool truncated = false;
  int readErrno = 0;
  char message[256] = {};
  char warning[256] = {};  // the last one: libpng names a failed header check in one
  std::vector<png_byte> row;
  std::vector<PngPixel> pixels;
};

void OnError(png_structp png, png_const_charp text) {
  auto* state = static_cast<ReadState*>(png_get_error_ptr(png));
  std::snprintf(state->message, sizeof state->message, "%s", text);
  png_longjmp(png, 1);
}

void OnWarning(png_structp png, png_const_charp text) {
  auto* state = static_cast<ReadState*>(png_get_error_ptr(png));
  std::snprintf(state->warning, sizeof state->warning, "%s", text);
}

void ReadBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* state = static_cast<ReadState*>(png_get_io_ptr(png));
  if (std::fread(data, 1, length, state->in) == length) return;
  if (std::ferror(state->in)) {
    state->readErrno = errno != 0 ? errno : EIO;
    png_error(png, "read error");
  }
  state->truncated = true;
  png_error(png, "unexpected end of file");
}

void ToPixels(ReadState& state, std::uint32_t width, int bitDepth) {
  const png_byte* in = state.row.data();
  for (std::uint32_t x = 0; x < width; ++x) {
    std::uint16_t sample[4];
    for (int c = 0; c < 4; ++c) {
      if (bitDepth == 16) {
        sample[c] = static_cast<std::uint16_t>((in[0] << 8) | in[1]);
        in += 2;
      } else {
        sample[c] = static_cast<std::uint16_t>(*in++ * 257);
      }
    }
    state.pixels[x] = PngPixel{sample[0], sample[1], sample[2], sample[3]};
  }
}

PngStatus Decode(ReadState& state, const PngRowSink& sink, PngReadResult& result) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, &OnError, &OnWarning);
  if (!png) return PngStatus::Damaged;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return PngStatus::Damaged;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return state.readErrno ? PngStatus::ReadError : state.truncated ? PngStatus::Truncated : PngStatus::Damaged;
  }
  png_set_read_fn(png, &state, &ReadBytes);
  png_set_sig_bytes(png, 8);
  png_set_user_limits(png, MaxSide, MaxSide);
  png_set_chunk_cache_max(png, MaxCachedChunks);
  png_set_chunk_malloc_max(png, MaxChunkBytes);
  png_read_info(png, info);

  png_uint_32 width = 0, height = 0;
  int bitDepth = 0, colourType = 0, interlace = 0;
  png_get_IHDR(png, info, &width, &height, &bitDepth, &colourType, &interlace, nullptr, nullptr);
  result.width = width;
  result.height = height;
  PngStatus refusal = PngStatus::Read;
  if (interlace != PNG_INTERLACE_NONE)
    refusal = PngStatus::Interlaced;
  else if (static_cast<std::int64_t>(width) * height > MaxSheetPixels)
    refusal = PngStatus::TooLarge;
  else if (!sink.size(sink.context, width, height, bitDepth == 16 ? 16 : 8))
    refusal = PngStatus::Refused;
  if (refusal != PngStatus::Read) {
    png_destroy_read_struct(&png, &info, nullptr);
    return refusal;
  }

  // Every colour type becomes RGBA: palettes and low-depth grey expand,
  // a transparent colour (tRNS) becomes alpha, grey becomes RGB, and a
  // picture without transparency gets opaque alpha.
  const bool hasAlpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  png_set_expand(png);
  png_set_gray_to_rgb(png);
  if (!hasAlpha) png_set_add_alpha(png, bitDepth == 16 ? 0xFFFF : 0xFF, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  const int depth = png_get_bit_depth(png, info);
  if (png_get_channels(png, info) != 4 || (depth != 8 && depth != 16)) png_error(png, "unexpected pixel layout");
  state.row.resize(png_get_rowbytes(png, info));
  state.pixels.resize(width);
  for (png_uint_32 y = 0; y < height; ++y) {
    png_read_row(png, state.row.data(), nullptr);
    ToPixels(state, width, depth);
    sink.row(sink.context, y, state.pixels.data());
  }
  // The rest of the file too: a picture cut short after its pixels is
  // still a damaged file.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return PngStatus::Read;
}

}  // namespace

PngReadResult ReadPng(std::FILE* in, const PngRowSink& sink) {
  PngReadResult result;
  png_byte signature[8] = {};
  const std::size_t got = std::fread(signature, 1, sizeof signature, in);
  if (got < sizeof signature && std::ferror(in)) {
    result.status = PngStatus::ReadError;
    result.detail = std::strerror(errno);
    return result;
  }
  if (got < sizeof signature || png_sig_cmp(signature, 0, sizeof signature) != 0) {
    result.status = PngStatus::NotPng;
    return result;
  }
  ReadState state;
  state.in = in;
  result.status = Decode(state, sink, result);
  if (result.status == PngStatus::ReadError) result.detail = std::strerror(state.readErrno);
  if (result.status == PngStatus::Damaged) result.detail = state.message;
  // libpng's own limit on a side says the same as ours on the whole. It
  // names it in a warning before its error about the header as a whole.
  if (result.status == PngStatus::Damaged &&
      (std::strstr(state.message, "exceeds user limit") || std::strstr(state.warning, "exceeds user limit")))
    result.status = PngStatus::TooLarge;
  return result;
}

std::string PngFailureText(const PngReadResult& result) {
  const std::string size = std::to_string(result.width) + "x" + std::to_string(result.height);
  switch (result.status) {
    case PngStatus::Read: return {};
    case PngStatus::NotPng: return "not a PNG file";
    case PngStatus::Truncated: return "the PNG file is truncated";
    case PngStatus::ReadError: return "cannot read: " + result.detail;
    case PngStatus::Damaged: return "damaged PNG file: " + result.detail;
    case PngStatus::TooLarge:
      return result.width ? "the picture is " + size + " pixels, over the 100 megapixels tilset reads"
                          : "the picture is over the 100 megapixels tilset reads";
    case PngStatus::Interlaced: return "interlaced PNG files are not read; save it without interlacing";
    case PngStatus::Refused: return {};
  }
  return {};
}
