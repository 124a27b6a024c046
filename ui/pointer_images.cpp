// The six pointer images. Each character is one pixel: a hexadecimal colour
// index, or "." for a transparent pixel. The top-left pixel is the hot spot.

#include "ui/pointer_images.h"

#include <array>
#include <cstdint>

namespace {

using ImageRows = std::array<const char*, 16>;

// clang-format off
constexpr std::array<ImageRows, 6> ImageTexts = {{
    // HandPointer
    {"...88888........", "..8f8f8f8.......", "..87878788......", "..8f8f8f8f8.....",
     "..878787878.....", ".88f8f8f8f8.....", "8f878787878.....", "878ff7fff78.....",
     "87887777778.....", "877ff777f78.....", "8777fffff78.....", ".8777f8f778.....",
     "..87778778......", "...8888788......", "..87ffffff......", "...8888888......"},
    // PointingPointer
    {"88..............", "8f8.............", "8ff8............", ".8ff8...........",
     "..8ff8..........", "..88ff8.........", ".8ff8ff8........", "8f7f1fff8.......",
     "88871ffff8......", "8ff1ff77f8......", ".8fff777778.....", "..8777777718....",
     "...887777118....", ".....8888118....", "......88778.....", ".......888......"},
    // ArrowPointer
    {"8...............", "88..............", "8f8.............", "8ff8............",
     "8fff8...........", "8ffff8..........", "8fffff8.........", "8ffffff8........",
     "8ffff...........", "8f.ff...........", "8...ff..........", "....ff..........",
     ".....ff.........", ".....ff.........", "......ff........", "......ff........"},
    // WatchPointer
    {"....f66666f.....", "....f66666f.....", "....f66666f.....", "...7f88888f7....",
     "..f88ff7ff88f...", ".f8ffff8ffff8f..", "f8fffff8fffff8f.", "f8fffff6887ff88.",
     "f8fffffffffff8f.", ".f8fffffffff8f..", "..f88fffff88f...", "...7f88888f7....",
     "....f66666f.....", "....f66666f.....", "....f66666f.....", "................"},
    // PencilPointer
    {"8888............", "87767...........", "8776e6..........", "6ee77e6.........",
     ".6ee67e6........", "..6ee67e6.......", "...6ee67e6......", "....6ee67e6.....",
     ".....6ee6686....", "......6e68686...", ".......6868666..", "........c8666...",
     ".........666....", "................", "................", "................"},
    // FillPointer
    {"7f7.............", "fff.............", "7f7.............", ".111111111.111..",
     ".1eee1e1e1.1e1..", ".1e111e1e1.1e1..", ".1eee1e1e1.1e1..", ".1e111e1e111e111",
     ".1e1.1e1eee1eee1", ".111.11111111111", "................", "................",
     "................", "................", "................", "................"},
}};
// clang-format on

constexpr bool AllRowsSixteenWide() {
  for (const ImageRows& rows : ImageTexts)
    for (const char* row : rows) {
      int length = 0;
      while (row[length] != '\0') ++length;
      if (length != 16) return false;
    }
  return true;
}
static_assert(AllRowsSixteenWide(), "every pointer image row holds 16 pixels");

constexpr int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;  // "." is transparent
}

using Image = std::array<std::uint8_t, 256>;

constexpr std::array<Image, 6> BuildImages() {
  std::array<Image, 6> images{};
  for (std::size_t shape = 0; shape < ImageTexts.size(); ++shape)
    for (std::size_t row = 0; row < 16; ++row)
      for (std::size_t column = 0; column < 16; ++column)
        images[shape][row * 16 + column] = static_cast<std::uint8_t>(HexValue(ImageTexts[shape][row][column]));
  return images;
}

constexpr std::array<Image, 6> Images = BuildImages();

}  // namespace

const std::uint8_t* PointerImage(PointerShape shape) {
  if (shape < HandPointer || shape > FillPointer) shape = HandPointer;
  return Images[static_cast<std::size_t>(shape - 1)].data();
}
