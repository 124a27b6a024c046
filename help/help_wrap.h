#pragma once
// Greedy wrapping of a help paragraph into screen lines of a pixel width,
// measured with the text width of the current font.

#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/graphics.h"

using TextMeasure = int (*)(std::string_view text);

// `paragraph` runs to its end mark (or to its end). Every line but the last
// has no trailing space and is meant to be justified to `width`; the last
// line keeps its final character (normally the space that ends the text).
std::vector<std::string> WrapHelpParagraph(std::string_view paragraph, int width, TextMeasure measure = gfx::TextWidth);
