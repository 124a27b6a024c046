#pragma once
// The author line lives in the first 21 bytes of a set file, the same bytes
// that hold tile 1's top row and the first two pixels of its second row:
// whichever was written last is what the file holds.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int AuthorFieldSize = 21;

using AuthorField = std::array<std::uint8_t, AuthorFieldSize>;

// The author text held in a 21-byte field: its leading bytes in 32..126.
std::string DecodeAuthorLine(const std::uint8_t* field);
// The text's characters (at most 21) followed by zero bytes up to byte 20.
void EncodeAuthorLine(std::string_view text, std::uint8_t* field);

// What the editor shows under its panel for that text: "Tile Set By: "
// and the text, or nothing at all when the text is empty.
std::string AuthorLineShown(std::string_view text);

// How the editor reads a set: the author field of the first `tileCount`
// records of `block` is copied aside and zeroed in the block, so tile 1's
// first 42 pixels are always drawn in colour 0. With no tile the field is
// empty and the block untouched.
AuthorField TakeAuthorField(std::uint8_t* block, int tileCount);
