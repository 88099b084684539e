// The shop.
//
// BM_OpenShop: a tap on the level list's gold counter opens the shop on its item list (the
// largest page: eleven items). Time: the frame that takes the tap, builds the panel and draws
// it (software, 450 x 800); counter `to_motion_ms`: the CPU time of every frame from the tap to
// the first frame the panel moves in (the entry delay itself is not CPU time); `tabs_ms`: the
// frames of the first taps on the two other tabs, which build their pages. With cold:1 the
// templates and pictures are forgotten before each opening, so the frames also read and decode
// every picture the shop shows.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Audio.h"
#include "engine/core/Canvas.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Singleton.h"
#include "engine/core/Sprite.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/null/NullAudioDevice.h"
#include "engine/sdl/SdlPlatform.h"
#include "game/core/InitGame.h"
#include "game/features/ChinaShopPanel.h"
#include "game/map/BtnManager.h"
#include "game/map/MapScene.h"
#include "game/map/MapUI.h"
#include "game/platform/InitAndroid.h"
#include "game/profile/TestScript.h"
#include "game/ui/GameScenes.h"
#include "game/ui/UI.h"

namespace {
using Clock = std::chrono::steady_clock;

double Since(Clock::time_point t0) {
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

void Tap(eng::App& app, eng::Node* n) {
    const eng::Vec2 at = eng::Canvas::CanvasToScreen(n->position().xy());
    app.Inject({eng::InputEvent::Type::PointerDown, at.x, at.y});
    app.RunFrame();
    app.Inject({eng::InputEvent::Type::PointerUp, at.x, at.y});
}

void BM_OpenShop(benchmark::State& state) {
    eng::Resources::SetRoot(HEXPOP_CONTENT_DIR);
    eng::Audio::Install(std::make_unique<eng::NullAudioDevice>());
    hexpop::GameScenes::Register();
    hexpop::MapScene::Register();
    const std::string profile =
        (std::filesystem::temp_directory_path() / ("hexpop-bench-shop-" + std::to_string(getpid()) + ".db"))
            .string();
    eng::SingletonRegistry::ResetAll();
    std::filesystem::remove(profile);
    hexpop::TestScript::Instance().Open(profile);
    hexpop::InitGame::bStartFlag = false;
    hexpop::InitAndroid::InitOver = false;
    std::string error;
    auto platform = eng::SdlPlatform::OpenOffscreen(450, 800, error);
    if (!platform) {
        state.SkipWithError(error.c_str());
        return;
    }
    double toMotion = 0, tabs = 0;
    {
        eng::World world;
        world.LoadScene(hexpop::GameScenes::kFirstScene);
        eng::App app(world, *platform);
        for (int i = 0; i < 600 && !(hexpop::MapUI::instance && hexpop::BtnManager::instance &&
                                     !hexpop::BtnManager::instance->LBtnObj.empty());
             ++i)
            app.RunFrame();
        for (int i = 0; i < 120; ++i) app.RunFrame();
        eng::Node* gold = world.Find("Canvas/TopCenter");
        if (!gold) {
            state.SkipWithError("no gold counter");
            return;
        }
        hexpop::UI& ui = hexpop::UI::Instance();
        for (auto _ : state) {
            if (state.range(0)) {
                eng::Template::ClearCache();
                eng::Sprite::ClearCache();
            }
            Tap(app, gold);
            const auto t0 = Clock::now();
            app.RunFrame();
            state.SetIterationTime(Since(t0));
            hexpop::ChinaShopPanel* shop = hexpop::ChinaShopPanel::panel;
            if (!shop) {
                state.SkipWithError("the shop did not open");
                return;
            }
            const float startY = shop->node()->localPosition().y;
            double cpu = Since(t0);
            for (int i = 0; i < 60 && shop->node()->localPosition().y == startY; ++i) {
                const auto t1 = Clock::now();
                app.RunFrame();
                cpu += Since(t1);
            }
            toMotion += cpu;
            for (int i = 0; i < 30; ++i) app.RunFrame();
            for (const char* tab : {"bg/body/propshop_btn/tab1", "bg/body/propshop_btn/tab3"}) {
                Tap(app, shop->node()->Find(tab));
                const auto t1 = Clock::now();
                app.RunFrame();
                tabs += Since(t1);
            }
            ui.ClosePanel(false, false);
            for (int i = 0; i < 5; ++i) app.RunFrame();
        }
    }
    state.counters["to_motion_ms"] = benchmark::Counter(toMotion * 1000 / state.iterations());
    state.counters["tabs_ms"] = benchmark::Counter(tabs * 1000 / state.iterations());
    eng::Audio::Uninstall();
    hexpop::TestScript::Instance().Close();
    std::filesystem::remove(profile);
}
BENCHMARK(BM_OpenShop)->ArgName("cold")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
