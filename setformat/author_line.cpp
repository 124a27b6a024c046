#include "setformat/author_line.h"

#include <algorithm>

namespace {

bool IsAuthorCharacter(std::uint8_t byte) { return byte >= 32 && byte <= 126; }

}  // namespace

std::string DecodeAuthorLine(const std::uint8_t* field) {
  std::string text;
  for (int i = 0; i < AuthorFieldSize && IsAuthorCharacter(field[i]); ++i) text += static_cast<char>(field[i]);
  return text;
}

void EncodeAuthorLine(std::string_view text, std::uint8_t* field) {
  for (int i = 0; i < AuthorFieldSize; ++i)
    field[i] = i < static_cast<int>(text.size()) ? static_cast<std::uint8_t>(text[i]) : 0;
}

std::string AuthorLineShown(std::string_view text) {
  if (text.empty()) return {};
  std::string shown = "Tile Set By: ";
  shown += text;
  return shown;
}

AuthorField TakeAuthorField(std::uint8_t* block, int tileCount) {
  AuthorField field{};
  if (tileCount >= 1) {
    std::copy_n(block, AuthorFieldSize, field.begin());
    std::fill_n(block, AuthorFieldSize, 0);
  }
  return field;
}
