#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "BenchLevels.h"
#include "engine/core/App.h"
#include "engine/core/Node.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/RemoveController.h"

namespace {
using namespace hexpop;

using bench::FullBoardLevel;

// The lowest row of the board that holds a bubble in the grid.
int LowestRow(BubbleSpawner& board) {
    for (int r = BubbleSpawner::rows - 1; r >= 0; --r)
        for (int c = 0; c < BubbleSpawner::cols - (r & 1); ++c)
            if (BubbleObj* b = board.GetBubble(r, c); b && !b->isRemove && !b->isFall) return r;
    return -1;
}

// Sets off one effect at the bottom of the board: a bubble of the middle of the lowest row gets
// the fire, ice and lightning elements (the seven-row clear), or the ten lowest rows all become
// fire bubbles and the middle one goes (a chain of fire across the view).
void SetOff(BubbleSpawner& board, bool fireChain) {
    const int low = LowestRow(board);
    if (low < 0) return;
    BubbleObj* centre = board.GetBubble(low, 5);
    if (!centre) return;
    if (fireChain) {
        for (int r = low; r > low - 10 && r >= 0; --r)
            for (int c = 0; c < BubbleSpawner::cols - (r & 1); ++c)
                if (BubbleObj* b = board.GetBubble(r, c); b && !b->isRemove) b->ChangeTo("Huo", false);
    } else {
        centre->skillhuo = centre->skillbing = centre->skilldian = true;
    }
    centre->RemoveBubble(false, 0, false, true);
    // As after a shot: once the removals are over, the detached bubbles drop and the view
    // frames the board again.
    if (RemoveController* rc = RemoveController::Instance) rc->isFallBubbleCheck = true;
}

// Level frames at 450 x 800 with the software renderer while effects clear the board in view:
// one set off every 4 s (7 s for the chain), so the frames cover the whole of each effect (its
// presentation, the victims' pops and popups, the falls and the view moving down); the last
// frame is 0.67 s into the fifth. Logic, physics, tweens and drawing of one frame each iteration.
void BM_EffectFrames(benchmark::State& state) {
    const bool fireChain = state.range(0) == 1;
    state.SetLabel(fireChain ? "fire chain over ten rows" : "three-element clear");
    bench::RenderedLevel level(FullBoardLevel());
    if (!level.error().empty()) {
        state.SkipWithError(level.error().c_str());
        return;
    }
    eng::App& loop = level.loop();
    BubbleSpawner& board = level.board();
    // Frames between effects: each one is over and the view has framed the board again.
    const int cycle = fireChain ? 420 : 240;
    int64_t frame = 0;
    double removing = 0;
    for (auto _ : state) {
        if (frame++ % cycle == 0) {
            state.PauseTiming();
            SetOff(board, fireChain);
            state.ResumeTiming();
        }
        loop.RunFrame();
        removing += static_cast<double>(board.RemoveParent->ChildCount());
    }
    state.counters["removing"] = benchmark::Counter(removing, benchmark::Counter::kAvgIterations);
    // HEXPOP_BENCH_SCREENSHOT=PATH keeps the last frame, to look at what was measured.
    std::string error;
    if (const char* shot = std::getenv("HEXPOP_BENCH_SCREENSHOT")) loop.SaveScreenshot(shot, error);
    if (eng::Renderer* r = loop.renderer()) state.counters["drawn"] = static_cast<double>(r->stats().items);
}
BENCHMARK(BM_EffectFrames)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(4 * 240 + 40);
BENCHMARK(BM_EffectFrames)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(4 * 420 + 40);

}  // namespace
