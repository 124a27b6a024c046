// Writing one snapshot of the visual page (indexed PNG), as a scripted run
// does at its end.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "platform/graphics/graphics.h"
#include "platform/session/session.h"

namespace {

void BM_Snapshot(benchmark::State& state) {
  // A scripted session: no window is opened for the graphics.
  const std::string scriptPath = "/tmp/orvale-bench-empty.script";
  if (FILE* f = std::fopen(scriptPath.c_str(), "w")) std::fclose(f);
  session::Options options;
  options.scriptPath = scriptPath;
  session::Begin(options);
  gfx::InitGraphics();
  // A busy screen compresses worse than a blank one.
  for (int y = 0; y < gfx::ScreenHeight; ++y)
    for (int x = 0; x < gfx::ScreenWidth; ++x) gfx::PutPixel(x, y, (x / 5 + y / 7 + x * y) & 15);
  const std::string path = "/tmp/orvale-bench-snapshot.png";
  for (auto _ : state) benchmark::DoNotOptimize(session::WriteSnapshot(path));
  std::remove(path.c_str());
}
BENCHMARK(BM_Snapshot)->Unit(benchmark::kMillisecond);

}  // namespace
