#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/FindPath.h"
#include "game/bubbles/Grid.h"
#include "game/bubbles/RemoveController.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/play/GameScene.h"
#include "game/profile/TestScript.h"

namespace {
using namespace hexpop;
namespace fs = std::filesystem;

// A game scene of a flying-elf level: the shipped level 29 as it starts, or a tall board made
// to be hard for the elf's target search.
class FlyBoard {
public:
    enum Kind { kShipped29, kMaze };

    explicit FlyBoard(Kind kind) {
        dir_ = fs::temp_directory_path() / ("hexpop-bench-flyelf-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "Data" / "level");
        fs::copy_file(fs::path(HEXPOP_CONTENT_DIR) / "Data" / "Bubble.txt", dir_ / "Data" / "Bubble.txt");
        for (const char* shared : {"Img", "Prefabs", "Windows", "UIPanelType.json"})
            if (fs::exists(fs::path(HEXPOP_CONTENT_DIR) / shared))
                fs::create_symlink(fs::path(HEXPOP_CONTENT_DIR) / shared, dir_ / shared);
        const fs::path level = dir_ / "Data" / "level" / "Level_1.txt";
        if (kind == kShipped29) {
            fs::copy_file(fs::path(HEXPOP_CONTENT_DIR) / "Data" / "level" / "Level_29.txt", level);
        } else {
            std::ofstream(level) << Maze().dump(1);
        }
        eng::Resources::SetRoot(dir_.string());
        TestScript::Instance().Open((dir_ / "profile.db").string());
        DataManager& dm = DataManager::Instance();
        dm.dBubble = dm.LoadData(DataManager::path, "Bubble");
        world_ = std::make_unique<eng::World>();
        LevelManager::Instance().iNowSelectLevelIndex = 1;
        GameScene::Build(*world_);
        world_->Step();
    }
    ~FlyBoard() {
        world_.reset();
        eng::SingletonRegistry::ResetAll();
        std::error_code ec;
        fs::remove_all(dir_, ec);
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
        nlohmann::json doc;
        doc["BallNumber"] = 40;
        doc["Star"] = {{"star1", 1000}, {"star2", 5000}, {"star3", 9000}};
        doc["ReadyBubble"] = {{"R1", 0}, {"R2", 0}, {"R3", 0}, {"R4", 0}};
        doc["Gang"] = {{"Gang1", 1}, {"Gang2", 1}, {"Gang3", 0}, {"Gang4", 1}, {"Gang5", 1}};
        doc["LevelType"] = {{"Type", 2}, {"Number", 1}};
        doc["ObjChance"] = nlohmann::json::array();
        const char* keys[] = {"A", "B", "C", "D", "E"};
        for (const char* k : keys) doc["ObjChance"].push_back({{"Key", k}, {"P", "20"}});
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

    fs::path dir_;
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
