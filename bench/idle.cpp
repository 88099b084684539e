// A shipped level left alone after its start: what a frame costs when nothing happens but the
// level's idle animations (the hero, the barrels' waves, the element markers). The program loop
// on an off-screen 450 x 800 software surface, frames back to back; counters: the share of frames
// that presented anything and the pixels redrawn per frame. The window adds the present to the
// display (cpu-in-play.sh measures that). 1,200 frames (20 s of play) each, so that instruction counts
// (valgrind --tool=callgrind) compare between builds.
#include <benchmark/benchmark.h>

#include "BenchLevels.h"

namespace {
using namespace hexpop;

void BM_IdleLevelFrame(benchmark::State& state) {
    bench::RenderedLevel level(static_cast<int>(state.range(0)));
    if (!level.error().empty()) {
        state.SkipWithError(level.error().c_str());
        return;
    }
    eng::App& app = level.loop();
    // Past the start's banners and the board's settling.
    for (int i = 0; i < 240; ++i) app.RunFrame();
    int64_t presented = 0, pixels = 0;
    for (auto _ : state) {
        app.RunFrame();
        const eng::RenderStats& s = app.renderer()->stats();
        presented += !s.skipped && s.regions > 0;
        pixels += s.pixels;
    }
    state.counters["presented"] = benchmark::Counter(static_cast<double>(presented) / state.iterations());
    state.counters["pixels"] = benchmark::Counter(static_cast<double>(pixels) / state.iterations());
}
BENCHMARK(BM_IdleLevelFrame)
    ->ArgName("level")
    ->Arg(12)
    ->Arg(20)
    ->Arg(25)
    ->Arg(30)
    ->Iterations(1200)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
