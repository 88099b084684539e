/*
 * Runs the game's sound player against an OpenAL loopback device and checks what it loads, which
 * sources it starts, their gains and pitch, and the samples that come out. Three kinds of time are
 * driven by hand: world steps move fades and delayed plays, the fake clock moves the repeat
 * throttle, and rendering moves the playback itself. SetUp installs the device, the clock and an
 * empty profile before a test calls Start, so a test can still store settings that the player
 * reads while starting. TearDown takes it all down again, the world first.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "engine/core/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Singleton.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/sdl/OpenAlAudioDevice.h"
#include "game/audio/SoundController.h"
#include "game/audio/SoundFireController.h"
#include "game/data/DataManager.h"
#include "game/profile/TestScript.h"

namespace hexpop {
namespace {

namespace fs = std::filesystem;
constexpr int kRate = 44100;

// Root mean square, used as loudness: 0 for silence or an empty buffer.
double Rms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += double(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / s.size());
}

// A sound player on the loopback device, a fake clock and a fresh profile.
class SoundControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto device = eng::OpenAlAudioDevice::OpenLoopback(kRate, error);
        ASSERT_TRUE(device) << error;
        // Audio takes ownership below, so a plain pointer is kept for rendering. It is valid only
        // until Audio is uninstalled.
        loopback = device.get();
        eng::Audio::Install(std::move(device));
        auto fake = std::make_unique<eng::FakeClock>();
        // Kept for the same reason: WallClock owns the clock, and the tests advance it through
        // this pointer.
        clock = fake.get();
        eng::WallClock::Install(std::move(fake));
        // The process id keeps test processes running side by side from sharing a profile.
        profile = fs::temp_directory_path() / ("hexpop-sound-" + std::to_string(::getpid()) + ".db");
        // A process id can come round again, so a file left by an earlier run is removed before
        // opening.
        fs::remove(profile);
        TestScript::Instance().Open(profile.string());
    }
    void TearDown() override {
        // The world goes first, so the player and its sources are destroyed while the device and
        // the singletons still exist. The files go last, after the registry has been reset.
        world.reset();
        eng::SingletonRegistry::ResetAll();
        eng::Audio::Uninstall();
        eng::WallClock::Install(nullptr);
        // The two suffixes are SQLite's write-ahead log and shared memory files, which can lie
        // beside the database.
        for (const char* ext : {"", "-wal", "-shm"}) fs::remove(profile.string() + ext);
    }
    // Creates the player and runs the frames that load its clips.
    SoundController& Start() {
        // The world is created before the player's node, since Frames steps this world to run the
        // player's startup.
        world = std::make_unique<eng::World>();
        sc = eng::Node::Create("SoundController")->AddComponent<SoundController>();
        Frames(2);
        return *sc;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step();
    }
    // Game time at 60 steps a second, rounded to whole steps: 1.6 s is 96 steps. It renders no
    // audio, so playback positions stay where they are.
    void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60))); }
    // A loopback device advances only when rendered. Without a Render in between, started
    // one-shots never finish, and this count is the total played so far.
    int OneShots() const { return sc->SfxAudioSource[0]->OneShotsPlaying(); }
    // Renders that many seconds at kRate. The samples are interleaved in two channels, so the
    // vector holds two floats per frame.
    std::vector<float> Render(double seconds) { return loopback->Render(static_cast<int>(seconds * kRate)); }

    eng::OpenAlAudioDevice* loopback = nullptr;
    eng::FakeClock* clock = nullptr;
    fs::path profile;
    std::unique_ptr<eng::World> world;
    // Set by Start and owned by its node in the world, so it is null before Start and must not be
    // used once the world is gone.
    SoundController* sc = nullptr;
};

TEST_F(SoundControllerTest, StartLoadsEveryTableKeyAndEveryNumberedClip) {
    SoundController& s = Start();
    EXPECT_TRUE(s.InitOver);
    EXPECT_TRUE(s.iscuurentMusicPlay);
    const ConfigTable& table = DataManager::Instance().dDataAudio;
    size_t keys = 0;
    for (const std::string& key : table.Keys()) {
        // Keys of one character or none are skipped, in the count as well.
        if (key.size() <= 1) continue;
        ++keys;
        EXPECT_TRUE(s.dClips.count(key)) << "no clip for " << key;
    }
    // With each key found above, equal counts show that no clip was loaded under a key outside the
    // table.
    EXPECT_EQ(s.dClips.size(), keys);
    EXPECT_EQ(s.Sfx.size(), 8u);
    EXPECT_EQ(s.musicClip.size(), 4u);
    // The sizes alone would also pass with empty slots, so each slot must hold a clip.
    for (const auto& c : s.Sfx) EXPECT_TRUE(c);
    for (const auto& c : s.musicClip) EXPECT_TRUE(c);
}

TEST_F(SoundControllerTest, EveryKeyTheGamePlaysIsInTheTable) {
    // Keys played by the game's rules, including the numbered forms built at run time.
    std::vector<std::string> keys = {"b_shoot",
                                     "b_change",
                                     "b_hit_no_match",
                                     "b_color_ball",
                                     "b_air",
                                     "b_boom",
                                     "b_bingshuang",
                                     "b_ice",
                                     "b_fire",
                                     "b_wood",
                                     "b_lightning",
                                     "b_guadian",
                                     "b_lock_destroy",
                                     "b_spikey",
                                     "b_stone",
                                     "b_spider_web_attach",
                                     "b_spider_web_destroy",
                                     "b_bounce_bucket_hit",
                                     "b_enter_buchet",
                                     "b_enter_buchet_1",
                                     "b_remain_10_bubbles",
                                     "item_boom",
                                     "item_use",
                                     "sfx_laser",
                                     "sfx_bubbles_deadlline",
                                     "skill_super_1",
                                     "skill_super_2",
                                     "skill_super_3",
                                     "skill_super_4",
                                     "skill_use",
                                     "FireworksShoot",
                                     "combo1",
                                     "combo2",
                                     "combo3",
                                     "sfx_snails_hit",
                                     "sfx_snails_scared",
                                     "sfx_snails_shield",
                                     "role_girl_win",
                                     "role_girl_cry",
                                     "role_girl_wait",
                                     "vo_role_cheers",
                                     "vo_role_despond",
                                     "vo_role_save",
                                     "vo_role_shoot",
                                     "vo_elf_save",
                                     "ButtonClick",
                                     "ui_target_item",
                                     "ui_collect",
                                     "ui_save",
                                     "ui_star",
                                     "ui_win",
                                     "ui_lose",
                                     "ui_game_start",
                                     "ui_life_fly",
                                     "ui_coin",
                                     "ui_reward",
                                     "ui_level_unlocked",
                                     "ui_info_swoop",
                                     "ui_Recover_swoop",
                                     "ui_popup_start_level_appear",
                                     "ui_popup_start_level_disappear",
                                     "ui_button_pinwheel",
                                     "ui_wheel_button_down",
                                     "ui_wheel_rot_start",
                                     "ui_wheel_rot_end_1",
                                     "ui_get_seed"};
    // These loops add the numbered keys, here vo_elf_save1 to vo_elf_save3; the plain vo_elf_save
    // is in the list above.
    for (int i = 1; i <= 3; ++i) keys.push_back("vo_elf_save" + std::to_string(i));
    for (int i = 1; i <= 4; ++i) keys.push_back("vo_role_shoot" + std::to_string(i));
    for (int i = 1; i <= 3; ++i) keys.push_back("ui_winstar" + std::to_string(i));
    for (int i = 1; i <= 4; ++i) keys.push_back("ui_get_fortune_" + std::to_string(i));
    SoundController& s = Start();
    // Only presence is checked and nothing is played; a failure names the missing key.
    for (const std::string& k : keys) EXPECT_TRUE(s.dClips.count(k)) << k;
}

// Gap and interval are in milliseconds; plays is the number of one-shots expected after two calls.
struct ThrottleCase {
    int gapMs;
    int interval;
    int plays;
};
class Throttle : public SoundControllerTest, public ::testing::WithParamInterface<ThrottleCase> {};

// The limit is strict: the repeat plays only when more than the interval has passed. At an
// interval of 300 a gap of 300 is dropped and 301 plays; at 0 a repeat in the same millisecond is
// still dropped.
TEST_P(Throttle, ARepeatWithinTheIntervalIsDropped) {
    const ThrottleCase c = GetParam();
    SoundController& s = Start();
    s.play("b_shoot", c.interval);
    // Only the clock moves and nothing is rendered, so the first shot is still counted below.
    clock->AdvanceMillis(c.gapMs);
    s.play("b_shoot", c.interval);
    EXPECT_EQ(OneShots(), c.plays);
}
INSTANTIATE_TEST_SUITE_P(Gaps, Throttle,
                         ::testing::Values(ThrottleCase{200, 300, 1}, ThrottleCase{400, 300, 2},
                                           ThrottleCase{300, 300, 1}, ThrottleCase{301, 300, 2},
                                           ThrottleCase{5, 10, 1}, ThrottleCase{0, 0, 1},
                                           ThrottleCase{1, 0, 2}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores; the first
                             // case becomes gap200_interval300.
                             return "gap" + std::to_string(info.param.gapMs) + "_interval" +
                                    std::to_string(info.param.interval);
                         });

TEST_F(SoundControllerTest, ThrottleIsPerKeyAndAMissingClipIsLogged) {
    SoundController& s = Start();
    // Captured from here on, so messages from startup do not enter the counts.
    eng::Log::Capture log;
    s.play("b_shoot", 300);
    // Another key at the same instant plays, so the interval is measured for each key on its own.
    s.play("b_boom", 300);
    EXPECT_EQ(OneShots(), 2);
    s.play("no_such_key", 300);
    EXPECT_EQ(log.Count("play mp3 Error （key:no_such_key） = "), 1);
    s.playNow("no_such_key", false, 0);  // swallowed
    // Still the one line from play: playNow added none for the missing key.
    EXPECT_EQ(log.Count("no_such_key"), 1);
}

TEST_F(SoundControllerTest, EachVoicePlaysOncePerLevel) {
    SoundController& s = Start();
    s.playNow("role_girl_cry", false, 300);
    EXPECT_EQ(OneShots(), 1);
    // Well past the interval of 300, so what holds the voice back below is its own flag and not
    // the throttle.
    clock->AdvanceMillis(5000);
    s.playNow("role_girl_cry", false, 300);
    // Asking for immediate play does not get round a voice's flag either.
    s.playNow("role_girl_cry", true, 300);
    EXPECT_EQ(OneShots(), 1) << "a voice plays once until the next level load";
    s.playNow("role_girl_wait", false, 300);
    EXPECT_EQ(OneShots(), 2) << "each voice has its own flag";
    // Stands in for the next level load: it clears the flags, so the voice can be heard again.
    s.ClearPlay();
    s.playNow("role_girl_cry", false, 300);
    EXPECT_EQ(OneShots(), 3);
    // Voices skip the throttle; other keys keep it, unless played at once.
    s.playNow("b_change", false, 300);
    s.playNow("b_change", false, 300);
    // Two calls add one shot, 3 to 4, because the second falls within the interval.
    EXPECT_EQ(OneShots(), 4);
    eng::Log::Capture log;
    s.playNow("b_change", true, 300);
    // The true argument passes the throttle although no time has gone by, and it logs the key.
    EXPECT_EQ(OneShots(), 5);
    EXPECT_TRUE(log.Contains("playNow key=b_change"));
}

TEST_F(SoundControllerTest, ASecondCrossFadeTakesOverOnTheOtherSource) {
    SoundController& s = Start();
    // The two music sources take turns: the first track goes to source 0, the next to source 1.
    auto& a = *s.curr_nexMusicAudioSource[0];
    auto& b = *s.curr_nexMusicAudioSource[1];
    s.playMusic(1);
    EXPECT_FALSE(s.iscuurentMusicPlay);
    EXPECT_EQ(s.currAS, 0);
    EXPECT_EQ(a.clip(), s.musicClip[1]);
    EXPECT_TRUE(a.IsPlaying());
    // Half of the three-second fade, so the gain is half of the full volume of 1.
    Seconds(1.5);
    EXPECT_NEAR(a.gain(), 0.5f, 0.02f);
    s.playMusic(2);
    EXPECT_EQ(s.currAS, 1);
    EXPECT_EQ(b.clip(), s.musicClip[2]);
    EXPECT_TRUE(b.IsPlaying());
    Seconds(1.5);
    EXPECT_NEAR(b.gain(), 0.5f, 0.02f);
    // Track 1 starts its fall at 0.5 and is halfway down after 1.5 s, hence 0.25. Had the first
    // fade kept running, it would have pulled the gain up again.
    EXPECT_NEAR(a.gain(), 0.25f, 0.02f) << "the first fade stopped; track 1 falls from where it was";
    // Makes 3.1 s since the second call, just past the end of the fade, when the old source must
    // have stopped.
    Seconds(1.6);
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_TRUE(b.IsPlaying());
    EXPECT_FLOAT_EQ(b.gain(), s.musicVolume);
    s.stopMusic();
    // Stopping fades out as well, so the source is checked only after the full three seconds.
    Seconds(3.1);
    EXPECT_FALSE(b.IsPlaying());
}

TEST_F(SoundControllerTest, ComboPitchGoesOnForThePlayingSourceAndOffForBoth) {
    SoundController& s = Start();
    s.playMusic(1);
    s.playCombo(true);
    // Only the source that is playing gets the combo pitch; the idle one stays at 1.
    EXPECT_FLOAT_EQ(s.curr_nexMusicAudioSource[0]->pitch(), SoundController::kComboPitch);
    EXPECT_FLOAT_EQ(s.curr_nexMusicAudioSource[1]->pitch(), 1.0f);
    s.playMusic(2);
    s.playCombo(true);
    // Source 0 was raised during track 1 and source 1 during track 2. Switching off has to reset
    // both, or the fading track could keep the higher pitch.
    s.playCombo(false);
    for (auto& src : s.curr_nexMusicAudioSource) EXPECT_FLOAT_EQ(src->pitch(), 1.0f);
}

struct VolumeCase {
    const char* name;
    int firstTime;     // -1: not stored
    float music, sfx;  // < 0: not stored
    float wantMusic, wantSfx;
};
class Volumes : public SoundControllerTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(Volumes, StoredVolumesAreAppliedAndMissingOnesReadAsOne) {
    const VolumeCase c = GetParam();
    TestScript& p = TestScript::Instance();
    // A negative value leaves the key out of the profile, which is not the same as storing 0: a
    // stored 0 must stay 0.
    if (c.firstTime >= 0) p.SetInt("FirstTime", c.firstTime);
    if (c.music >= 0) p.SetFloat("MusicVolume", c.music);
    if (c.sfx >= 0) p.SetFloat("SfxVolume", c.sfx);
    // Started only now, because the player reads the profile while it starts.
    SoundController& s = Start();
    EXPECT_FLOAT_EQ(s.musicVolume, c.wantMusic);
    EXPECT_FLOAT_EQ(s.soundVolume(), c.wantSfx);
    for (auto& src : s.curr_nexMusicAudioSource) EXPECT_FLOAT_EQ(src->gain(), c.wantMusic);
    for (auto& src : s.SfxAudioSource) EXPECT_FLOAT_EQ(src->gain(), c.wantSfx);
    // Startup leaves the marker at 1 in all cases, so the next start uses the stored volumes.
    EXPECT_EQ(p.GetInt("FirstTime"), 1);
}
// Without the marker, or with it at 0, both volumes become 1 even when 0.2 and 0.3 are stored.
// With the marker at 1 the stored values count, zero included, and a missing one reads as 1.
INSTANTIATE_TEST_SUITE_P(Cases, Volumes,
                         ::testing::Values(VolumeCase{"first_start", -1, -1, -1, 1, 1},
                                           VolumeCase{"first_start_overrides", 0, 0.2f, 0.3f, 1, 1},
                                           VolumeCase{"stored", 1, 0.25f, 0.5f, 0.25f, 0.5f},
                                           VolumeCase{"muted", 1, 0, 0, 0, 0},
                                           VolumeCase{"marker_set_elsewhere", 1, -1, -1, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The music and sound switches against the volumes: a channel switched off is silent whatever
// its volume (a slider moved meanwhile, a cross-fade, the fire loop); switched on again it plays
// at its stored volume.
TEST_F(SoundControllerTest, ASwitchedOffChannelStaysSilentUntilSwitchedOn) {
    TestScript& p = TestScript::Instance();
    // Marks the profile as already started; otherwise the first start would put both volumes to 1
    // and hide the stored 0.4 and 0.6.
    p.SetInt("FirstTime", 1);
    p.SetFloat("MusicVolume", 0.4f);
    p.SetFloat("SfxVolume", 0.6f);
    p.SetInt("168DB_MusicSwitch", 0);
    p.SetInt("168DB_SoundSwitch", 0);
    SoundController& s = Start();
    auto* fire = eng::Node::Create("SoundFire")->AddComponent<SoundFireController>();
    EXPECT_FALSE(s.musicOn());
    EXPECT_FALSE(s.soundOn());
    auto gains = [&](std::vector<eng::AudioSource*> sources) {
        std::vector<float> g;
        for (auto* src : sources) g.push_back(src->gain());
        return g;
    };
    auto music = [&] {
        return gains({s.curr_nexMusicAudioSource[0].get(), s.curr_nexMusicAudioSource[1].get()});
    };
    auto effects = [&] {
        std::vector<eng::AudioSource*> v;
        for (auto& src : s.SfxAudioSource) v.push_back(src.get());
        return gains(v);
    };
    using G = std::vector<float>;
    // Parentheses matter here: G(2, 0.0f) is two zeros, while braces would make the list 2, 0.
    EXPECT_EQ(music(), G(2, 0.0f));
    EXPECT_EQ(effects(), G(SoundController::kSfxSources, 0.0f));

    s.playMusic(1);
    s.setMusicVolume(0.8f);
    s.setSoundVolume(0.9f);
    // Stops in the middle of the fade, where a fade that ignored the switch would show a gain
    // above zero.
    Seconds(1.5);
    EXPECT_EQ(music(), G(2, 0.0f)) << "a cross-fade of switched-off music stays silent";
    EXPECT_EQ(effects(), G(SoundController::kSfxSources, 0.0f));
    s.play("b_shoot", 0);
    EXPECT_LT(Rms(Render(0.2)), 1e-4) << "nothing is heard";

    s.setMusicOn(true);
    // 3.5 s since playMusic, so the fade is over and the gain must be the full music volume.
    Seconds(2);
    EXPECT_FLOAT_EQ(s.curr_nexMusicAudioSource[s.currAS]->gain(), 0.8f) << "the volume set meanwhile";
    s.setSoundOn(true);
    // Effects have no fade: their gain is back at once, at the 0.9 set while they were off.
    EXPECT_EQ(effects(), G(SoundController::kSfxSources, 0.9f));
    fire->play();
    EXPECT_GT(Rms(Render(0.2)), 0.01);
    s.setSoundOn(false);
    EXPECT_GT(Rms(Render(0.2)), 0.01) << "music only";
    s.setMusicOn(false);
    // Lets the mixer run past the change of gain, so the tail of the old sound is not measured as
    // noise.
    Render(0.05);
    EXPECT_LT(Rms(Render(0.2)), 1e-4) << "the fire loop follows the effects";
}

TEST_F(SoundControllerTest, ANamedEffectIsAudibleAndFollowsTheEffectVolume) {
    SoundController& s = Start();
    // Moves the mixer on before anything plays, so the measurement below starts on a running
    // device.
    Render(0.05);
    s.play("b_boom", 300);
    EXPECT_GT(Rms(Render(0.05)), 0.02);
    Render(0.2);
    s.setSoundVolume(0);
    // Past the interval of 300, so the second play is not throttled and the silence comes from the
    // volume alone.
    clock->AdvanceMillis(1000);
    s.play("b_boom", 300);
    // Exactly zero, so nothing left of the first shot may be heard either.
    EXPECT_EQ(Rms(Render(0.05)), 0.0);
}

TEST_F(SoundControllerTest, NumberedEffectsRestartTheirSource) {
    SoundController& s = Start();
    // The arguments are the clip number and then the source number.
    s.playSfx(4, 1);
    EXPECT_EQ(s.SfxAudioSource[1]->clip(), s.Sfx[4]);
    EXPECT_TRUE(s.SfxAudioSource[1]->IsPlaying());
    // Moves playback on by 0.1 s, so that a start from the beginning can be told from carrying on
    // at the old position.
    Render(0.1);
    s.playSfx(5, 1);
    EXPECT_EQ(s.SfxAudioSource[1]->clip(), s.Sfx[5]);
    EXPECT_LT(s.SfxAudioSource[1]->Time(), 0.01);
    eng::Log::Capture log;
    // Clip 8 is one past the eight clips and kSfxSources is one past the last source; each call
    // logs one error.
    s.playSfx(8, 0);
    s.playSfx(0, SoundController::kSfxSources);
    EXPECT_EQ(log.Errors(), 2);
}

TEST_F(SoundControllerTest, DelayedPlayWaitsItsGameTime) {
    SoundController& s = Start();
    s.DelayedPlay("ui_coin", 0.5f);
    // 24 steps, or 0.4 s, is short of the delay; the 12 steps below bring it to 0.6 s.
    Seconds(0.4);
    EXPECT_EQ(OneShots(), 0);
    Seconds(0.2);
    EXPECT_EQ(OneShots(), 1);
}

TEST_F(SoundControllerTest, ASecondPlayerDestroysItself) {
    SoundController& first = Start();
    auto* second = eng::Node::Create("SoundController2")->AddComponent<SoundController>();
    // The second player removes itself within this frame. Its pointer may be dangling afterwards,
    // so it is only compared and never followed.
    Frames(1);
    EXPECT_EQ(SoundController::instance, &first);
    EXPECT_NE(second, SoundController::instance);
}

TEST_F(SoundControllerTest, MusicLoopsWithoutAJump) {
    SoundController& s = Start();
    for (size_t track = 0; track < s.musicClip.size(); ++track) {
        // Uses a source of its own instead of the player, so no fade changes the level at the loop
        // point.
        auto src = eng::Audio::CreateSource();
        src->SetClip(s.musicClip[track]);
        src->SetLoop(true);
        src->Play();
        Render(0.01);
        // Starts 0.05 s before the end, so the 0.1 s rendered next has the loop point in its
        // middle.
        src->Seek(s.musicClip[track]->seconds() - 0.05);
        const auto out = Render(0.1);  // across the loop point
        float jump = 0;
        // Samples alternate between the channels, so i - 2 is the previous sample of the same
        // channel.
        for (size_t i = 2; i < out.size(); ++i) jump = std::max(jump, std::fabs(out[i] - out[i - 2]));
        EXPECT_TRUE(src->IsPlaying());
        EXPECT_LT(jump, 0.1f) << s.musicClip[track]->path();
        // Silence would pass the jump check too, so the loop must also be audible.
        EXPECT_GT(Rms(out), 0.01) << s.musicClip[track]->path();
    }
}

TEST_F(SoundControllerTest, TheFireLoopRunsUntilStopped) {
    Start();
    auto* fire = eng::Node::Create("SoundFire")->AddComponent<SoundFireController>();
    ASSERT_EQ(SoundFireController::action, fire);
    fire->play();
    Render(5.0);  // longer than the clip
    EXPECT_TRUE(fire->isPlaying());
    EXPECT_GT(Rms(Render(0.2)), 0.01);
    fire->stop();
    EXPECT_FALSE(fire->isPlaying());
}

TEST_F(SoundControllerTest, WithoutADeviceEveryCallIsANoOp) {
    // Removes the device that SetUp installed, before the player starts. The loopback pointer is
    // dangling from here on, so this test must not call Render.
    eng::Audio::Uninstall();
    // Placed before Start, because the message is expected from the startup.
    eng::Log::Capture log;
    SoundController& s = Start();
    EXPECT_TRUE(log.Contains("no audio device"));
    s.playMusic(1);
    s.playCombo(true);
    s.playSfx(4, 0);
    s.play("b_shoot", 300);
    s.playNow("role_girl_win", true, 300);
    s.setSoundVolume(0.5f);
    s.stopMusic();
    // Runs frames after the calls, so work they left for later steps meets the missing device too.
    Frames(2);
    EXPECT_TRUE(s.InitOver);
}

}  // namespace
}  // namespace hexpop
