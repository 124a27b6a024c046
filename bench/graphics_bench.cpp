// Speed of the graphics operations the editor leans on hardest: filling,
// text, and saving and restoring screen areas.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/graphics/graphics.h"

namespace {

void BM_FloodFillWholePage(benchmark::State& state) {
  // The page holds no 15, so every pass refills all of it.
  gfx::ResetGraphics();
  int colour = 1;
  for (auto _ : state) {
    gfx::SetFillStyle(gfx::FillPattern::Solid, colour);
    gfx::FloodFill(320, 175, 15);
    colour = colour % 14 + 1;
    benchmark::DoNotOptimize(gfx::PagePixels(0)[0]);
  }
  state.SetItemsProcessed(state.iterations() * gfx::ScreenWidth * gfx::ScreenHeight);
}
BENCHMARK(BM_FloodFillWholePage)->Unit(benchmark::kMicrosecond);

void BM_FloodFillWholePageInterleave(benchmark::State& state) {
  gfx::ResetGraphics();
  for (auto _ : state) {
    gfx::SetFillStyle(gfx::FillPattern::Solid, 0);
    gfx::Bar(0, 0, 639, 349);
    gfx::SetFillStyle(gfx::FillPattern::Interleave, 7);
    gfx::FloodFill(320, 175, 15);
    benchmark::DoNotOptimize(gfx::PagePixels(0)[0]);
  }
}
BENCHMARK(BM_FloodFillWholePageInterleave)->Unit(benchmark::kMicrosecond);

// 1,000 lines of 60 characters in the given font and size.
void TextLines(benchmark::State& state, gfx::TextFont font, int size) {
  gfx::ResetGraphics();
  gfx::SetTextStyle(font, size);
  gfx::SetTextJustify(gfx::HorizontalJustify::Left, gfx::VerticalJustify::Bottom);
  const std::string line = "The quick brown fox jumps over the lazy dog 0123456789 (.,;)";
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      gfx::SetColour(i % 15 + 1);
      gfx::OutTextXY(0, 20 + (i * 7) % 330, line);
    }
    benchmark::DoNotOptimize(gfx::PagePixels(0)[0]);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}

void BM_TextLinesDefaultFont(benchmark::State& state) { TextLines(state, gfx::TextFont::Default, 1); }
BENCHMARK(BM_TextLinesDefaultFont)->Unit(benchmark::kMillisecond);

void BM_TextLinesTriplexSize2(benchmark::State& state) { TextLines(state, gfx::TextFont::Triplex, 2); }
BENCHMARK(BM_TextLinesTriplexSize2)->Unit(benchmark::kMillisecond);

void BM_TextLinesTriplexSize4(benchmark::State& state) { TextLines(state, gfx::TextFont::Triplex, 4); }
BENCHMARK(BM_TextLinesTriplexSize4)->Unit(benchmark::kMillisecond);

void BM_GetPutImage40x40(benchmark::State& state) {
  gfx::ResetGraphics();
  for (int i = 0; i < 40; ++i) {
    gfx::SetColour(i % 16);
    gfx::Line(100 + i, 100, 139, 139 - i);
  }
  int x = 0;
  for (auto _ : state) {
    const gfx::ScreenImage image = gfx::GetImage(100, 100, 139, 139);
    gfx::PutImage(200 + x, 200, image);
    x = (x + 1) % 300;
    benchmark::DoNotOptimize(image.pixels.data());
  }
}
BENCHMARK(BM_GetPutImage40x40);

void BM_Circle(benchmark::State& state) {
  gfx::ResetGraphics();
  for (auto _ : state) gfx::Circle(320, 175, 100);
}
BENCHMARK(BM_Circle);

}  // namespace
