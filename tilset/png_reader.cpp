#include "tilset/png_reader.h"

#include <png.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <vector>

#include "tilset/sheet_layout.h"

namespace {

// libpng's own limit on each side, set explicitly; the sheet sizes tilset
// reads are far smaller.
constexpr std::uint32_t MaxSide = 1'000'000;
constexpr png_uint_32 MaxCachedChunks = 256;
constexpr int PngChunkHeaderBytes = 8;  // length and type
constexpr int PngCrcBytes = 4;

// Follows the chunks as their bytes go by, so that a chunk that claims too
// much is refused by its header, before libpng reads or skips a byte of it.
struct ChunkWatch {
  std::uint64_t left = 0;  // of the current chunk's data and CRC
  png_byte header[PngChunkHeaderBytes] = {};
  int headerBytes = 0;
  bool tooLarge = false;
  std::uint32_t length = 0;
  char type[5] = {};
};

// Everything the decoding needs, made before libpng may jump back: the
// frame that calls setjmp holds no object with a destructor.
struct ReadState {
  std::FILE* in = nullptr;
  bool truncated = false;
  int readErrno = 0;
  bool outOfMemory = false;
  char message[256] = {};
  char warning[256] = {};  // the last one: libpng names a failed header check in one
  ChunkWatch chunks;
  // A palette picture is read as indices and coloured here, so that an
  // index past the palette is caught where it stands.
  bool indexed = false;
  int paletteSize = 0;
  PngPixel palette[256];
  bool badIndex = false;
  std::uint32_t badX = 0, badY = 0, badValue = 0;
  std::vector<png_byte> row;
  std::vector<png_byte> whole;  // an interlaced picture's rows
  std::vector<png_bytep> rowPointers;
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

bool PlainChunkType(const png_byte* type) {
  for (int i = 0; i < 4; ++i)
    if (!((type[i] >= 'A' && type[i] <= 'Z') || (type[i] >= 'a' && type[i] <= 'z'))) return false;
  return true;
}

// False when a chunk header that just went by claims too much.
bool Watch(ChunkWatch& watch, const png_byte* data, std::size_t length) {
  while (length > 0) {
    if (watch.left > 0) {
      const std::size_t skipped = watch.left < length ? static_cast<std::size_t>(watch.left) : length;
      watch.left -= skipped;
      data += skipped;
      length -= skipped;
      continue;
    }
    watch.header[watch.headerBytes++] = *data++;
    --length;
    if (watch.headerBytes < PngChunkHeaderBytes) continue;
    watch.headerBytes = 0;
    const png_byte* type = watch.header + 4;
    watch.length = png_get_uint_32(watch.header);
    watch.left = static_cast<std::uint64_t>(watch.length) + PngCrcBytes;
    if (watch.length > MaxChunkBytes && std::memcmp(type, "IDAT", 4) != 0) {
      if (PlainChunkType(type)) std::memcpy(watch.type, type, 4);
      watch.tooLarge = true;
      return false;
    }
  }
  return true;
}

void ReadBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* state = static_cast<ReadState*>(png_get_io_ptr(png));
  if (std::fread(data, 1, length, state->in) == length) {
    if (!Watch(state->chunks, data, length)) png_error(png, "chunk too large");
    return;
  }
  if (std::ferror(state->in)) {
    state->readErrno = errno != 0 ? errno : EIO;
    png_error(png, "read error");
  }
  state->truncated = true;
  png_error(png, "unexpected end of file");
}

void KeepPalette(png_structp png, png_infop info, ReadState& state) {
  png_colorp colours = nullptr;
  int count = 0;
  png_get_PLTE(png, info, &colours, &count);
  png_bytep alphas = nullptr;
  int alphaCount = 0;
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_get_tRNS(png, info, &alphas, &alphaCount, nullptr);
  state.indexed = true;
  state.paletteSize = count;
  for (int i = 0; i < count; ++i) {
    const png_byte alpha = i < alphaCount ? alphas[i] : 255;
    state.palette[i] =
        PngPixel{static_cast<std::uint16_t>(colours[i].red * 257), static_cast<std::uint16_t>(colours[i].green * 257),
                 static_cast<std::uint16_t>(colours[i].blue * 257), static_cast<std::uint16_t>(alpha * 257)};
  }
}

// One decoded row into pixels; false at an index past the palette.
bool ToPixels(ReadState& state, const png_byte* in, std::uint32_t y, std::uint32_t width, int bitDepth) {
  if (state.indexed) {
    for (std::uint32_t x = 0; x < width; ++x) {
      if (in[x] >= state.paletteSize) {
        state.badIndex = true;
        state.badX = x;
        state.badY = y;
        state.badValue = in[x];
        return false;
      }
      state.pixels[x] = state.palette[in[x]];
    }
    return true;
  }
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
  return true;
}

// Room for the rows: one, or the whole picture when it is interlaced.
bool MakeRoom(ReadState& state, std::size_t rowBytes, std::uint32_t width, std::uint32_t height, bool whole) {
  try {
    state.row.resize(rowBytes);
    state.pixels.resize(width);
    if (whole) {
      state.whole.resize(rowBytes * height);
      state.rowPointers.resize(height);
      for (std::uint32_t y = 0; y < height; ++y) state.rowPointers[y] = state.whole.data() + rowBytes * y;
    }
  } catch (const std::bad_alloc&) {
    state.outOfMemory = true;
    return false;
  }
  return true;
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
    if (state.readErrno) return PngStatus::ReadError;
    if (state.chunks.tooLarge) return PngStatus::ChunkTooLarge;
    return state.truncated ? PngStatus::Truncated : PngStatus::Damaged;
  }
  png_set_read_fn(png, &state, &ReadBytes);
  png_set_sig_bytes(png, 8);
  png_set_user_limits(png, MaxSide, MaxSide);
  png_set_chunk_cache_max(png, MaxCachedChunks);
  png_set_chunk_malloc_max(png, MaxChunkBytes);
  // Every chunk but IHDR, PLTE, tRNS, IDAT and IEND is skipped without
  // being read into memory: text, colour profiles, suggested palettes and
  // the like say nothing about which tile colour a pixel is.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_read_info(png, info);

  png_uint_32 width = 0, height = 0;
  int bitDepth = 0, colourType = 0, interlace = 0;
  png_get_IHDR(png, info, &width, &height, &bitDepth, &colourType, &interlace, nullptr, nullptr);
  result.width = width;
  result.height = height;
  PngStatus refusal = PngStatus::Read;
  if (static_cast<std::int64_t>(width) * height > MaxSheetPixels)
    refusal = PngStatus::TooLarge;
  else if (!sink.size(sink.context, width, height, bitDepth == 16 ? 16 : 8))
    refusal = PngStatus::Refused;
  if (refusal != PngStatus::Read) {
    png_destroy_read_struct(&png, &info, nullptr);
    return refusal;
  }

  if (colourType == PNG_COLOR_TYPE_PALETTE) {
    // Indices one to a byte, coloured by ToPixels.
    KeepPalette(png, info, state);
    png_set_packing(png);
  } else {
    // Every other colour type becomes RGBA: low-depth grey expands, a
    // transparent colour (tRNS) becomes alpha, grey becomes RGB, and a
    // picture without transparency gets opaque alpha.
    const bool hasAlpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    if (!hasAlpha) png_set_add_alpha(png, bitDepth == 16 ? 0xFFFF : 0xFF, PNG_FILLER_AFTER);
  }
  const bool interlaced = interlace != PNG_INTERLACE_NONE;
  if (interlaced) png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const int depth = png_get_bit_depth(png, info);
  const int channels = state.indexed ? 1 : 4;
  if (png_get_channels(png, info) != channels || (depth != 8 && (state.indexed || depth != 16)))
    png_error(png, "unexpected pixel layout");
  const std::size_t rowBytes = png_get_rowbytes(png, info);
  if (interlaced && static_cast<std::uint64_t>(rowBytes) * height > MaxWholePictureBytes) {
    png_destroy_read_struct(&png, &info, nullptr);
    return PngStatus::InterlacedTooLarge;
  }
  if (!MakeRoom(state, rowBytes, width, height, interlaced)) png_error(png, "out of memory");
  if (interlaced) png_read_image(png, state.rowPointers.data());
  for (png_uint_32 y = 0; y < height; ++y) {
    png_bytep row = interlaced ? state.rowPointers[y] : state.row.data();
    if (!interlaced) png_read_row(png, row, nullptr);
    if (!ToPixels(state, row, y, width, depth)) {
      png_destroy_read_struct(&png, &info, nullptr);
      return PngStatus::BadIndex;
    }
    sink.row(sink.context, y, state.pixels.data());
  }
  // The rest of the file too: a picture cut short after its pixels is
  // still a damaged file.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return PngStatus::Read;
}

// "9 MB", "1 GB": sizes of a megabyte and over.
std::string Megabytes(std::uint64_t bytes) {
  constexpr std::uint64_t Mb = 1u << 20, Gb = 1u << 30;
  if (bytes + Gb / 2 >= Gb) return std::to_string((bytes + Gb / 2) / Gb) + " GB";
  return std::to_string((bytes + Mb / 2) / Mb) + " MB";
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
  if (result.status == PngStatus::Damaged) result.detail = state.outOfMemory ? "out of memory" : state.message;
  if (result.status == PngStatus::ChunkTooLarge) {
    result.chunkLength = state.chunks.length;
    result.detail = state.chunks.type;
  }
  if (result.status == PngStatus::BadIndex) {
    result.x = state.badX;
    result.y = state.badY;
    result.index = state.badValue;
    result.paletteSize = static_cast<std::uint32_t>(state.paletteSize);
  }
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
    case PngStatus::ChunkTooLarge:
      return "a chunk of " + Megabytes(result.chunkLength) + " is too large" +
             (result.detail.empty() ? "" : " (" + result.detail + ")");
    case PngStatus::InterlacedTooLarge:
      return "the picture is " + size + " pixels and interlaced, which is read whole: over the " +
             Megabytes(MaxWholePictureBytes) + " tilset holds; save it without interlacing";
    case PngStatus::BadIndex:
    case PngStatus::Refused: return {};
  }
  return {};
}
