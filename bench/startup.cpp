// From start to the first presented frame.
//
// BM_ProcessToFirstFrame runs `hexpop --frames 1` (a window: needs DISPLAY, e.g. under Xvfb)
// and times it from the fork to its exit, so it also counts the shutdown: an upper bound.
// BM_InProcessToFirstFrame times the same inside one process: opening the window, the sound
// device and the profile, building the boot scene and presenting its first frame.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Audio.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/sdl/OpenAlAudioDevice.h"
#include "engine/sdl/SdlPlatform.h"
#include "game/map/MapScene.h"
#include "game/profile/TestScript.h"
#include "game/ui/GameScenes.h"

// Two manually timed benchmarks measure a launch, one from outside as a child process and one from
// inside through the engine's own calls. Both skip with an error when DISPLAY is unset, and both
// keep one profile path for all ten iterations, deleting that file only after the loop. The child
// inherits this process's environment through environ, which is how DISPLAY reaches it.
extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;

// The process id in the name keeps benchmark processes running at the same time from sharing a
// profile.
std::string ProfileFile() {
    return (std::filesystem::temp_directory_path() /
            ("hexpop-bench-startup-" + std::to_string(getpid()) + ".db"))
        .string();
}

void BM_ProcessToFirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display (run under Xvfb)");
        return;
    }
    const std::string profile = ProfileFile();
    for (auto _ : state) {
        // The array must end in nullptr, and profile must outlive the spawn because argv only
        // borrows its characters.
        const char* argv[] = {HEXPOP_BINARY_PATH, "--frames", "1", "--profile", profile.c_str(), nullptr};
        const auto t0 = Clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, HEXPOP_BINARY_PATH, nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
            state.SkipWithError("cannot start hexpop");
            return;
        }
        int status = 0;
        // Blocks until the child ends, so the time taken next covers its whole life, and no zombie
        // is left behind.
        waitpid(pid, &status, 0);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
        // WEXITSTATUS means something only after a normal exit, so WIFEXITED is tested first; a
        // child killed by a signal also counts as failed.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("hexpop failed");
            return;
        }
    }
    std::filesystem::remove(profile);
}
BENCHMARK(BM_ProcessToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_InProcessToFirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display (run under Xvfb)");
        return;
    }
    // The content root and scene registrations are set up once, before the loop, so their cost
    // stays out of every iteration's time.
    eng::Resources::SetRoot(HEXPOP_CONTENT_DIR);
    hexpop::GameScenes::Register();
    hexpop::MapScene::Register();
    const std::string profile = ProfileFile();
    for (auto _ : state) {
        const auto t0 = Clock::now();
        std::string error;
        auto platform = eng::SdlPlatform::OpenWindow({}, error);
        if (!platform) {
            state.SkipWithError(error.c_str());
            return;
        }
        hexpop::TestScript::Instance().Open(profile);
        eng::Audio::Install(eng::OpenAlAudioDevice::OpenOrSilent());
        double firstFrame = 0;
        {
            eng::World world;
            world.LoadScene(hexpop::GameScenes::kFirstScene);
            eng::App app(world, *platform);
            while (app.presentedFrames() == 0) app.RunFrame();
            // Read before the block closes, so destroying the app and the world is not counted;
            // both go before the audio device is uninstalled and the platform is released.
            firstFrame = std::chrono::duration<double>(Clock::now() - t0).count();
        }
        eng::Audio::Uninstall();
        hexpop::TestScript::Instance().Close();
        state.SetIterationTime(firstFrame);
    }
    std::filesystem::remove(profile);
}
BENCHMARK(BM_InProcessToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
