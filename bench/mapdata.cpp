// The level map's data: the layout build at start-up, the parse of the five map tables, and a
// background picture loaded as the software renderer loads it (decoded to ARGB, pre-scaled to
// the output), with the memory it holds and the process's peak after all 26 maps, each loaded
// and released in turn as a lazily loading map scene would.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <SDL.h>
#include <filesystem>

#include "engine/core/Resources.h"
#include "engine/core/Singleton.h"
#include "engine/sdl/SdlImage.h"
#include "game/data/DataManager.h"
#include "game/map/MapTables.h"
#include "game/profile/TestScript.h"
#include "game/rules/MapLayout.h"

namespace fs = std::filesystem;
using namespace hexpop;

namespace {

struct BenchContent {
    fs::path dir = fs::temp_directory_path() / ("hexpop-bench-map-" + std::to_string(getpid()));
    BenchContent() {
        fs::remove_all(dir);
        fs::create_directories(dir);
        eng::Resources::SetRoot(HEXPOP_CONTENT_DIR);
        TestScript::Instance().Open((dir / "profile.db").string());
        DataManager::Instance().SaveUserDate("DB_iNowPassLevelID", 312);
    }
    ~BenchContent() {
        eng::SingletonRegistry::ResetAll();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

std::string Background(int m) {
    return *eng::Resources::Resolve(MapLayout::BackgroundPath(m), {".png"});
}

double PeakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

// The arrays and the repair of the stored map, as every run's table load starts.
void BM_BuildLayout(benchmark::State& state) {
    BenchContent content;
    for (auto _ : state) MapLayout::Build(DataManager::Instance());
}
BENCHMARK(BM_BuildLayout)->Unit(benchmark::kMicrosecond);

// The first look at the map tables after they were loaded.
void BM_ParseMapTables(benchmark::State& state) {
    BenchContent content;
    DataManager& dm = DataManager::Instance();
    const ConfigTable buttons = dm.LoadData(DataManager::path, "MapBtnConfig");
    dm.dDataMapBtnConfig_min = dm.LoadData(DataManager::path, "MapBtnConfig_min");
    dm.dDataMapicon = dm.LoadData(DataManager::path, "Mapicon");
    dm.dDataLevelReward = dm.LoadData(DataManager::path, "LevelReward");
    dm.dDataMapReward = dm.LoadData(DataManager::path, "MapReward");
    for (auto _ : state) {
        state.PauseTiming();
        dm.dDataMapBtnConfig = dm.LoadData(DataManager::path, "MapBtnConfig");  // a new serial
        state.ResumeTiming();
        benchmark::DoNotOptimize(MapTables::Instance().ButtonPositions(5).size());
    }
    state.counters["faults"] = static_cast<double>(MapTables::Instance().Faults().size());
}
BENCHMARK(BM_ParseMapTables)->Unit(benchmark::kMicrosecond);

// One background (arg 0: map 1, 10 levels; arg 4: map 5, 25 levels) at the output scale of a
// 720 x 1280 window (100) and of a 450 x 800 one (62).
void BM_LoadBackground(benchmark::State& state) {
    BenchContent content;
    const std::string file = Background(static_cast<int>(state.range(0)));
    const float scale = static_cast<float>(state.range(1)) / 100.0f;
    double bytes = 0;
    for (auto _ : state) {
        std::string error;
        SDL_Surface* s = eng::SdlImage::LoadArgb(file, scale, error);
        if (!s) {
            state.SkipWithError(error.c_str());
            return;
        }
        bytes = static_cast<double>(s->pitch) * s->h;
        SDL_FreeSurface(s);
    }
    state.counters["decodedMB"] = bytes / (1024.0 * 1024.0);
    state.counters["fileKB"] = static_cast<double>(fs::file_size(file)) / 1024.0;
}
BENCHMARK(BM_LoadBackground)->Args({0, 100})->Args({4, 100})->Args({4, 62})->Unit(benchmark::kMillisecond);

// All 26 backgrounds, each loaded and released before the next: the process's peak.
void BM_VisitAllMaps(benchmark::State& state) {
    BenchContent content;
    for (auto _ : state) {
        for (int m = 0; m < MapLayout::kMapCount; ++m) {
            std::string error;
            SDL_Surface* s = eng::SdlImage::LoadArgb(Background(m), 1.0f, error);
            if (s) SDL_FreeSurface(s);
        }
    }
    state.counters["peakRssMB"] = PeakMegabytes();
}
BENCHMARK(BM_VisitAllMaps)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
