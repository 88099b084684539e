/*
 * Tests the OpenAL audio device through the sound it makes. The loopback fixture installs a device
 * that mixes only when Render is called, so the tests step through time exactly and measure the
 * samples they get back. They cover gain, pitch, looping, one-shots, late reading of samples and
 * sources that outlive their device. The last two tests work without the fixture: one asks for a
 * device that does not exist, the other drives the real-time mixer through Update.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/core/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/null/NullAudioDevice.h"
#include "engine/sdl/OpenAlAudioDevice.h"

namespace {

// Frames a second. Render(0.5) asks for 22050 frames, which is 44100 floats in stereo.
constexpr int kRate = 44100;

// Loudness as the root of the mean square. An empty buffer gives 0 instead of a division by zero.
double Rms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += double(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / s.size());
}

class LoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto device = eng::OpenAlAudioDevice::OpenLoopback(kRate, error);
        ASSERT_TRUE(device) << error;
        // Taken before the move, as Audio owns the device from then on. The pointer is good only
        // until Uninstall.
        loopback = device.get();
        eng::Audio::Install(std::move(device));
    }
    // Also runs after a test that has already uninstalled the device itself, so a second Uninstall
    // has to be harmless.
    void TearDown() override { eng::Audio::Uninstall(); }

    // Renders `seconds` and returns the samples (stereo, interleaved).
    std::vector<float> Render(double seconds) { return loopback->Render(static_cast<int>(seconds * kRate)); }

    eng::OpenAlAudioDevice* loopback = nullptr;
};

TEST_F(LoopbackTest, RendersAClipAudiblyAndWithoutClipping) {
    auto src = eng::Audio::CreateSource();
    src->SetClip(eng::Audio::LoadClip("Audio/b_shoot"));
    EXPECT_GT(src->clip()->seconds(), 0.1);
    EXPECT_EQ(Rms(Render(0.05)), 0.0) << "nothing plays before Play";
    src->Play();
    EXPECT_TRUE(src->IsPlaying());
    const auto out = Render(src->clip()->seconds());
    EXPECT_GT(Rms(out), 0.02);
    // A mix that hit the limit would hold samples of 1.0, so staying strictly below it shows that
    // nothing was cut off.
    for (float v : out) ASSERT_LT(std::fabs(v), 1.0f);
    // Seconds are cut down to whole frames, so a little more is rendered to be sure of passing the
    // clip's end.
    Render(0.1);
    EXPECT_FALSE(src->IsPlaying()) << "a clip without loop stops at its end";
}

TEST_F(LoopbackTest, GainAndMasterVolumeScaleTheOutput) {
    auto src = eng::Audio::CreateSource();
    src->SetClip(eng::Audio::LoadClip("Audio/fire_loop"));
    src->SetLoop(true);
    src->Play();
    // OpenAL ramps gain changes over a few milliseconds; measure the same stretch after each.
    auto level = [&] {
        Render(0.02);
        // Back to the same place each time: the levels can be compared only if they come from the
        // same part of the clip.
        src->Seek(1.0);
        return Rms(Render(0.5));
    };
    const double full = level();
    src->SetGain(0.5f);
    const double half = level();
    // The source's gain returns to 1 first, so the next ratio shows the master volume alone.
    src->SetGain(1);
    eng::Audio::Device().SetMasterVolume(0.25f);
    const double quarter = level();
    eng::Audio::Device().SetMasterVolume(0);
    const double muted = level();
    EXPECT_GT(full, 0.01);
    EXPECT_NEAR(half / full, 0.5, 0.01);
    EXPECT_NEAR(quarter / full, 0.25, 0.01);
    EXPECT_EQ(muted, 0.0);
}

TEST_F(LoopbackTest, PitchChangesHowLongAClipPlaysAndLoopKeepsItGoing) {
    auto clip = eng::Audio::LoadClip("Audio/b_bingshuang");
    const double len = clip->seconds();
    // At pitch p a clip lasts 1/p of its length. At 2 it ends after 0.5 lengths, so it has stopped
    // by 0.6; at 0.5 it lasts 2 lengths and still plays at 1.8.
    struct Case {
        float pitch;
        bool loop;
        double renderFor;  // in clip lengths
        bool playingAfter;
    } cases[] = {{1.0f, false, 0.9, true},
                 {1.0f, false, 1.1, false},
                 {2.0f, false, 0.6, false},
                 {0.5f, false, 1.8, true},
                 {1.0f, true, 2.5, true}};
    for (const Case& c : cases) {
        auto src = eng::Audio::CreateSource();
        src->SetClip(clip);
        src->SetPitch(c.pitch);
        src->SetLoop(c.loop);
        src->Play();
        Render(len * c.renderFor);
        EXPECT_EQ(src->IsPlaying(), c.playingAfter)
            << "pitch " << c.pitch << " loop " << c.loop << " after " << c.renderFor << " lengths";
    }
}

TEST_F(LoopbackTest, OneShotsOverlapAndStopWithTheirSource) {
    auto clip = eng::Audio::LoadClip("Audio/b_boom");
    auto src = eng::Audio::CreateSource();
    src->PlayOneShot(clip);
    // The first shot is halfway through when the second starts, so both must be counted.
    Render(clip->seconds() / 2);
    src->PlayOneShot(clip);
    EXPECT_EQ(src->OneShotsPlaying(), 2);
    EXPECT_FALSE(src->IsPlaying()) << "one-shots are not the source's own clip";
    EXPECT_GT(Rms(Render(0.02)), 0.01);
    src->Stop();
    EXPECT_EQ(src->OneShotsPlaying(), 0);
    // Exactly zero: Stop leaves no tail of the shots in the mix.
    EXPECT_EQ(Rms(Render(0.02)), 0.0);
}

TEST_F(LoopbackTest, MoreOneShotsThanVoicesCutTheOldest) {
    auto clip = eng::Audio::LoadClip("Audio/b_bingshuang");
    auto src = eng::Audio::CreateSource();
    // Nothing is rendered between the calls, so no shot can end by itself. Of the 100, 68 must
    // have been cut to leave 32.
    for (int i = 0; i < 100; ++i) src->PlayOneShot(clip);
    EXPECT_EQ(src->OneShotsPlaying(), 32);
    const auto out = Render(0.1);
    // Many equal clips at once may well add up to more than 1, so only finite values are asked for
    // here.
    for (float v : out) ASSERT_TRUE(std::isfinite(v));
}

TEST_F(LoopbackTest, AMissingClipNamesItsPath) {
    // Caught by hand because the message is checked as well as the type.
    try {
        eng::Audio::LoadClip("Audio/no_such_sound");
        FAIL() << "expected ResourceError";
    } catch (const eng::ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("Audio/no_such_sound"), std::string::npos) << e.what();
    }
}

// A clip reads its samples when a source first takes it; one whose samples are gone by then
// plays silence and says so once.
TEST_F(LoopbackTest, AClipReadsItsSamplesWhenFirstPlayed) {
    auto clip = eng::Audio::LoadClip("Audio/b_boom");
    EXPECT_GT(clip->seconds(), 0.05);
    // The length is known before the samples are read.
    EXPECT_FALSE(eng::OpenAlAudioDevice::SamplesRead(clip));
    auto src = eng::Audio::CreateSource();
    src->PlayOneShot(clip);
    EXPECT_TRUE(eng::OpenAlAudioDevice::SamplesRead(clip));
    EXPECT_GT(Rms(Render(0.05)), 0.01);

    const auto dir = std::filesystem::temp_directory_path() / "hexpop-lazy-clip";
    std::filesystem::create_directories(dir);
    const auto copy = dir / "b_boom.wav";
    std::filesystem::copy_file(*eng::Resources::Resolve("Audio/b_boom", {".wav"}), copy,
                               std::filesystem::copy_options::overwrite_existing);
    // Loaded while the file exists and deleted before a source takes the clip, so the reading is
    // what fails, not the loading.
    auto gone = eng::Audio::Device().LoadClip("Audio/copy", copy.string());
    std::filesystem::remove_all(dir);
    // Starts after the setup, so it counts only what the plays below log.
    eng::Log::Capture log;
    // Ends the earlier shot, which would otherwise still sound in the final check for silence.
    src->Stop();
    Render(0.05);
    src->PlayOneShot(gone);
    src->PlayOneShot(gone);
    EXPECT_FALSE(eng::OpenAlAudioDevice::SamplesRead(gone));
    // Two plays but one error: the second attempt does not log again.
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_EQ(Rms(Render(0.05)), 0.0);
}

TEST_F(LoopbackTest, SourcesOutlivingTheirDeviceTurnInert) {
    auto src = eng::Audio::CreateSource();
    src->SetClip(eng::Audio::LoadClip("Audio/b_boom"));
    src->Play();
    // `src` is still held here, and the calls after this must do nothing instead of reaching the
    // device that is gone.
    eng::Audio::Uninstall();
    src->Play();
    src->SetGain(0.3f);
    EXPECT_FALSE(src->IsPlaying());
}

TEST(OpenAlFallback, NoDeviceGivesTheSilentDeviceAndOneLogLine) {
    eng::Log::Capture log;
    auto device = eng::OpenAlAudioDevice::OpenOrSilent("no such sound device");
    ASSERT_TRUE(device);
    EXPECT_TRUE(device->silent());
    // The whole fallback may cost one line, and that line has to name the device asked for.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains("no such sound device")) << (log.lines().empty() ? "" : log.lines()[0].text);
}

// The real-time device (ALSOFT_DRIVERS=null in the tests: a mixer thread, no sound card) stops
// mixing once nothing has played for half a second, and a play starts it again.
TEST(OpenAlRealTime, TheMixerPausesWhileNothingPlays) {
    std::string error;
    auto device = eng::OpenAlAudioDevice::Open(nullptr, error);
    // A machine that cannot open a device skips the test instead of failing it.
    if (!device) GTEST_SKIP() << error;
    // Moving the unique_ptr hands over ownership but leaves the object where it is, so `d` stays
    // valid until Uninstall.
    eng::OpenAlAudioDevice& d = *device;
    eng::Audio::Install(std::move(device));
    {
        // The inner block ends this source before the device is uninstalled.
        auto music = eng::Audio::CreateSource();
        music->SetClip(eng::Audio::LoadClip("Audio/fire_loop"));
        music->SetLoop(true);
        music->Play();
        // Time is what Update is told, not the clock: 60 calls make one second, twice the quiet
        // time that would pause the mixer.
        for (int i = 0; i < 60; ++i) d.Update(1.0 / 60);
        EXPECT_FALSE(d.mixerPaused()) << "a looping source keeps the mixer going";
        music->Stop();
        // 20 calls are about 0.33 s, still under the half second; the next 20 bring it to about
        // 0.67 s.
        for (int i = 0; i < 20; ++i) d.Update(1.0 / 60);
        EXPECT_FALSE(d.mixerPaused()) << "not before half a second of quiet";
        for (int i = 0; i < 20; ++i) d.Update(1.0 / 60);
        EXPECT_TRUE(d.mixerPaused());
        auto shot = eng::Audio::LoadClip("Audio/b_boom");
        music->PlayOneShot(shot);
        // The play itself wakes the mixer, with no Update in between.
        EXPECT_FALSE(d.mixerPaused());
        EXPECT_EQ(music->OneShotsPlaying(), 1);
        music->Play();
        EXPECT_TRUE(music->IsPlaying());
    }
    eng::Audio::Uninstall();
}

}  // namespace
