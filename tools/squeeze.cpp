#include "tools/squeeze.h"

#include "platform/base/ascii.h"
#include "tools/glyphs.h"

bool StampsAsSpace(unsigned char c) { return FindGlyph(SmallFont, 1, UpperAscii(c)) == nullptr; }

int CharacterAdvance(unsigned char c, StampFont font, int level) {
  const Glyph* glyph = FindGlyph(font, level, UpperAscii(c));
  return glyph ? glyph->width + 1 : 4 - level;
}

int WordWidth(std::string_view word, StampFont font, const std::vector<int>& squeezeLevel) {
  int width = -1;
  for (std::size_t k = 0; k < word.size(); ++k)
    width += CharacterAdvance(static_cast<unsigned char>(word[k]), font, squeezeLevel[k]);
  return width;
}

bool SqueezeToFit(std::string_view word, StampFont font, int available, std::vector<int>& squeezeLevel) {
  const auto fits = [&] { return WordWidth(word, font, squeezeLevel) <= available; };
  if (fits()) return true;
  for (int pass = 2; pass <= SqueezeLevels; ++pass) {
    for (char narrowed : squeezeOrder) {
      for (std::size_t k = 0; k < word.size(); ++k) {
        if (UpperAscii(static_cast<unsigned char>(word[k])) == narrowed && squeezeLevel[k] < pass) ++squeezeLevel[k];
      }
      if (fits()) return true;
    }
    for (std::size_t k = 0; k < word.size(); ++k) {
      if (squeezeLevel[k] < pass) {
        ++squeezeLevel[k];
        if (fits()) return true;
      }
    }
  }
  return false;
}
