/*
 * Plays the game's music, numbered sound effects and keyed clips, and applies the volumes and
 * switches to them. Awake creates the sources and loads the numbered clips, Start reads the clip
 * table and stored volumes, and a coroutine loads the keyed clips from the next frame on. Music
 * alternates between two looping sources so that one track can fade into another; `fade_` holds
 * the single running fade, which is stopped before a new one starts. Without an audio device the
 * sources are never created, and the play methods return early.
 */
#include "game/audio/SoundController.h"

#include <algorithm>

#include "engine/core/Audio.h"
#include "engine/core/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "game/audio/SoundFireController.h"
#include "game/data/DataManager.h"
#include "game/profile/TestScript.h"

namespace hexpop {

namespace {
constexpr const char* kAudioDir = "Audio/";

// Removes one trailing ".mp3", matching case: "pop.mp3" becomes "pop", while "pop.MP3" stays as it
// is.
std::string WithoutMp3(std::string name) {
    constexpr std::string_view ext = ".mp3";
    if (name.size() >= ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0) {
        name.resize(name.size() - ext.size());
    }
    return name;
}

// Fades run on unscaled time, so slowing or pausing game time does not stretch them.
double RealNow() {
    return eng::World::Current().time().unscaledTime();
}
}  // namespace

std::string SoundController::ClipPathOf(const std::string& name) {
    return kAudioDir + WithoutMp3(name);
}

const std::vector<std::string>& SoundController::SfxClipPaths() {
    static const std::vector<std::string> paths = {
        "Audio/sfx_0_win",  "Audio/sfx_1_star",  "Audio/sfx_2_star",  "Audio/sfx_3_star",
        "Audio/sfx_4_open", "Audio/sfx_5_close", "Audio/sfx_6_ready", "Audio/sfx_7_go",
    };
    return paths;
}

const std::vector<std::string>& SoundController::MusicClipPaths() {
    static const std::vector<std::string> paths = {"Audio/music_menu", "Audio/music_level1",
                                                   "Audio/music_level2", "Audio/music_level3"};
    return paths;
}

// The first controller stays across scene changes. A second one destroys its node and leaves
// `instance` alone; Start tests for that case again, and OnDestroy clears the pointer only for its
// owner.
void SoundController::Awake() {
    if (instance && instance != this) {
        eng::Object::Destroy(node());
        return;
    }
    instance = this;
    eng::World& world = *node()->world();
    world.DontDestroyOnLoad(node());
    world.GetSystem<eng::AudioSystem>();
    if (!eng::Audio::Installed()) {
        eng::Log::Error("SoundController: no audio device is installed; the game plays without sound");
        return;
    }
    for (auto& src : curr_nexMusicAudioSource) {
        src = eng::Audio::CreateSource();
        src->SetLoop(true);
    }
    for (int i = 0; i < kSfxSources; ++i) SfxAudioSource.push_back(eng::Audio::CreateSource());
    LoadSettingClips();
}

void SoundController::LoadSettingClips() {
    auto load = [](const std::vector<std::string>& paths, std::vector<eng::ClipPtr>& into) {
        into.clear();
        for (const std::string& p : paths) {
            try {
                into.push_back(eng::Audio::LoadClip(p));
            } catch (const eng::ResourceError& e) {
                eng::Log::Error(std::string("LoadAudio error = ") + e.what());
                // A failed clip still takes its place in the list, because callers choose clips by
                // index: if track 1 is missing, music_level2 must remain number 2. The play
                // methods check for the null.
                into.push_back(nullptr);
            }
        }
    };
    load(SfxClipPaths(), Sfx);
    load(MusicClipPaths(), musicClip);
}

void SoundController::Start() {
    if (instance != this) return;
    std::vector<std::pair<std::string, std::string>> keys;
    try {
        DataManager& dm = DataManager::Instance();
        dm.LocalStaticLoadDataAudio();
        for (const std::string& key : dm.dDataAudio.Keys()) {
            if (key.size() <= 1) continue;
            const std::string* name = dm.dDataAudio.FindCell(key, "name");
            keys.emplace_back(key, name ? WithoutMp3(*name) : std::string());
        }
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("LoadAudio error = ") + e.what());
    }
    // The keys are moved into the coroutine, which outlives this call. Until it has run, PlayClip
    // finds no keyed clip, even though `InitOver` is already true.
    StartCoroutine(LoadClips(std::move(keys)));
    InitOver = true;
    // Makes the first playMusic use source 0; each accepted call then flips the flag, giving 0, 1,
    // 0 and so on.
    iscuurentMusicPlay = true;
    ApplyStoredVolumes();
}

eng::Task SoundController::LoadClips(std::vector<std::pair<std::string, std::string>> keys) {
    co_await eng::NextFrame();
    if (!eng::Audio::Installed()) co_return;
    for (const auto& [key, name] : keys) {
        try {
            if (bLocalSwitchData) {
                const std::string address = DataManager::Net_Address + "/Data/Audio/" + name + ".OGG";
                constexpr std::string_view scheme = "file://";
                if (address.rfind(scheme, 0) != 0)
                    throw eng::ResourceError(address + " is not a file:// address");
                // The right side is evaluated first, so a load that throws adds no entry and the
                // key counts as not loaded. The catch is inside the loop, so the remaining keys
                // are still tried.
                dClips[key] = eng::Audio::Device().LoadClip(key, address.substr(scheme.size()));
            } else {
                dClips[key] = eng::Audio::LoadClip(kAudioDir + name);  // name is already without .mp3
            }
        } catch (const eng::ResourceError& e) {
            eng::Log::Error(std::string("LoadAudio error = ") + e.what());
        }
    }
}

// Both volumes start at 1 and are applied after the try block, so a failed read still leaves
// usable values. If reading the effects volume throws, the music volume already read is kept and
// effects play at 1. The switches are read under the DataManager::SDBNO prefix, the volumes
// without it.
void SoundController::ApplyStoredVolumes() {
    float music = 1.0f, sfx = 1.0f;
    try {
        TestScript& prefs = TestScript::Instance();
        if (prefs.GetInt("FirstTime") == 0) {
            prefs.SetFloat("MusicVolume", 1.0f);
            prefs.SetFloat("SfxVolume", 1.0f);
            prefs.SetInt("FirstTime", 1);
        }
        // "FirstTime" is also set by the simple level list's sound switches, so a volume may
        // never have been stored: it then reads as its default of 1, not as silence.
        music = prefs.GetFloat("MusicVolume", 1.0f);
        sfx = prefs.GetFloat("SfxVolume", 1.0f);
        const std::string prefix = DataManager::SDBNO;
        musicOn_ = prefs.GetInt(prefix + kMusicSwitchKey, 1) != 0;
        soundOn_ = prefs.GetInt(prefix + kSoundSwitchKey, 1) != 0;
    } catch (const eng::PrefsError& e) {
        eng::Log::Error(std::string("SoundController: volumes not read: ") + e.what());
    }
    setMusicVolume(music);
    setSoundVolume(sfx);
}

void SoundController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SoundController::playMusic(int music) {
    if (!curr_nexMusicAudioSource[0]) return;
    if (music < 0 || music >= static_cast<int>(musicClip.size()) || !musicClip[music]) {
        eng::Log::Error("playMusic: there is no music track " + std::to_string(music));
        return;
    }
    // The old fade has to stop first, or two coroutines would set the gains of the same sources
    // every frame.
    fade_.Stop();
    fade_ = StartCoroutine(CrossFade(music, iscuurentMusicPlay));
    iscuurentMusicPlay = !iscuurentMusicPlay;
}

// Raises one source while lowering the other. Halfway, with a music gain of 0.8 and an outgoing
// track that began at 0.8, both are at 0.4. If the outgoing track began at 0.3, it is at 0.15 by
// then.
eng::Task SoundController::CrossFade(int music, bool toFirst) {
    const int in = toFirst ? 0 : 1;
    eng::AudioSource& rising = *curr_nexMusicAudioSource[in];
    eng::AudioSource& falling = *curr_nexMusicAudioSource[1 - in];
    currAS = in;
    playingMusic_ = music;
    // Silenced before the clip is swapped and started: this source may still be sounding from an
    // interrupted fade.
    rising.SetGain(0);
    rising.SetClip(musicClip[music]);
    rising.Play();
    // The outgoing track falls from where it is, so an interrupted fade never jumps up; both
    // follow the music gain as it is now (a slider moved or the music switched off mid-fade).
    const float fallFrom = falling.gain();
    const double start = RealNow();
    for (;;) {
        const float k = static_cast<float>(std::min((RealNow() - start) / kCrossFadeSeconds, 1.0));
        const float gain = musicGain();
        rising.SetGain(k * gain);
        falling.SetGain((1 - k) * std::min(fallFrom, gain));
        // Tested after the gains are set, so the last step lands exactly on full gain and on 0
        // before the old source stops.
        if (k >= 1) break;
        co_await eng::NextFrame();
    }
    falling.Stop();
}

void SoundController::stopMusic() {
    if (!curr_nexMusicAudioSource[0]) return;
    fade_.Stop();
    fade_ = StartCoroutine(FadeOut(currAS));
}

// Fades both sources, since a stop in the middle of a crossfade finds both sounding. The track
// number becomes -1 only at the end; if playMusic interrupts the fade, CrossFade has set the new
// number instead.
eng::Task SoundController::FadeOut(int sourceIndex) {
    eng::AudioSource& current = *curr_nexMusicAudioSource[sourceIndex];
    eng::AudioSource& other = *curr_nexMusicAudioSource[1 - sourceIndex];
    const float fromCurrent = current.gain(), fromOther = other.gain();
    const double start = RealNow();
    for (;;) {
        const float k = static_cast<float>(std::min((RealNow() - start) / kCrossFadeSeconds, 1.0));
        current.SetGain((1 - k) * fromCurrent);
        other.SetGain((1 - k) * fromOther);
        if (k >= 1) break;
        co_await eng::NextFrame();
    }
    current.Stop();
    other.Stop();
    playingMusic_ = -1;
}

// Switching on changes only the current source. Switching off resets both, because the music may
// have changed sources during the combo.
void SoundController::playCombo(bool on) {
    if (!curr_nexMusicAudioSource[0]) return;
    if (on) {
        curr_nexMusicAudioSource[currAS]->SetPitch(kComboPitch);
    } else {
        for (auto& src : curr_nexMusicAudioSource) src->SetPitch(1.0f);
    }
}

void SoundController::playSfx(int sfxNumb, int As) {
    if (SfxAudioSource.empty()) return;
    if (sfxNumb < 0 || sfxNumb >= static_cast<int>(Sfx.size()) || !Sfx[sfxNumb] || As < 0 ||
        As >= static_cast<int>(SfxAudioSource.size())) {
        eng::Log::Error("playSfx: no sound effect " + std::to_string(sfxNumb) + " on source " +
                        std::to_string(As));
        return;
    }
    eng::AudioSource& src = *SfxAudioSource[As];
    src.SetClip(Sfx[sfxNumb]);
    src.Play();
}

bool SoundController::PlayClip(const std::string& key) {
    auto it = dClips.find(key);
    if (it == dClips.end() || SfxAudioSource.empty()) return false;
    SfxAudioSource[0]->PlayOneShot(it->second);
    return true;
}

// Lets a key through only when more than the interval has passed: with 100 ms and a last pass at
// 1000, a call at 1100 is refused and one at 1101 accepted. Refused calls do not move the recorded
// time, so steady repeats still get through.
bool SoundController::PassThrottle(const std::string& key, int intervalMs) {
    const int64_t now = eng::WallClock::Get().MonotonicMillis();
    auto last = dPlayeTime.find(key);
    if (last != dPlayeTime.end() && now - last->second <= intervalMs) return false;
    dPlayeTime[key] = now;
    return true;
}

// The throttle comes before the lookup, so a missing clip is also reported no more often than the
// interval allows.
void SoundController::play(const std::string& key, int idPlayeTime) {
    if (!PassThrottle(key, idPlayeTime)) return;
    if (!PlayClip(key))
        eng::Log::Error("play mp3 Error （key:" + key + "） = no clip is loaded for this key");
}

// Returns the flag that lets a voice key play once, or null for other keys. playNow clears it and
// ClearPlay sets all six again.
bool* SoundController::VoiceFlag(const std::string& key) {
    if (key == "role_girl_win") return &brole_girl_win;
    if (key == "role_girl_anger") return &brole_girl_anger;
    if (key == "role_girl_worry") return &brole_girl_worry;
    if (key == "role_girl_cry") return &brole_girl_cry;
    if (key == "role_girl_happy") return &brole_girl_happy;
    if (key == "role_girl_wait") return &brole_girl_wait;
    return nullptr;
}

void SoundController::playNow(const std::string& key, bool NowPlay, int idPlayeTime) {
    if (bool* mayPlay = VoiceFlag(key)) {
        if (!*mayPlay) return;
        *mayPlay = false;
    }
    if (NowPlay) {
        PlayClip(key);
        eng::Log::Debug("playNow key=" + key);
        return;
    }
    // Any key containing "role_girl" skips the throttle. The six voices listed in VoiceFlag are
    // limited by their flags instead.
    if (key.find("role_girl") == std::string::npos && !PassThrottle(key, idPlayeTime)) return;
    PlayClip(key);
}

void SoundController::DelayedPlay(const std::string& key, float DelayedTime) {
    StartCoroutine(Delayed(key, DelayedTime));
}

// Takes the key by value because the caller's string may be gone after the wait. The throttle is
// checked when the sound is due, not when it was requested.
eng::Task SoundController::Delayed(std::string key, float seconds) {
    co_await eng::Wait(seconds);
    play(key, kDefaultInterval);
}

void SoundController::ClearPlay() {
    brole_girl_happy = brole_girl_wait = brole_girl_cry = brole_girl_worry = brole_girl_anger =
        brole_girl_win = true;
}

void SoundController::setMusicVolume(float v) {
    musicVolume = std::clamp(v, 0.0f, 1.0f);
    ApplyMusicGain();
}

void SoundController::setSoundVolume(float v) {
    soundVolume_ = std::clamp(v, 0.0f, 1.0f);
    ApplySoundGain();
}

void SoundController::setMusicOn(bool on) {
    musicOn_ = on;
    ApplyMusicGain();
}

void SoundController::setSoundOn(bool on) {
    soundOn_ = on;
    ApplySoundGain();
}

// Sets both music sources at once. During a fade the coroutine overwrites these gains on its next
// step. The sources are null without an audio device.
void SoundController::ApplyMusicGain() {
    for (auto& src : curr_nexMusicAudioSource) {
        if (src) src->SetGain(musicGain());
    }
}

void SoundController::ApplySoundGain() {
    for (auto& src : SfxAudioSource) src->SetGain(soundGain());
    // The fire sounds have their own controller, which may not exist yet, so the gain is passed on
    // only when it does.
    if (SoundFireController::action) SoundFireController::action->SetVolume(soundGain());
}

}  // namespace hexpop
