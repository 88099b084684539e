#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "BenchLevels.h"
#include "engine/core/World.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/RemoveController.h"
#include "game/data/LevelManager.h"
#include "game/play/GameScene.h"

namespace {
using namespace hexpop;

// A game scene whose board fills all 150 rows: `colours` plain colours in a repeating pattern
// (1: the whole board is one region), a chain on every 17th bubble.
class FullBoard {
public:
    explicit FullBoard(int colours) : content_("removal") {
        nlohmann::json doc = bench::LevelFields();
        const char* keys[] = {"A", "B", "C", "D", "E"};
        nlohmann::json bubble = nlohmann::json::array(), sub = nlohmann::json::array();
        int n = 0;
        for (int r = 0; r < BubbleSpawner::rows; ++r) {
            for (int c = 0; c < BubbleSpawner::cols - (r & 1); ++c, ++n) {
                // Pairs of a colour along a row, shifted each row: small regions everywhere.
                const char* key = keys[((c / 2) + r) % colours];
                bubble.push_back({{"key", key}, {"x", r}, {"y", c}, {"s", 0}, {"i", 0}});
                if (n % 17 == 0) sub.push_back({{"key", "L"}, {"x", r}, {"y", c}, {"s", 0}, {"i", 0}});
            }
        }
        doc["bubble"] = bubble;
        doc["sub"] = sub;
        doc["jysub"] = nlohmann::json::array();
        doc["down"] = nlohmann::json::array();
        cells_ = n;
        std::ofstream(content_.LevelFile()) << doc.dump(1);
        content_.Open();
        world_ = bench::BuildLevelOne();
    }
    bool ok() const {
        return BubbleSpawner::Instance && RemoveController::Instance &&
               static_cast<int>(BubbleSpawner::Instance->Bubbles.size()) == cells_;
    }
    int cells() const { return cells_; }

private:
    bench::BenchContent content_;  // outlives the scene
    std::unique_ptr<eng::World> world_;
    int cells_ = 0;
};

// The two searches of every shot on a full board: the shot's matched group (a shot in the
// bottom row) and the connectivity of every bubble to the top row.
void BM_FindClearBubblePlusCheckFallBubble(benchmark::State& state) {
    FullBoard board(static_cast<int>(state.range(0)));
    if (!board.ok()) {
        state.SkipWithError("the board was not built");
        return;
    }
    BubbleSpawner& s = *BubbleSpawner::Instance;
    RemoveController& rc = *RemoveController::Instance;
    BubbleObj* shot = s.GetBubble(BubbleSpawner::rows - 1, 5);
    size_t group = 0, detached = 0;
    for (auto _ : state) {
        const std::vector<Cell> g = rc.findClearBubble(shot);
        const std::vector<Cell> d = rc.checkFallBubble();
        group = g.size();
        detached = d.size();
        benchmark::DoNotOptimize(g.data());
        benchmark::DoNotOptimize(d.data());
    }
    state.counters["bubbles"] = board.cells();
    state.counters["group"] = static_cast<double>(group);
    state.counters["detached"] = static_cast<double>(detached);
}
// Five colours (small groups), and one colour (the whole board, less its chains, is the group).
BENCHMARK(BM_FindClearBubblePlusCheckFallBubble)->Arg(5)->Arg(1)->Unit(benchmark::kMicrosecond);

// The hanging-point pass over the detached set a shot leaves, here the lower half of the board.
void BM_CheckFallBubbleGuadian(benchmark::State& state) {
    FullBoard board(5);
    if (!board.ok()) {
        state.SkipWithError("the board was not built");
        return;
    }
    RemoveController& rc = *RemoveController::Instance;
    std::vector<Cell> lower;
    for (int r = BubbleSpawner::rows / 2; r < BubbleSpawner::rows; ++r)
        for (int c = 0; c < BubbleSpawner::cols - (r & 1); ++c) lower.push_back({r, c});
    for (auto _ : state) benchmark::DoNotOptimize(rc.checkFallBubbleGuadian(lower).size());
    state.counters["cells"] = static_cast<double>(lower.size());
}
BENCHMARK(BM_CheckFallBubbleGuadian)->Unit(benchmark::kMicrosecond);

}  // namespace
