// The cost of starting a sound on each device.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/core/Audio.h"
#include "engine/core/Resources.h"
#include "engine/null/NullAudioDevice.h"
#include "engine/sdl/OpenAlAudioDevice.h"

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

}  // namespace
