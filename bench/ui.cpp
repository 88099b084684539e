// The window systems and the boot.
//
// BM_OpenPanelNotLoaded: a tap on the corner menu's settings button with the settings panel's
// template not read yet (the template cache is cleared each time). Time: the frame that takes
// the tap, builds the panel and draws it (software, 450 x 800); counter `to_motion_ms`: the CPU
// time of every frame from the tap to the first frame the panel moves in (the panel's 0.1 s
// entry delay itself is not CPU time and is left out). With pictures_too the pictures are
// forgotten as well, so the frame also reads and decodes every picture on the screen: an
// upper bound for the first panel of a run.
// BM_BootToMap: from a fresh profile and an empty World to the first frame in which the map
// scene takes taps; counter `frames` is the game frames it takes. window:0 runs them back to
// back with drawing off screen (the work alone: `frames / 60` seconds is the least a window can
// take); window:1 opens a real window and paces the frames at 60 a second as the program's loop
// does, so its time is what a player waits for the map.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Audio.h"
#include "engine/core/Canvas.h"
#include "engine/core/GameTime.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Singleton.h"
#include "engine/core/Sprite.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/null/NullAudioDevice.h"
#include "engine/sdl/SdlPlatform.h"
#include "game/core/InitGame.h"
#include "game/map/BtnManager.h"
#include "game/map/MapScene.h"
#include "game/map/MapUI.h"
#include "game/platform/InitAndroid.h"
#include "game/profile/TestScript.h"
#include "game/ui/BasePanel.h"
#include "game/ui/GameScenes.h"
#include "game/ui/UI.h"

namespace {
using Clock = std::chrono::steady_clock;

double Since(Clock::time_point t0) {
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

std::string ProfileFile() {
    return (std::filesystem::temp_directory_path() / ("hexpop-bench-ui-" + std::to_string(getpid()) + ".db"))
        .string();
}

void FreshRun(const std::string& profile) {
    eng::SingletonRegistry::ResetAll();
    std::filesystem::remove(profile);
    std::filesystem::remove(profile + "-wal");
    std::filesystem::remove(profile + "-shm");
    hexpop::TestScript::Instance().Open(profile);
    hexpop::InitGame::bStartFlag = false;
    hexpop::InitAndroid::InitOver = false;
}

bool MapReady() {
    return hexpop::MapUI::instance && hexpop::BtnManager::instance &&
           !hexpop::BtnManager::instance->LBtnObj.empty();
}

void Tap(eng::App& app, eng::Node* n, bool down) {
    const eng::Vec2 at = eng::Canvas::CanvasToScreen(n->position().xy());
    app.Inject({down ? eng::InputEvent::Type::PointerDown : eng::InputEvent::Type::PointerUp, at.x, at.y});
}

void BM_OpenPanelNotLoaded(benchmark::State& state) {
    eng::Resources::SetRoot(HEXPOP_CONTENT_DIR);
    eng::Audio::Install(std::make_unique<eng::NullAudioDevice>());
    hexpop::GameScenes::Register();
    hexpop::MapScene::Register();
    const std::string profile = ProfileFile();
    FreshRun(profile);
    std::string error;
    auto platform = eng::SdlPlatform::OpenOffscreen(450, 800, error);
    if (!platform) {
        state.SkipWithError(error.c_str());
        return;
    }
    double toMotion = 0;
    {
        eng::World world;
        world.LoadScene(hexpop::GameScenes::kFirstScene);
        eng::App app(world, *platform);
        for (int i = 0; i < 600 && !MapReady(); ++i) app.RunFrame();
        for (int i = 0; i < 120; ++i) app.RunFrame();
        eng::Node* toggle = world.Find("Canvas/Leftdown/leftdown");
        eng::Node* set = world.Find("Canvas/Leftdown/btnSet");
        if (!toggle || !set) {
            state.SkipWithError("no corner menu");
            return;
        }
        hexpop::UI& ui = hexpop::UI::Instance();
        for (auto _ : state) {
            Tap(app, toggle, true);
            app.RunFrame();
            Tap(app, toggle, false);
            for (int i = 0; i < 30; ++i) app.RunFrame();
            eng::Template::ClearCache();
            if (state.range(0)) eng::Sprite::ClearCache();
            Tap(app, set, true);
            app.RunFrame();
            Tap(app, set, false);
            const auto t0 = Clock::now();
            app.RunFrame();
            state.SetIterationTime(Since(t0));
            hexpop::BasePanel* panel = ui.TopPanel();
            if (!panel) {
                state.SkipWithError("the settings panel did not open");
                return;
            }
            const float startY = panel->node()->localPosition().y;
            double cpu = Since(t0);
            for (int i = 0; i < 60 && panel->node()->localPosition().y == startY; ++i) {
                const auto t1 = Clock::now();
                app.RunFrame();
                cpu += Since(t1);
            }
            toMotion += cpu;
            ui.ClosePanel(false, false);
            for (int i = 0; i < 5; ++i) app.RunFrame();
        }
    }
    state.counters["to_motion_ms"] = benchmark::Counter(toMotion * 1000 / state.iterations());
    eng::Audio::Uninstall();
    hexpop::TestScript::Instance().Close();
    std::filesystem::remove(profile);
}
BENCHMARK(BM_OpenPanelNotLoaded)
    ->ArgName("pictures_too")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

// Off screen, or in a window (needs DISPLAY, e.g. under Xvfb).
std::unique_ptr<eng::Platform> BootPlatform(bool window, std::string& error) {
    if (!window) return eng::SdlPlatform::OpenOffscreen(450, 800, error);
    return eng::SdlPlatform::OpenWindow({}, error);
}

void BM_BootToMap(benchmark::State& state) {
    const bool window = state.range(0) != 0;
    if (window && !std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display (run under Xvfb)");
        return;
    }
    eng::Resources::SetRoot(HEXPOP_CONTENT_DIR);
    hexpop::GameScenes::Register();
    hexpop::MapScene::Register();
    const std::string profile = ProfileFile();
    int64_t frames = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        FreshRun(profile);
        eng::Audio::Install(std::make_unique<eng::NullAudioDevice>());
        std::string error;
        auto platform = BootPlatform(window, error);
        if (!platform) {
            state.SkipWithError(error.c_str());
            return;
        }
        {
            eng::World world;
            world.LoadScene(hexpop::GameScenes::kFirstScene);
            eng::App app(world, *platform);
            int64_t n = 0;
            double next = platform->Now();
            // As the program's loop paces them (App::Run); off screen they run back to back.
            auto frame = [&] {
                app.RunFrame();
                if (!platform->realTime()) return;
                next += eng::GameTime::kFrameSeconds;
                if (platform->Now() < next) platform->SleepUntil(next);
            };
            while (n < 600 && !MapReady()) {
                frame();
                ++n;
            }
            frame();  // the map's first frame with its list drawn
            frames += n + 1;
            state.SetIterationTime(Since(t0));
        }
        eng::Audio::Uninstall();
        hexpop::TestScript::Instance().Close();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
    std::filesystem::remove(profile);
}
BENCHMARK(BM_BootToMap)
    ->ArgName("window")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
