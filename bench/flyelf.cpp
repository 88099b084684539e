#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "BenchLevels.h"
#include "engine/core/World.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/FindPath.h"
#include "game/bubbles/Grid.h"
#include "game/bubbles/RemoveController.h"
#include "game/data/LevelManager.h"
#include "game/play/GameScene.h"

namespace {
using namespace hexpop;
namespace fs = std::filesystem;

// A game scene of a flying-elf level: the shipped level 29 as it starts, or a tall board made
// to be hard for the elf's target search.
class FlyBoard {
public:
    enum Kind { kShipped29, kMaze };

    explicit FlyBoard(Kind kind) : content_("flyelf") {
        const fs::path level = content_.LevelFile();
        if (kind == kShipped29) {
            fs::copy_file(fs::path(HEXPOP_CONTENT_DIR) / "Data" / "level" / "Level_29.txt", level);
        } else {
            std::ofstream(level) << Maze().dump(1);
        }
        content_.Open();
        world_ = bench::BuildLevelOne();
    }
    bool ok() const {
        return BubbleSpawner::Instance && BubbleSpawner::Instance->BubbleFlyObj && Grid::action &&
               FindPath::action && RemoveController::Instance && LevelManager::Instance().bflylevel;
    }

private:
    // Rows 0-99 full but for a one-cell channel in column 0 (the search's last column) and
    // walled-in empty cells in every other row (columns 3, 5, 7, 9 and 2, 4, 6, 8 in turn);
    // rows 100-149 open, the elf in (120, 5). Every other row of the climb costs four failed
    // searches over the whole open part before the channel is found.
    static nlohmann::json Maze() {
        nlohmann::json doc = bench::LevelFields(2, 1);
        const char* keys[] = {"A", "B", "C", "D", "E"};
        nlohmann::json bubble = nlohmann::json::array();
        for (int r = 0; r < 100; ++r) {
            for (int c = 0; c < BubbleSpawner::cols - (r & 1); ++c) {
                const bool pocket =
                    (r % 4 == 0 && c % 2 == 1 && c > 1) || (r % 4 == 2 && c % 2 == 0 && c > 0);
                if (c == 0 || pocket) continue;
                bubble.push_back({{"key", keys[(c + r) % 5]}, {"x", r}, {"y", c}, {"s", 0}, {"i", 0}});
            }
        }
        doc["bubble"] = bubble;
        doc["sub"] = nlohmann::json::array();
        doc["jysub"] = nlohmann::json::array({{{"key", "JY"}, {"x", 120}, {"y", 5}, {"s", 0}, {"i", 0}}});
        doc["down"] = nlohmann::json::array();
        return doc;
    }

    bench::BenchContent content_;  // outlives the scene
    std::unique_ptr<eng::World> world_;
};

// One check of the elf on a changed board: the snapshot, the target search and the stored
// flight to the target.
void BM_ElfCheck(benchmark::State& state) {
    FlyBoard board(static_cast<FlyBoard::Kind>(state.range(0)));
    if (!board.ok()) {
        state.SkipWithError("the board was not built");
        return;
    }
    Grid& grid = *Grid::action;
    FindPath& finder = *FindPath::action;
    RemoveController& rc = *RemoveController::Instance;
    const BUBBLEDATA& elf = BubbleSpawner::Instance->BubbleFlyObj->mBubbleData;
    Cell target{-1, -1};
    for (auto _ : state) {
        grid.IEUpdate();
        target = rc.FindOverPos();
        if (target.row >= 0) finder.FindingPath(elf.row, elf.col, target.row, target.col, false);
        FindPath::bpath = false;
    }
    state.counters["target_row"] = target.row;
    state.counters["points"] = Grid::TCount;
}
BENCHMARK(BM_ElfCheck)->Arg(FlyBoard::kShipped29)->Arg(FlyBoard::kMaze)->Unit(benchmark::kMicrosecond);

// The snapshot alone: what every check of an unchanged board costs.
void BM_ElfSnapshot(benchmark::State& state) {
    FlyBoard board(FlyBoard::kShipped29);
    if (!board.ok()) {
        state.SkipWithError("the board was not built");
        return;
    }
    Grid& grid = *Grid::action;
    for (auto _ : state) benchmark::DoNotOptimize(grid.IEUpdate());
}
BENCHMARK(BM_ElfSnapshot)->Unit(benchmark::kMicrosecond);

}  // namespace
