// The cost of starting a sound on each device.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include <unistd.h>

#include <filesystem>

#include "engine/core/Audio.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Singleton.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/null/NullAudioDevice.h"
#include "engine/sdl/OpenAlAudioDevice.h"
#include "game/audio/SoundController.h"
#include "game/profile/TestScript.h"

namespace {

enum class Kind { Loopback, RealTime, Silent };

// These machines have no sound card: OpenAL's null driver mixes in real time all the same. It
// must be chosen before the first OpenAL call of the process.
const bool kNullDriver = [] { return setenv("ALSOFT_DRIVERS", "null", 0) == 0; }();

bool InstallDevice(benchmark::State& state, Kind kind) {
    eng::Resources::SetRoot(HEXPOP_CONTENT_DIR);
    std::string error;
    std::unique_ptr<eng::AudioDevice> device;
    if (kind == Kind::Loopback) device = eng::OpenAlAudioDevice::OpenLoopback(44100, error);
    if (kind == Kind::RealTime) {
        (void)kNullDriver;
        device = eng::OpenAlAudioDevice::Open(nullptr, error);
    }
    if (kind == Kind::Silent) device = std::make_unique<eng::NullAudioDevice>();
    if (!device) {
        state.SkipWithError(error.c_str());
        return false;
    }
    eng::Audio::Install(std::move(device));
    return true;
}

// A named effect: a one-shot on a shared source, as the sound player plays them.
void BM_PlayOneShot(benchmark::State& state) {
    if (!InstallDevice(state, static_cast<Kind>(state.range(0)))) return;
    {
        auto clip = eng::Audio::LoadClip("Audio/b_boom");
        auto src = eng::Audio::CreateSource();
        int n = 0;
        for (auto _ : state) {
            src->PlayOneShot(clip);
            if (++n % 64 == 0) eng::Audio::Device().Update(1.0 / 60);
        }
    }
    eng::Audio::Uninstall();
}
BENCHMARK(BM_PlayOneShot)->ArgName("loopback0_realtime1_silent2")->DenseRange(0, 2);

// A numbered effect: restarting a source's own clip.
void BM_SourcePlay(benchmark::State& state) {
    if (!InstallDevice(state, static_cast<Kind>(state.range(0)))) return;
    {
        auto src = eng::Audio::CreateSource();
        src->SetClip(eng::Audio::LoadClip("Audio/sfx_4_open"));
        for (auto _ : state) src->Play();
    }
    eng::Audio::Uninstall();
}
BENCHMARK(BM_SourcePlay)->ArgName("loopback0_realtime1_silent2")->DenseRange(0, 2);

// The sound player's named effect as the game calls it: throttle, look-up and one-shot.
void BM_SoundControllerPlay(benchmark::State& state) {
    if (!InstallDevice(state, static_cast<Kind>(state.range(0)))) return;
    auto fake = std::make_unique<eng::FakeClock>();
    eng::FakeClock& clock = *fake;
    eng::WallClock::Install(std::move(fake));
    const std::string profile =
        (std::filesystem::temp_directory_path() / ("hexpop-bench-" + std::to_string(::getpid()) + ".db"))
            .string();
    hexpop::TestScript::Instance().Open(profile);
    {
        eng::World world;
        auto* sc = eng::Node::Create("SoundController")->AddComponent<hexpop::SoundController>();
        world.Step();
        world.Step();
        for (auto _ : state) {
            clock.AdvanceMillis(400);
            sc->play("b_boom", hexpop::SoundController::kDefaultInterval);
        }
    }
    eng::SingletonRegistry::ResetAll();
    for (const char* ext : {"", "-wal", "-shm"}) std::filesystem::remove(profile + ext);
    eng::WallClock::Install(nullptr);
    eng::Audio::Uninstall();
}
BENCHMARK(BM_SoundControllerPlay)->ArgName("loopback0_realtime1_silent2")->DenseRange(0, 2);

// What a clip costs from its file to its first play (no cache): the header read when it is
// loaded and the samples read when a source first takes it; a short effect (ButtonClick, 3 KB),
// the largest effect (skill_super_2, 369 KB) and a music track (music_level3, 6.7 MB), on the
// real-time device.
void BM_LoadClip(benchmark::State& state) {
    static const char* const kClips[] = {"Audio/ButtonClick", "Audio/skill_super_2", "Audio/music_level3"};
    const char* path = kClips[state.range(0)];
    state.SetLabel(path);
    if (!InstallDevice(state, Kind::RealTime)) return;
    const auto file = eng::Resources::Resolve(path, {".wav"});
    if (!file) {
        state.SkipWithError("no such clip");
        return;
    }
    {
        auto src = eng::Audio::CreateSource();
        for (auto _ : state) {
            eng::ClipPtr clip = eng::Audio::Device().LoadClip(path, *file);
            src->SetClip(clip);
            src->SetClip(nullptr);
        }
    }
    eng::Audio::Uninstall();
}
BENCHMARK(BM_LoadClip)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
