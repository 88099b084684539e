/*
 * Returns the engine's process-wide state to a known start by clearing registries, caches and
 * installed hooks in a fixed order, then writing back a few settings captured on the first call.
 */
#include "engine/core/Runtime.h"

#include <string>

#include "engine/core/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Audio.h"
#include "engine/core/Camera.h"
#include "engine/core/FontMetrics.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Rng.h"
#include "engine/core/Singleton.h"
#include "engine/core/Sprite.h"
#include "engine/core/Template.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"

namespace eng {

void Runtime::Reset() {
    // Initialized once, before the first reset below runs, so later calls restore the values found
    // then and not whatever was set since.
    static const Snapshot kept = [] {
        Snapshot s;
        s.Keep([] { return Resources::Root(); }, [](const std::string& root) { Resources::SetRoot(root); });
        s.Keep(
            [] {
                return std::pair{Screen::width(), Screen::height()};
            },
            [](std::pair<float, float> size) { Screen::SetSize(size.first, size.second); });
        s.Keep([] { return Screen::fullScreen(); }, [](bool full) { Screen::UseFullScreen(full); });
        return s;
    }();
    // Singletons go first, so their destructors run while the caches and hooks cleared below are
    // still in place.
    SingletonRegistry::ResetAll();
    World::ClearScenes();
    Template::ClearCache();
    Sprite::ClearCache();
    Audio::Uninstall();
    FontMetrics::Install(nullptr);
    Application::SetUrlOpener({});
    Application::SetLocaleReader({});
    Animator::SetSpriteSetter({});
    Random::ResetStreams();
    WallClock::Install(nullptr);
    Log::CloseFile();
    Log::SetStderrLevel(LogLevel::Debug);
    Log::MuteStderr(false);
    kept.Restore();
}

}  // namespace eng
