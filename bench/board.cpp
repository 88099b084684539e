#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "BenchLevels.h"
#include "engine/core/App.h"
#include "engine/core/Rng.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlPlatform.h"
#include "game/board/BubbleSpawner.h"
#include "game/board/MapMoveSpawner.h"
#include "game/data/LevelManager.h"
#include "game/play/GameScene.h"

namespace {
using namespace hexpop;

// A content root holding the shipped "Bubble" table, pictures and templates, and a level 1 that
// fills all 150 rows; with `layers`, a mix of kinds (a ninth of them mirrors with their marker)
// and clouds, chains, locks, doors, dots and underlays on some bubbles, otherwise colours only.
// The document is laid out as the shipped ones are (one cell record a line). A fresh profile.
class FullLevel {
public:
    explicit FullLevel(bool layers = true) : content_("board") {
        const nlohmann::json doc = bench::LevelFields();
        const char* keys[] = {"A", "B", "C", "D", "E", "@", "A1", "BJ", "JC"};
        const int kinds = layers ? 9 : 6;
        const char* tops[] = {"S", "L", "Suo", "Men", "YunDian"};
        nlohmann::ordered_json bubble = nlohmann::ordered_json::array(),
                               sub = nlohmann::ordered_json::array(), down = nlohmann::ordered_json::array();
        int n = 0;
        for (int r = 0; r < BubbleSpawner::rows; ++r) {
            for (int c = 0; c < BubbleSpawner::cols - (r & 1); ++c, ++n) {
                bubble.push_back({{"key", keys[n % kinds]}, {"x", r}, {"y", c}, {"s", 0}, {"i", 0}});
                if (!layers) continue;
                if (n % 13 == 0)
                    sub.push_back({{"key", tops[n % 5]}, {"x", r}, {"y", c}, {"s", 0}, {"i", 0}});
                if (n % 29 == 0) down.push_back({{"key", "MF2"}, {"x", r}, {"y", c}, {"s", 0}, {"i", 0}});
            }
        }
        cells_ = n;
        std::ofstream out(content_.LevelFile());
        out << "{\n";
        for (auto it = doc.begin(); it != doc.end(); ++it)
            out << "  \"" << it.key() << "\": " << it->dump() << ",\n";
        const std::pair<const char*, const nlohmann::ordered_json*> lists[] = {
            {"bubble", &bubble}, {"sub", &sub}, {"jysub", nullptr}, {"down", &down}};
        for (size_t k = 0; k < std::size(lists); ++k) {
            out << "  \"" << lists[k].first << "\": [";
            const nlohmann::ordered_json* list = lists[k].second;
            for (size_t i = 0; list && i < list->size(); ++i)
                out << (i ? ",\n    " : "\n    ") << (*list)[i].dump();
            out << (list && !list->empty() ? "\n  ]" : "]") << (k + 1 < std::size(lists) ? ",\n" : "\n");
        }
        out << "}\n";
        out.close();
        content_.Open();
    }
    int cells() const { return cells_; }

private:
    bench::BenchContent content_;
    int cells_ = 0;
};

// The level load and the whole board: the document read and parsed, 1,650 anchors, every
// bubble with its kind, overlays and underlays (one frame of the new scene).
void BM_LoadLevelAndBuildFullBoard(benchmark::State& state) {
    FullLevel level(state.range(0) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<eng::World>();
        LevelManager::Instance().iNowSelectLevelIndex = 1;
        GameScene::Build(*world);
        state.ResumeTiming();
        world->Step();
        state.PauseTiming();
        if (!BubbleSpawner::Instance || !BubbleSpawner::Instance->BuildError().empty() ||
            static_cast<int>(BubbleSpawner::Instance->Bubbles.size()) != level.cells()) {
            state.SkipWithError("the board was not built");
        }
        world.reset();
        state.ResumeTiming();
    }
    state.counters["bubbles"] = level.cells();
}
BENCHMARK(BM_LoadLevelAndBuildFullBoard)->Arg(1)->Arg(0)->ArgName("layers")->Unit(benchmark::kMillisecond);

// The largest shipped level (most cell records of all lists) loaded and built the same way, as
// level 1 of its own content root: every shipped level stays within a full board's bound.
void BM_LoadLevelAndBuildLargestShippedBoard(benchmark::State& state) {
    namespace fs = std::filesystem;
    fs::path largest;
    size_t most = 0;
    for (const auto& e : fs::directory_iterator(fs::path(HEXPOP_CONTENT_DIR) / "Data" / "level")) {
        std::ifstream in(e.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t cells = static_cast<size_t>(std::count(text.begin(), text.end(), '{'));
        if (cells > most) {
            most = cells;
            largest = e.path();
        }
    }
    bench::BenchContent content("shipped");
    fs::copy_file(largest, content.LevelFile());
    content.Open();
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<eng::World>();
        LevelManager::Instance().iNowSelectLevelIndex = 1;
        GameScene::Build(*world);
        state.ResumeTiming();
        world->Step();
        state.PauseTiming();
        if (!BubbleSpawner::Instance || !BubbleSpawner::Instance->BuildError().empty())
            state.SkipWithError(("the board of " + largest.filename().string() + " was not built").c_str());
        world.reset();
        state.ResumeTiming();
    }
    state.SetLabel(largest.filename().string());
    state.counters["bubbles"] = static_cast<double>(LevelManager::Instance().LTbubble.size());
}
BENCHMARK(BM_LoadLevelAndBuildLargestShippedBoard)->Unit(benchmark::kMillisecond);

// The two halves of the above: the level load alone, and the board built from a loaded level.
void BM_LoadLevelDataOnly(benchmark::State& state) {
    FullLevel level;
    for (auto _ : state) {
        LevelManager::Instance().LoadLevelData(1, false);
        benchmark::DoNotOptimize(LevelManager::Instance().LTbubble.size());
    }
}
BENCHMARK(BM_LoadLevelDataOnly)->Unit(benchmark::kMillisecond);

void BM_BuildFullBoardOnly(benchmark::State& state) {
    FullLevel level;
    LevelManager::Instance().LoadLevelData(1, false);
    LevelManager::bWwwDataFlag = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<eng::World>();
        GameScene::Build(*world);
        state.ResumeTiming();
        world->Step();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    LevelManager::bWwwDataFlag = false;
}
BENCHMARK(BM_BuildFullBoardOnly)->Unit(benchmark::kMillisecond);

// The game scene of the full level drawn at 450 x 800 by the software renderer, a whole frame
// each iteration (logic, tweens, animations and drawing). Scrolling: the intro scroll is running,
// so every pixel changes; settled: the view has stopped and only the idle animations change.
void FullBoardFrames(benchmark::State& state, bool scrolling) {
    FullLevel level;
    std::string error;
    auto platform = eng::SdlPlatform::OpenOffscreen(450, 800, error);
    if (!platform) {
        state.SkipWithError(error.c_str());
        return;
    }
    eng::World world;
    LevelManager::Instance().iNowSelectLevelIndex = 1;
    GameScene::Build(world);
    eng::App loop(world, *platform);
    loop.RunFrame();
    MapMoveSpawner* view = MapMoveSpawner::Instance;
    if (!scrolling) {
        view->quickMove();
        while (!BubbleSpawner::Instance->initReady || BubbleSpawner::Instance->gameMove) loop.RunFrame();
    }
    for (auto _ : state) {
        if (scrolling && view->isMoveEnd) {
            state.PauseTiming();
            eng::Vec3 p = view->node()->position();
            view->node()->SetPosition({p.x, 0.64f, p.z});
            view->MoveLevelUp();
            state.ResumeTiming();
        }
        loop.RunFrame();
    }
    if (eng::Renderer* r = loop.renderer()) state.counters["drawn"] = static_cast<double>(r->stats().items);
}
void BM_FullBoardFrameScrolling(benchmark::State& state) {
    FullBoardFrames(state, true);
}
void BM_FullBoardFrameSettled(benchmark::State& state) {
    FullBoardFrames(state, false);
}
BENCHMARK(BM_FullBoardFrameScrolling)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullBoardFrameSettled)->Unit(benchmark::kMillisecond);

// One neighbour query, over every cell of the grid in turn.
void BM_GetAround(benchmark::State& state) {
    int r = 0, c = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BubbleSpawner::GetAround(r, c));
        if (++c == BubbleSpawner::cols) {
            c = 0;
            if (++r == BubbleSpawner::rows) r = 0;
        }
    }
}
BENCHMARK(BM_GetAround);

// One wall fold, over points spread across four reflections either way.
void BM_MoveToPos(benchmark::State& state) {
    float x = -29.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BubbleSpawner::MoveToPos({x, 1.0f, -20.0f}));
        x += 0.37f;
        if (x > 29.0f) x = -29.0f;
    }
}
BENCHMARK(BM_MoveToPos);

}  // namespace
