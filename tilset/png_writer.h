#pragma once
// Writing an 8-bit indexed PNG whose pixel values are tile colour indices:
// the palette is the 16 tile colours, and a 17th, fully transparent entry
// when the picture has empty places (cells without a tile, gaps).

#include <cstdint>
#include <string>
#include <vector>

inline constexpr std::uint8_t TransparentIndex = 16;
// The transparent entry's colour is none of the 16: a program that saves
// the sheet as RGB keeps the transparency as a colour key (tRNS), and a
// key shared with a tile colour would make that colour's pixels
// transparent too.
inline constexpr std::uint32_t TransparentRgb = 0x00FF00;

struct IndexedRows {
  void* context = nullptr;
  // Fills row y, `width` indices 0..16.
  void (*row)(void* context, std::uint32_t y, std::uint8_t* indices) = nullptr;
};

// The PNG file's bytes in `png`, or false with the reason.
bool WriteIndexedPng(std::uint32_t width, std::uint32_t height, bool withTransparent, const IndexedRows& rows,
                     std::vector<std::uint8_t>& png, std::string& reason);
