#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlPlatform.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/play/LevelSession.h"
#include "game/play/PassLevel.h"

namespace {
using namespace hexpop;

// A level whose 150 rows are all filled with the five colours.
std::string FullBoardLevel() {
    nlohmann::json doc;
    doc["BallNumber"] = 40;
    doc["Star"] = {{"star1", 1000}, {"star2", 5000}, {"star3", 9000}};
    doc["ReadyBubble"] = {{"R1", 0}, {"R2", 0}, {"R3", 0}, {"R4", 0}};
    doc["Gang"] = {{"Gang1", 1}, {"Gang2", 1}, {"Gang3", 0}, {"Gang4", 1}, {"Gang5", 1}};
    doc["LevelType"] = {{"Type", 1}, {"Number", 10}};
    doc["ObjChance"] = nlohmann::json::array();
    const char* keys[] = {"A", "B", "C", "D", "E"};
    for (const char* k : keys) doc["ObjChance"].push_back({{"Key", k}, {"P", 20}});
    nlohmann::json bubble = nlohmann::json::array();
    for (int r = 0; r < BubbleSpawner::rows; ++r)
        for (int c = 0; c < BubbleSpawner::cols - (r & 1); ++c)
            bubble.push_back({{"key", keys[(r * 3 + c) % 5]}, {"x", r}, {"y", c}, {"s", 0}, {"i", 0}});
    doc["bubble"] = bubble;
    doc["sub"] = doc["jysub"] = doc["down"] = nlohmann::json::array();
    return doc.dump();
}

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
    eng::Log::MuteStderr(true);
    eng::SingletonRegistry::ResetAll();
    std::string error;
    auto platform = eng::SdlPlatform::OpenOffscreen(450, 800, error);
    if (!platform) {
        state.SkipWithError(error.c_str());
        return;
    }
    LevelSession session;
    LevelSession::Options o;
    o.content = HEXPOP_CONTENT_DIR;
    o.level = 2;
    o.levelText = FullBoardLevel();
    if (session.Open(o, error) != LevelSession::Result::Ok) {
        state.SkipWithError(error.c_str());
        return;
    }
    {
        eng::World world;
        eng::App loop(world, *platform);
        session.Enter(world);
        for (int i = 0; i < 60 * 30 && !(PassLevel::action && PassLevel::action->bGameStart); ++i)
            loop.RunFrame();
        BubbleSpawner* board = BubbleSpawner::Instance;
        if (!board || !PassLevel::action || !PassLevel::action->bGameStart) {
            state.SkipWithError("play did not start");
            return;
        }
        const float w = eng::Screen::width(), h = eng::Screen::height();
        loop.Inject(Pointer(eng::InputEvent::Type::PointerDown, w / 2, h * 0.6f));
        loop.RunFrame();
        int64_t frame = 0;
        double falling = 0;
        for (auto _ : state) {
            state.PauseTiming();
            KeepFalling(*board, 60);
            falling += static_cast<double>(board->FallParent->ChildCount());
            // The aim sweeps from side to side.
            const float x = w / 2 + std::sin(static_cast<float>(frame++) * 0.05f) * w * 0.4f;
            loop.Inject(Pointer(eng::InputEvent::Type::PointerMove, x, h * 0.6f));
            state.ResumeTiming();
            loop.RunFrame();
        }
        state.counters["falling"] = benchmark::Counter(falling, benchmark::Counter::kAvgIterations);
        // HEXPOP_BENCH_SCREENSHOT=PATH keeps the last frame, to look at what was measured.
        if (const char* shot = std::getenv("HEXPOP_BENCH_SCREENSHOT")) loop.SaveScreenshot(shot, error);
        if (eng::Renderer* r = loop.renderer())
            state.counters["drawn"] = static_cast<double>(r->stats().items);
    }
    eng::SingletonRegistry::ResetAll();
    eng::Log::MuteStderr(false);
}
BENCHMARK(BM_LevelFrameAimingWithFalls)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
