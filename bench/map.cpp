// The map scene of the game, booted from a fresh profile whose player has passed every level
// (every map shows its buttons), drawn off screen by the software renderer at 450 x 800.
//
// BM_ShowMap: MapUI::GoMap to map `map` (its background not loaded: another map was shown
// before) and the first frame that draws it: background decoded and scaled, buttons, dots,
// stars and marker built and drawn. Counters: buttons and dots on the map.
// BM_DragMap: one frame of a finger dragging the map (a move of 6 pixels a frame): the work of
// each frame of a drag at 60 frames a second; `cpu_percent` is that time as a share of a
// 60 Hz frame (the CPU a drag costs when the frames are paced).
// BM_VisitAllMaps: every map shown in turn with a frame drawn, twice over; counter peakRssMB
// is the process's peak resident memory afterwards (the backgrounds are released when another
// map shows).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Audio.h"
#include "engine/core/Canvas.h"
#include "engine/core/GameTime.h"
#include "engine/core/Resources.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/null/NullAudioDevice.h"
#include "engine/sdl/SdlPlatform.h"
#include "game/core/InitGame.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/map/BtnManager.h"
#include "game/map/MapManagerUI.h"
#include "game/map/MapScene.h"
#include "game/map/MapUI.h"
#include "game/platform/InitAndroid.h"
#include "game/profile/TestScript.h"
#include "game/rules/MapLayout.h"
#include "game/ui/GameScenes.h"
#include "game/ui/UI.h"

namespace {
using Clock = std::chrono::steady_clock;

double Since(Clock::time_point t0) {
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

double PeakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

// The game booted to its map on a profile with `passed` levels passed, its opening over and the
// window that opening ends with closed.
class MapRun {
public:
    explicit MapRun(int passed) {
        eng::Resources::SetRoot(HEXPOP_CONTENT_DIR);
        eng::Audio::Install(std::make_unique<eng::NullAudioDevice>());
        hexpop::GameScenes::Register();
        hexpop::MapScene::Register();
        eng::SingletonRegistry::ResetAll();
        std::filesystem::remove(profile_);
        hexpop::TestScript::Instance().Open(profile_);
        hexpop::DataManager& dm = hexpop::DataManager::Instance();
        for (int level = 1; level <= passed; ++level)
            dm.SaveUserDate("DB_LevelStar_" + std::to_string(level), 3);
        dm.SaveUserDate("DB_iNowPassLevelID", passed);
        dm.SaveUserDate("DB_iNowMapID", hexpop::MapLayout::kMapCount - 1);
        hexpop::InitGame::bStartFlag = false;
        hexpop::InitAndroid::InitOver = false;
        std::string error;
        platform_ = eng::SdlPlatform::OpenOffscreen(450, 800, error);
        if (!platform_) {
            error_ = error;
            return;
        }
        world_ = std::make_unique<eng::World>();
        world_->LoadScene(hexpop::GameScenes::kFirstScene);
        app_ = std::make_unique<eng::App>(*world_, *platform_);
        for (int i = 0; i < 900 && !Ready(); ++i) app_->RunFrame();
        for (int i = 0; i < 120; ++i) app_->RunFrame();
        hexpop::UI& ui = hexpop::UI::Instance();
        while (ui.GetPanelCount() > 0) {
            ui.ClosePanel(false, false);
            Frames(40);
        }
        if (!Ready()) error_ = "the map did not come up";
    }
    ~MapRun() {
        app_.reset();
        world_.reset();
        platform_.reset();
        eng::Audio::Uninstall();
        hexpop::TestScript::Instance().Close();
        std::filesystem::remove(profile_);
        std::filesystem::remove(profile_ + "-wal");
        std::filesystem::remove(profile_ + "-shm");
    }
    const std::string& error() const { return error_; }
    eng::App& app() { return *app_; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app_->RunFrame();
    }
    // Shows map m and lets the loading cover fade.
    void Show(int m) {
        hexpop::MapUI::instance->GoMap(m);
        Frames(45);
    }

private:
    static bool Ready() {
        return hexpop::MapUI::instance && hexpop::BtnManager::instance &&
               !hexpop::BtnManager::instance->LBtnObj.empty() && hexpop::MapManagerUI::instance &&
               !hexpop::MapManagerUI::instance->clearing();
    }
    std::string profile_ =
        (std::filesystem::temp_directory_path() / ("hexpop-bench-map-" + std::to_string(getpid()) + ".db"))
            .string();
    std::unique_ptr<eng::SdlPlatform> platform_;
    std::unique_ptr<eng::World> world_;
    std::unique_ptr<eng::App> app_;
    std::string error_;
};

void BM_ShowMap(benchmark::State& state) {
    const int map = static_cast<int>(state.range(0));
    MapRun run(hexpop::LevelManager::iMaxLevelID);
    if (!run.error().empty()) {
        state.SkipWithError(run.error().c_str());
        return;
    }
    const int other = map == 0 ? 1 : 0;
    size_t buttons = 0, dots = 0;
    for (auto _ : state) {
        run.Show(other);
        const auto t0 = Clock::now();
        hexpop::MapUI::instance->GoMap(map);
        run.app().RunFrame();
        state.SetIterationTime(Since(t0));
        buttons = hexpop::BtnManager::instance->LBtnObj.size();
        dots = 0;
        for (const auto& row : hexpop::BtnManager::instance->LBtnObjMin)
            for (const auto& d : row) dots += d ? 1 : 0;
    }
    state.counters["buttons"] = static_cast<double>(buttons);
    state.counters["dots"] = static_cast<double>(dots);
}
BENCHMARK(BM_ShowMap)
    ->ArgName("map")
    ->Arg(0)
    ->Arg(4)
    ->Arg(17)
    ->Arg(25)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

void BM_DragMap(benchmark::State& state) {
    MapRun run(hexpop::LevelManager::iMaxLevelID);
    if (!run.error().empty()) {
        state.SkipWithError(run.error().c_str());
        return;
    }
    run.Show(6);
    const eng::Vec2 centre{225, 400};
    float y = centre.y, step = 6;
    run.app().Inject({eng::InputEvent::Type::PointerDown, centre.x, y});
    run.Frames(1);
    double seconds = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        // Up and down over 300 pixels, as a finger scrolling the map does.
        if (y > centre.y + 150 || y < centre.y - 150) step = -step;
        y += step;
        run.app().Inject({eng::InputEvent::Type::PointerMove, centre.x, y});
        const auto t0 = Clock::now();
        run.app().RunFrame();
        const double s = Since(t0);
        state.SetIterationTime(s);
        seconds += s;
        ++frames;
    }
    run.app().Inject({eng::InputEvent::Type::PointerUp, centre.x, y});
    run.Frames(1);
    state.counters["cpu_percent"] = 100.0 * seconds / frames / eng::GameTime::kFrameSeconds;
}
BENCHMARK(BM_DragMap)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_VisitAllMaps(benchmark::State& state) {
    MapRun run(hexpop::LevelManager::iMaxLevelID);
    if (!run.error().empty()) {
        state.SkipWithError(run.error().c_str());
        return;
    }
    for (auto _ : state) {
        for (int round = 0; round < 2; ++round)
            for (int m = 0; m < hexpop::MapLayout::kMapCount; ++m) run.Show(m);
    }
    state.counters["peakRssMB"] = PeakMegabytes();
}
BENCHMARK(BM_VisitAllMaps)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
