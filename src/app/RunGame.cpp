/*
 * Turns one set of options into a run of the game and an exit code. The content root is checked
 * first; then process-wide state (resource root, random seeds, clock, log, profile) is set up
 * before a platform opens, and the layout and audio follow before the world exists. One scene is
 * loaded and the loop drives it for a number of frames or until the game quits. Faults before the
 * loop return at once, while a level fault or a failed screenshot afterwards sets the code, so
 * both get reported.
 */
#include "app/RunGame.h"

#include <cstdio>
#include <filesystem>

#include "app/CommandSupport.h"
#include "engine/core/App.h"
#include "engine/core/Application.h"
#include "engine/core/Audio.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/RenderDevice.h"
#include "engine/core/Resources.h"
#include "engine/core/Rng.h"
#include "engine/core/ShiftedClock.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/null/NullAudioDevice.h"
#include "engine/null/NullPlatform.h"
#include "engine/sdl/OpenAlAudioDevice.h"
#include "engine/sdl/SdlPlatform.h"
#include "game/board/BubbleSpawner.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/map/MapScene.h"
#include "game/platform/HostUpdater.h"
#include "game/play/GameScene.h"
#include "game/play/LevelLoadGuard.h"
#include "game/play/LevelRecorder.h"
#include "game/profile/TestScript.h"
#include "game/ui/GameScenes.h"

namespace app {
namespace {

// Follows the Linux link to the running executable, so the answer does not depend on the working
// directory. An empty result makes ContentRoot skip the folder beside the program.
std::string ProgramDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

// Any other word, "auto" included, ends up as Auto without an error.
eng::SdlPlatform::RendererChoice Choice(const std::string& r) {
    if (r == "software") return eng::SdlPlatform::RendererChoice::Software;
    if (r == "opengl") return eng::SdlPlatform::RendererChoice::Accelerated;
    return eng::SdlPlatform::RendererChoice::Auto;
}

}  // namespace

// An explicit path is returned without a look at the disk; RunGame passes the result to
// CheckContentRoot before using it.
std::string ContentRoot(const RunOptions& o) {
    if (!o.content.empty()) return o.content;
    const std::string dir = ProgramDir();
    std::error_code ec;
    // The error_code overload gives false instead of throwing when the folder cannot be examined,
    // so the engine's default is used then.
    if (!dir.empty() && std::filesystem::is_directory(dir + "/content", ec)) return dir + "/content";
    return eng::Resources::Root();
}

std::unique_ptr<eng::Platform> MakePlatform(const RunOptions& o, std::string& error) {
    // With no picture to save there is nothing to draw, and `error` stays untouched.
    if (o.headless && o.screenshot.empty()) return std::make_unique<eng::NullPlatform>();
    if (o.headless) {
        auto p = eng::SdlPlatform::OpenOffscreen(o.windowWidth, o.windowHeight, error);
        return p;
    }
    eng::SdlPlatform::WindowOptions w;
    w.width = o.windowWidth;
    w.height = o.windowHeight;
    w.renderer = Choice(o.renderer);
    if (auto p = eng::SdlPlatform::OpenWindow(w, error)) return p;
    if (o.screenshot.empty()) return nullptr;
    eng::Log::Warning("hexpop: " + error + "; drawing the screenshot off-screen");
    // The window's message has just been logged; clearing it leaves only the off-screen platform's
    // own message if that fails too.
    error.clear();
    return eng::SdlPlatform::OpenOffscreen(o.windowWidth, o.windowHeight, error);
}

int RunGame(const RunOptions& o) {
    const std::string content = ContentRoot(o);
    std::string error;
    if (!CheckContentRoot(content, error)) {
        std::fprintf(stderr, "hexpop: %s (use --content DIR)\n", error.c_str());
        return 2;
    }
    eng::Resources::SetRoot(content);
    // The test is for presence, not value, so an explicit seed of 0 is used as given.
    eng::Random::SeedAll(o.seed ? *o.seed : eng::Random::FreshSeed());
    // --clock: the run's wall clock, given back to the system's when the run ends.
    struct ClockScope {
        bool set = false;
        // Declared before the log, session and platform, so it is destroyed after them on every
        // return path: they are torn down while the shifted clock is still in force.
        ~ClockScope() {
            if (set) eng::WallClock::Install(nullptr);
        }
    } clockScope;
    if (o.clockStart) {
        // The option counts seconds and the clock is handed a thousand times that: 60 becomes
        // 60000.
        eng::WallClock::Install(std::make_unique<eng::ShiftedClock>(*o.clockStart * 1000));
        clockScope.set = true;
    }

    const std::string profile = o.profile.empty() ? eng::Prefs::DefaultProfilePath() : o.profile;
    // The game's own lines all reach the terminal it was started from.
    RunLog log(o.log, profile, eng::LogLevel::Debug);
    SessionScope scope;
    try {
        hexpop::TestScript::Instance().Open(profile);
    } catch (const eng::PrefsError& e) {
        std::fprintf(stderr, "hexpop: %s\n", e.what());
        return 1;
    }

    // Headless runs know the locale from the environment; the SDL platforms ask SDL.
    eng::Application::SetLocaleReader(&eng::Application::EnvironmentLocale);
    std::unique_ptr<eng::Platform> platform = MakePlatform(o, error);
    if (!platform) {
        std::fprintf(stderr, "hexpop: %s (try --headless)\n", error.c_str());
        return 1;
    }
    eng::Log::Debug("hexpop: drawing on " + platform->name());
    // The layout takes the shape of what is drawn on (headless runs keep the design layout).
    if (const eng::RenderDevice* device = platform->renderDevice()) {
        const eng::Vec2 layout = eng::Screen::LayoutFor(device->width(), device->height());
        eng::Screen::SetSize(layout.x, layout.y);
    }
    if (platform->realTime())
        eng::Audio::Install(eng::OpenAlAudioDevice::OpenOrSilent());
    else
        eng::Audio::Install(std::make_unique<eng::NullAudioDevice>());

    int rc = 0;
    {
        // The inner block ends the loop first and the world next, while the platform and session
        // declared outside it are still alive.
        eng::World world;
        if (!hexpop::HostUpdater::Start(o.host, o.hostScript)) return 1;
        hexpop::GameScenes::Register();
        hexpop::MapScene::Register();
        hexpop::GameScene::Register();
        // Levels played in a window are kept as replays.
        hexpop::LevelRecorder::bRecord = platform->realTime();
        if (o.level > 0) {
            // Straight into a level: the tables the board reads, then the game scene.
            try {
                hexpop::DataManager::Instance().LocalStaticLoadData();
            } catch (const std::exception& e) {
                std::fprintf(stderr, "hexpop: %s\n", e.what());
                return 1;
            }
            hexpop::BaseUIAnimation::ApplyStartLanguage();
            hexpop::LevelManager::Instance().iNowSelectLevelIndex = o.level;
            // Holds the level's own number for a boss level and 0 for any other, so a value from
            // an earlier run does not linger.
            hexpop::LevelManager::iDevBossLevel = hexpop::LevelManager::IsBossLevel(o.level) ? o.level : 0;
            // A level that cannot be built goes to the map with its notice, as in play.
            hexpop::LevelLoadGuard::bDirectStartReturns = true;
            world.LoadScene(hexpop::GameScene::kName);
        } else {
            world.LoadScene(hexpop::GameScenes::kFirstScene);
        }
        eng::App loop(world, *platform);
        // An explicit count wins, 0 included. Otherwise -1 runs until the game quits, unless a
        // screenshot is wanted, which needs one frame: frames -1 with a screenshot gives 1, frames
        // 30 with a screenshot gives 30.
        const int64_t frames = o.frames >= 0 ? o.frames : (o.screenshot.empty() ? -1 : 1);
        loop.Run(frames);
        if (o.level > 0) {
            // Read while the world still exists. The spawner's build error, when there is one,
            // replaces the guard's message; the pointer is tested first because there may be no
            // spawner.
            std::string fault = hexpop::LevelLoadGuard::sFault;
            if (hexpop::BubbleSpawner::Instance && !hexpop::BubbleSpawner::Instance->BuildError().empty())
                fault = hexpop::BubbleSpawner::Instance->BuildError();
            if (!fault.empty()) {
                std::fprintf(stderr, "hexpop: level %d: %s\n", o.level, fault.c_str());
                rc = 1;
            }
        }
        if (!o.screenshot.empty()) {
            // Also done after a level fault, so the picture can show what the run ended on.
            if (!loop.SaveScreenshot(o.screenshot, error)) {
                std::fprintf(stderr, "hexpop: screenshot: %s\n", error.c_str());
                rc = 1;
            }
        }
    }
    return rc;
}

}  // namespace app
