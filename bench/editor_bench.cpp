// The editor core's hot paths: repainting the magnified canvas from the
// working tile, and one pass of the main loop while the pointer moves over
// the canvas.

#include <benchmark/benchmark.h>

#include "app/main_loop.h"
#include "app/program_state.h"
#include "app/startup.h"
#include "editor/colours.h"
#include "editor/editor_state.h"
#include "editor/tile.h"
#include "platform/graphics/graphics.h"
#include "platform/input/mouse.h"
#include "ui/pointer.h"

namespace {

// The editor screen as start-up leaves it, drawn in-process with a mouse.
void StartEditorScreen() {
  gfx::ResetGraphics();
  gfx::SetTextJustify(gfx::HorizontalJustify::Left, gfx::VerticalJustify::Bottom);
  ResetProgramState();
  mouse::SetInstalled(true);
  mouse::ResetState();
  ResetMouse();
  SetMouseLimits(0, 624, 0, 334);
  InstallPalette();
  ShowEditorScreen();
}

void BM_RedrawCanvasFromPreview(benchmark::State& state) {
  StartEditorScreen();
  HidePointer();
  for (auto _ : state) {
    RedrawCanvasFromPreview();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RedrawCanvasFromPreview);

// One pass per pixel of movement, back and forth across the canvas. With
// snapping the pointer is redrawn only when it enters another cell; without
// it, on every pass.
void BM_MainLoopPassPointerOverCanvas(benchmark::State& state) {
  StartEditorScreen();
  editor.snapCursor = state.range(0) != 0;
  int x = 60;
  int step = 1;
  for (auto _ : state) {
    mouse::HostMoved(x, 100 + (x & 7));
    MainLoopPass();
    x += step;
    if (x == 240 || x == 60) step = -step;
  }
  state.SetLabel(editor.snapCursor ? "snap on" : "snap off");
}
BENCHMARK(BM_MainLoopPassPointerOverCanvas)->Arg(1)->Arg(0);

}  // namespace
