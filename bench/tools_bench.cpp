// The drawing tools' work per action: a fill of the whole tile face on the
// screen, one rubber-band step of each kind, and planning a stamped word
// that must be squeezed through every level.

#include <benchmark/benchmark.h>

#include "editor/screen_layout.h"
#include "platform/graphics/graphics.h"
#include "tools/rubber_band.h"
#include "tools/seed_fill.h"
#include "tools/stamp_layout.h"

namespace {

void PaintFace(int colour) {
  gfx::SetFillStyle(gfx::FillPattern::Solid, colour);
  gfx::Bar(PreviewLeft + FaceFirstColumn, PreviewTop + FaceFirstRow, PreviewLeft + FaceLastColumn,
           PreviewTop + FaceLastRow);
}

void BM_FillWholeFaceOnScreen(benchmark::State& state) {
  const FillSurface screen{
      [](int x, int y) { return gfx::GetPixel(x, y); },
      [](int x, int y, int colour) { gfx::PutPixel(x, y, colour); },
      {},
  };
  const FillWindow face{7, 40, 22, 55};
  int colour = 7;
  PaintFace(colour);
  for (auto _ : state) {
    SeedFill(screen, face, 20, 40, colour, colour ^ 1);
    colour ^= 1;
  }
}
BENCHMARK(BM_FillWholeFaceOnScreen);

// One move of the pointer during a drag: erase the old band, draw the new.
void BM_BoxBandStep(benchmark::State& state) {
  for (auto _ : state) {
    for (int i = 0; i < 2; ++i) {
      XorLine(60, 30, 240, 30, 15);
      XorLine(60, 30, 60, 210, 15);
      XorLine(240, 30, 240, 210, 15);
      XorLine(240, 210, 60, 30, 15);
    }
  }
}
BENCHMARK(BM_BoxBandStep);

void BM_EllipseBandStep(benchmark::State& state) {
  for (auto _ : state) {
    XorCircleDots(150, 120, 90);
    XorCircleDots(150, 120, 90);
  }
}
BENCHMARK(BM_EllipseBandStep);

void BM_PlanTwentyCharacterWord(benchmark::State& state) {
  const TextOptions centred{JustifyCentred, SmallFont, 1};
  for (auto _ : state) benchmark::DoNotOptimize(PlanStamp("ABCDEFGHIJKLMNOPQRST", centred, 10));
}
BENCHMARK(BM_PlanTwentyCharacterWord);

}  // namespace
