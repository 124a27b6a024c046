#include "tools/stamp_layout.h"

#include "editor/screen_layout.h"
#include "platform/base/ascii.h"
#include "tools/glyphs.h"
#include "tools/squeeze.h"

std::string_view StampCellRefusal(int column, int row, int textBorder) {
  if (column < FaceFirstColumn + textBorder) return "Sorry, cursor is too far left.";
  if (row < FaceFirstRow + textBorder) return "Sorry, cursor is too high.";
  return {};
}

StampRoom RoomForStamp(const TextOptions& options, int column) {
  const int first = FaceFirstColumn + options.textBorder;
  const int last = FaceLastColumn - options.textBorder;
  switch (options.textJustify) {
    case JustifyRight: return {first, column};
    case JustifyCentred: return {first, last};
    case JustifyLeft: break;
  }
  return {column, last};
}

StampPlan PlanStamp(std::string_view word, const TextOptions& options, int column) {
  StampPlan plan;
  plan.squeezeLevel.assign(word.size(), 1);
  plan.available = RoomForStamp(options, column).Available();
  plan.fits = SqueezeToFit(word, options.textFont, plan.available, plan.squeezeLevel);
  plan.width = WordWidth(word, options.textFont, plan.squeezeLevel);
  switch (options.textJustify) {
    case JustifyRight: plan.startColumn = column - plan.width; break;    // ends at the cursor column
    case JustifyCentred: plan.startColumn = 21 - plan.width / 2; break;  // centred on the face
    case JustifyLeft: plan.startColumn = column - 1; break;              // begins at the cursor column
  }
  return plan;
}

std::vector<TilePixel> StampPixels(std::string_view word, StampFont font, const std::vector<int>& squeezeLevel,
                                   int startColumn, int row) {
  std::vector<TilePixel> pixels;
  int s = startColumn;
  for (std::size_t k = 0; k < word.size(); ++k) {
    const unsigned char c = static_cast<unsigned char>(word[k]);
    const Glyph* glyph = FindGlyph(font, squeezeLevel[k], UpperAscii(c));
    if (!glyph) {
      s += 4 - squeezeLevel[k];
      continue;
    }
    for (int l = 0; l < glyph->height; ++l) {
      for (int j = 0; j < glyph->width; ++j) {
        if (glyph->Set(l, j) && row + l < TileSize) pixels.push_back({s + 1 + j, row + l});
      }
    }
    s += glyph->width + 1;
  }
  return pixels;
}
