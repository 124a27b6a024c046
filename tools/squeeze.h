#pragma once
// Measuring a word in the stamping fonts and narrowing it, character by
// character, until it fits the room it has.

#include <string_view>
#include <vector>

#include "tools/glyphs.h"

// The characters narrowed first, most willing first (the 0 is the digit).
inline constexpr std::string_view squeezeOrder = "I-_=EFLHJTSBDPRUCO0ZG47+";

// Width in pixels of one position of a word: the glyph's width, or for a
// space (and any character the fonts lack) an advance of 4 - level.
int CharacterAdvance(unsigned char c, StampFont font, int level);
bool StampsAsSpace(unsigned char c);

// W: the sum over the positions of 4 - level for a space and glyph width + 1
// otherwise, minus 1; an empty word has W = -1. squeezeLevel holds one
// level (1..3) per position of the word.
int WordWidth(std::string_view word, StampFont font, const std::vector<int>& squeezeLevel);

// Raises squeeze levels (which start at 1) in passes 2 and 3: first every
// position of each squeezeOrder character in turn, then the positions from
// left to right, stopping at the first step after which W <= available.
// Returns whether the word fits; when not, every position is at level 3.
bool SqueezeToFit(std::string_view word, StampFont font, int available, std::vector<int>& squeezeLevel);
