// The shot's one-pass march on a full 150-row board, as the launcher runs it at firing: bring
// the touch index in line with the board layer, then march the ray to its landing cell.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Input.h"
#include "engine/core/Resources.h"
#include "engine/core/Rng.h"
#include "engine/core/Singleton.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "game/board/BubbleSpawner.h"
#include "game/board/MapMoveSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/BubbleObjKinds.h"
#include "game/data/DataManager.h"
#include "game/data/JsonDocument.h"
#include "game/data/LevelManager.h"
#include "game/play/GameScene.h"
#include "game/profile/TestScript.h"
#include "game/shooting/BallIndex.h"
#include "game/shooting/DrawLine.h"
#include "game/shooting/ShotMarch.h"

namespace {
using namespace hexpop;

// Distance from the lowest row's anchor down to the launcher when the view follows the board:
// the view stops 0.227 below the lowest bubble and the front slot sits 4.06 below the view's
// centre.
constexpr float kLauncherBelowLowest = 0.227f + 4.06f;

// A game scene whose board fills all 150 rows, built the way the game builds a level. With
// `holes` every third cell of the bottom row is left free, so that shots touching it have a
// neighbour to land in; without, no cell of the board is free at all.
class FullBoard {
public:
    explicit FullBoard(bool holes) {
        eng::SingletonRegistry::ResetAll();
        eng::WallClock::Install(std::make_unique<eng::FakeClock>());
        eng::Resources::SetRoot(HEXPOP_CONTENT_DIR);
        eng::Random::SeedAll(7);
        profile_ = (std::filesystem::temp_directory_path() /
                    ("hexpop-bench-shooting-" + std::to_string(::getpid()) + ".db"))
                       .string();
        TestScript::Instance().Open(profile_);
        DataManager& dm = DataManager::Instance();
        dm.dBubble = dm.LoadData(DataManager::path, "Bubble");
        world_ = std::make_unique<eng::World>();

        nlohmann::json cells = nlohmann::json::array();
        const char* keys[] = {"A", "B", "C", "D", "E"};
        for (int r = 0; r < BubbleSpawner::rows; ++r)
            for (int c = 0; c < BubbleSpawner::cols - (r & 1); ++c) {
                if (holes && r == BubbleSpawner::rows - 1 && c % 3 == 1) continue;
                cells.push_back({{"key", keys[(r * 7 + c * 3) % 5]}, {"x", r}, {"y", c}, {"s", 0}, {"i", 0}});
            }
        nlohmann::json doc;
        doc["BallNumber"] = 30;
        doc["Star"] = {{"star1", 1000}, {"star2", 2000}, {"star3", 3000}};
        doc["ReadyBubble"] = {{"R1", 0}, {"R2", 0}, {"R3", 0}, {"R4", 0}};
        doc["Gang"] = {{"Gang1", 0}, {"Gang2", 0}, {"Gang3", 0}, {"Gang4", 0}, {"Gang5", 0}};
        doc["LevelType"] = {{"Type", 1}, {"Number", 1}};
        doc["ObjChance"] = nlohmann::json::array({{{"Key", "A"}, {"P", 1}}, {{"Key", "B"}, {"P", 1}}});
        doc["bubble"] = cells;
        for (const char* layer : {"sub", "down", "jysub"}) doc[layer] = nlohmann::json::array();

        LevelManager::bWwwDataFlag = true;
        LevelManager& lm = LevelManager::Instance();
        lm.iNowSelectLevelIndex = 20;
        lm.LoadLevelData(20, true, JsonDocument::Parse(doc.dump()));
        GameScene::Build(*world_);
        world_->Step();
        board_ = BubbleSpawner::Instance;
        if (!board_ || board_->BallParent->ChildCount() != cells.size()) {
            throw std::runtime_error("the full board was not built: " +
                                     (board_ ? board_->BuildError() : lm.sLoadError));
        }
    }
    ~FullBoard() {
        world_.reset();
        LevelManager::bWwwDataFlag = false;
        eng::SingletonRegistry::ResetAll();
        eng::WallClock::Install(nullptr);
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(profile_ + suffix);
    }

    BubbleSpawner& board() { return *board_; }
    eng::World& world() { return *world_; }
    eng::Node& ball() { return *board_->BallParent.get(); }

    // Shots from the launcher under the lowest row, fanned from 17.5 to 162.5 degrees.
    std::vector<ShotMarch::Input> Shots(int n) {
        const float y = board_->GetSquare(BubbleSpawner::rows - 1, 0)->position().y - kLauncherBelowLowest;
        std::vector<ShotMarch::Input> out;
        for (int k = 0; k < n; ++k) {
            const float deg = 17.5f + 145.0f * k / (n - 1);
            const float r = deg * eng::kDeg2Rad;
            out.push_back({{0, y, -50},
                           {std::cos(r) * 0.9997f, std::sin(r) * 0.9997f, 0},
                           false,
                           BubbleSpawner::rows - 1,
                           {}});
        }
        return out;
    }

private:
    std::unique_ptr<eng::World> world_;
    BubbleSpawner* board_ = nullptr;
    std::string profile_;
};

// The board the benchmarks share, built on first use and rebuilt when `holes` changes. main()
// drops it after the last benchmark, while the game's statics it writes into still exist.
std::unique_ptr<FullBoard> sharedBoard;
bool sharedHoles = false;

FullBoard& Board(bool holes = true) {
    if (!sharedBoard || sharedHoles != holes) {
        sharedBoard.reset();
        sharedBoard = std::make_unique<FullBoard>(holes);
        sharedHoles = holes;
    }
    return *sharedBoard;
}

// What firing costs: the index walk over the 1,571 unchanged children plus the march.
void BM_ShotMarch_FullBoard(benchmark::State& state) {
    FullBoard& fb = Board();
    BallIndex index;
    index.Sync(fb.ball());
    const auto shots = fb.Shots(64);
    size_t k = 0, steps = 0;
    for (auto _ : state) {
        index.Sync(fb.ball());
        const ShotPlan plan = ShotMarch::Run(fb.board(), index, shots[k++ % shots.size()]);
        steps += plan.steps;
        benchmark::DoNotOptimize(plan);
    }
    state.counters["steps/shot"] = static_cast<double>(steps) / state.iterations();
}
BENCHMARK(BM_ShotMarch_FullBoard)->Unit(benchmark::kMicrosecond);

// The same after the previous shot changed the board: one bubble left the layer and one came.
void BM_ShotMarch_FullBoard_AfterALanding(benchmark::State& state) {
    FullBoard& fb = Board();
    BallIndex index;
    index.Sync(fb.ball());
    const auto shots = fb.Shots(64);
    eng::Node* remove = fb.board().RemoveParent.get();
    size_t k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        eng::Node* mid = fb.ball().Child(fb.ball().ChildCount() / 2);
        mid->SetParent(remove, true);
        mid->SetParent(fb.board().BallParent.get(), true);
        state.ResumeTiming();
        index.Sync(fb.ball());
        benchmark::DoNotOptimize(ShotMarch::Run(fb.board(), index, shots[k++ % shots.size()]));
    }
}
BENCHMARK(BM_ShotMarch_FullBoard_AfterALanding)->Unit(benchmark::kMicrosecond);

// The march alone, over an index already in line with the board.
void BM_ShotMarch_FullBoard_MarchOnly(benchmark::State& state) {
    FullBoard& fb = Board();
    BallIndex index;
    index.Sync(fb.ball());
    const auto shots = fb.Shots(64);
    size_t k = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ShotMarch::Run(fb.board(), index, shots[k++ % shots.size()]));
}
BENCHMARK(BM_ShotMarch_FullBoard_MarchOnly)->Unit(benchmark::kMicrosecond);

// The first shot of a level: the index is built from nothing.
void BM_ShotMarch_FullBoard_ColdIndex(benchmark::State& state) {
    FullBoard& fb = Board();
    const auto shots = fb.Shots(64);
    size_t k = 0;
    for (auto _ : state) {
        BallIndex index;
        index.Sync(fb.ball());
        benchmark::DoNotOptimize(ShotMarch::Run(fb.board(), index, shots[k++ % shots.size()]));
    }
}
BENCHMARK(BM_ShotMarch_FullBoard_ColdIndex)->Unit(benchmark::kMicrosecond);

// Every one of the 1,575 cells taken: the touched bubble has no free neighbour and the shot
// looks for the nearest free cell ring by ring over the whole board, finding none.
void BM_ShotMarch_NoFreeCell(benchmark::State& state) {
    FullBoard& fb = Board(false);
    BallIndex index;
    const auto shots = fb.Shots(64);
    size_t k = 0;
    for (auto _ : state) {
        index.Sync(fb.ball());
        benchmark::DoNotOptimize(ShotMarch::Run(fb.board(), index, shots[k++ % shots.size()]));
    }
}
BENCHMARK(BM_ShotMarch_NoFreeCell)->Unit(benchmark::kMicrosecond);

}  // namespace

// One drawing of the aim guide with the view at the bottom of the full board: the obstacle list
// (the lowest 14 rows) is built once per gesture, each drawing marches up to 300 steps.
void BM_GuideDrawing_FullBoard(benchmark::State& state) {
    FullBoard& fb = Board();
    BubbleSpawner& board = fb.board();
    MapMoveSpawner& view = *MapMoveSpawner::Instance;
    view.node()->SetPosition({0, board.GetSquare(BubbleSpawner::rows - 1, 0)->position().y - 0.227f, -30});
    view.isMoveEnd = true;
    view.lowrow = BubbleSpawner::rows - 1;
    eng::Node* slot = fb.world().Find("Main Camera/moveObj/ready1");
    eng::Node* front = eng::Node::Create("Front", board.ReadyBubbleParent.get());
    front->SetPosition(slot->position());
    BubbleObj* b = front->AddComponent<BubbleObj>();
    b->InitData(BUBBLEDATA{"A", -1, -1, 1, 0}, true, false);
    board.ready_1 = b;
    DrawLine* line = board.LineParent->AddComponent<DrawLine>();
    line->readyBubbleParent = slot;
    line->Start();
    const eng::Vec2 s = eng::Camera::main()->WorldToScreenPoint(slot->position());
    size_t k = 0;
    for (auto _ : state) {
        const float deg = 20.0f + 140.0f * (k++ % 64) / 63.0f;
        const eng::Vec2 aim{s.x + 300 * std::cos(deg * eng::kDeg2Rad),
                            s.y + 300 * std::sin(deg * eng::kDeg2Rad)};
        fb.world().input().BeginFrame({eng::InputEvent{eng::InputEvent::Type::PointerDown, aim.x, aim.y}});
        line->time = -1;
        line->Update();
        benchmark::DoNotOptimize(line->index);
    }
    int shown = 0;
    for (int i = 0; i < static_cast<int>(line->pointers.size()); ++i) shown += line->DotShown(i);
    state.counters["dots shown"] = shown;
    eng::Object::Destroy(line);
}
BENCHMARK(BM_GuideDrawing_FullBoard)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    sharedBoard.reset();
    benchmark::Shutdown();
    return 0;
}
