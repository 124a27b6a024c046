#pragma once
// Matching a picture's pixels to the 16 tile colours, which are exactly the
// RGB the editor's window shows.

#include <cstdint>
#include <string>

// One pixel as RGBA samples of 16 bits; an 8-bit sample v reads as v x 257,
// so an 8-bit and a 16-bit picture of the same colours match alike.
struct PngPixel {
  std::uint16_t red = 0, green = 0, blue = 0, alpha = 0;
};

// The colour index whose RGB the pixel has exactly, fully opaque; or -1.
int ExactTileColour(const PngPixel& pixel);
// The colour index nearest to the pixel's RGB (alpha aside), the lower index
// on a tie.
int NearestTileColour(const PngPixel& pixel);
bool FullyTransparent(const PngPixel& pixel);
// "#AA5500", "#AA5500 at alpha 128", or with 16-bit samples "#AAAA55550000".
std::string DescribeColour(const PngPixel& pixel, int bitDepth);
