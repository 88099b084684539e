#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "BenchLevels.h"
#include "engine/core/App.h"
#include "engine/core/Camera.h"
#include "engine/core/Node.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"

namespace {
using namespace hexpop;

using bench::FullBoardLevel;

eng::InputEvent Pointer(eng::InputEvent::Type t, float x, float y) {
    eng::InputEvent e;
    e.type = t;
    e.x = x;
    e.y = y;
    return e;
}

// Drops board bubbles from the rows just above the view until `count` are falling: they fall
// across the whole screen while the board in view stays full.
void KeepFalling(BubbleSpawner& board, size_t count) {
    eng::Node* fall = board.FallParent.get();
    const float top = eng::Camera::main()->ViewRect().yMax();
    for (int r = BubbleSpawner::rows - 1; r >= 0 && fall->ChildCount() < count; --r) {
        if (BubbleSpawner::GetPosByRowAndCol(r, 0).y < top + 0.5f) continue;
        for (int c = 0; c < BubbleSpawner::cols - (r & 1) && fall->ChildCount() < count; ++c)
            if (BubbleObj* b = board.GetBubble(r, c); b && !b->isFall && !b->isRemove) b->FallBubble(false);
    }
}

// A level frame at 450 x 800 with the software renderer: the full board on screen, the guide line
// of an aim that keeps moving, and 60 bubbles falling into the barrels; logic, physics, tweens
// and drawing of one frame each iteration.
void BM_LevelFrameAimingWithFalls(benchmark::State& state) {
    bench::RenderedLevel level(FullBoardLevel());
    if (!level.error().empty()) {
        state.SkipWithError(level.error().c_str());
        return;
    }
    eng::App& loop = level.loop();
    BubbleSpawner& board = level.board();
    const float w = eng::Screen::width(), h = eng::Screen::height();
    loop.Inject(Pointer(eng::InputEvent::Type::PointerDown, w / 2, h * 0.6f));
    loop.RunFrame();
    int64_t frame = 0;
    double falling = 0;
    for (auto _ : state) {
        state.PauseTiming();
        KeepFalling(board, 60);
        falling += static_cast<double>(board.FallParent->ChildCount());
        // The aim sweeps from side to side.
        const float x = w / 2 + std::sin(static_cast<float>(frame++) * 0.05f) * w * 0.4f;
        loop.Inject(Pointer(eng::InputEvent::Type::PointerMove, x, h * 0.6f));
        state.ResumeTiming();
        loop.RunFrame();
    }
    state.counters["falling"] = benchmark::Counter(falling, benchmark::Counter::kAvgIterations);
    // HEXPOP_BENCH_SCREENSHOT=PATH keeps the last frame, to look at what was measured.
    std::string error;
    if (const char* shot = std::getenv("HEXPOP_BENCH_SCREENSHOT")) loop.SaveScreenshot(shot, error);
    if (eng::Renderer* r = loop.renderer()) state.counters["drawn"] = static_cast<double>(r->stats().items);
}
BENCHMARK(BM_LevelFrameAimingWithFalls)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
