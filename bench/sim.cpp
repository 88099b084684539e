#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/null/NullPlatform.h"
#include "game/play/LevelSession.h"
#include "game/play/PlayScript.h"
#include "game/play/ScriptRunner.h"

namespace {
using namespace hexpop;

// Thirty shots fanned across the board, each followed by its settle wait.
std::string ThirtyShots() {
    std::string s;
    for (int i = 0; i < 30; ++i) s += "shoot " + std::to_string(40 + (i * 37) % 100) + "\n";
    return s;
}

// One level played headless as `hexpop sim` plays it.
struct Run {
    LevelSession session;
    std::unique_ptr<eng::World> world;
    eng::NullPlatform platform;
    std::unique_ptr<eng::App> loop;
};

// The headless game: level 15 (30 shots) from the scene's start to the last shot's settling (or
// the level's end), every settle wait included, through the program's frame loop on the null
// back-ends. game_s_per_s: game seconds played per wall second.
void BM_SimThirtyShotLevel(benchmark::State& state) {
    eng::Log::MuteStderr(true);
    double gameSeconds = 0, shots = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        eng::SingletonRegistry::ResetAll();
        auto run = std::make_unique<Run>();
        LevelSession::Options o;
        o.content = HEXPOP_CONTENT_DIR;
        o.seed = seed++;
        o.level = 15;
        std::string error;
        if (run->session.Open(o, error) != LevelSession::Result::Ok) {
            state.SkipWithError(error.c_str());
            break;
        }
        const auto script = PlayScript::Parse(ThirtyShots(), "bench");
        run->world = std::make_unique<eng::World>();
        run->loop = std::make_unique<eng::App>(*run->world, run->platform);
        eng::App& loop = *run->loop;
        state.ResumeTiming();

        run->session.Enter(*run->world);
        ScriptRunner runner(
            {[&] { return loop.RunFrame(); }, [&](const eng::InputEvent& e) { loop.Inject(e); }}, o.seed);
        std::string why;
        if (!runner.WaitForPlay(why)) {
            state.SkipWithError(why.c_str());
            break;
        }
        for (const auto& c : script) {
            if (runner.LevelOver()) break;
            std::string note;
            runner.Run(c, note);
            if (note.empty()) ++shots;
        }
        gameSeconds += runner.frames() / 60.0;

        state.PauseTiming();
        run->loop.reset();
        run->world.reset();
        run.reset();
        state.ResumeTiming();
    }
    eng::SingletonRegistry::ResetAll();
    state.counters["game_s_per_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["shots"] = benchmark::Counter(shots, benchmark::Counter::kAvgIterations);
    eng::Log::MuteStderr(false);
}
BENCHMARK(BM_SimThirtyShotLevel)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
