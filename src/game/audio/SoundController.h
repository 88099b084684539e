#pragma once
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/AudioSource.h"
#include "engine/core/Component.h"

namespace hexpop {

// The game's one sound player: music with a cross-fade between two sources, numbered window
// effects, named effects from the "Audio" table with a per-key throttle, once-per-level
// character voices, the combo pitch cue and the music and effect volumes. It lives on a
// persistent node; a second copy destroys itself. Callers check `instance` before use.
class SoundController : public eng::Behaviour {
public:
    static inline SoundController* instance = nullptr;

    // Resource paths of the numbered effects and of the music tracks, by number.
    static const std::vector<std::string>& SfxClipPaths();
    static const std::vector<std::string>& MusicClipPaths();
    // The resource path of a sound list name: "Audio/" + the name without ".mp3".
    static std::string ClipPathOf(const std::string& name);
    static constexpr int kSfxSources = 4;
    static constexpr double kCrossFadeSeconds = 3.0;
    static constexpr float kComboPitch = 1.3f;
    // The throttle interval most callers pass, milliseconds.
    static constexpr int kDefaultInterval = 300;

    std::vector<eng::ClipPtr> Sfx;
    std::vector<eng::ClipPtr> musicClip;
    std::array<std::unique_ptr<eng::AudioSource>, 2> curr_nexMusicAudioSource;
    int currAS = 0;
    bool iscuurentMusicPlay = false;
    std::vector<std::unique_ptr<eng::AudioSource>> SfxAudioSource;
    float musicVolume = 1.0f;
    std::unordered_map<std::string, eng::ClipPtr> dClips;
    // Monotonic milliseconds of each named effect's last play.
    std::unordered_map<std::string, int64_t> dPlayeTime;
    bool brole_girl_happy = true, brole_girl_wait = true, brole_girl_cry = true, brole_girl_worry = true,
         brole_girl_anger = true, brole_girl_win = true;
    // Development switch: named clips come from DataManager::Net_Address + "/Data/Audio/".
    bool bLocalSwitchData = false;
    bool InitOver = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Cross-fades to music track `music` over kCrossFadeSeconds; a running cross-fade stops
    // where it is and the new track comes in on the other source.
    void playMusic(int music);
    // Fades the playing music source to silence over kCrossFadeSeconds.
    void stopMusic();
    // On: the playing music source plays at kComboPitch; off: both music sources at pitch 1.
    void playCombo(bool on);
    // Numbered effect `sfxNumb` on effect source `As`, restarting that source.
    void playSfx(int sfxNumb, int As);
    // Named effect on effect source 0, overlapping others; dropped when the same key played
    // `idPlayeTime` ms ago or less.
    void play(const std::string& key, int idPlayeTime);
    // Named effect with the voice rule: each "role_girl" voice plays once per level. `NowPlay`
    // skips the throttle.
    void playNow(const std::string& key, bool NowPlay, int idPlayeTime);
    // play(key, 300) after `DelayedTime` seconds.
    void DelayedPlay(const std::string& key, float DelayedTime);
    // Re-arms every character voice (called at each level load).
    void ClearPlay();
    // The volumes of the pause and settings windows' sliders (0-1).
    void setMusicVolume(float v);
    void setSoundVolume(float v);
    float soundVolume() const { return soundVolume_; }

    // The music and sound buttons: a channel switched off plays at gain 0 whatever its
    // volume; switched on again it plays at its volume. Read from "DB_MusicSwitch" and
    // "DB_SoundSwitch" (profile keys, default on) when the player starts; the buttons store them.
    static constexpr const char* kMusicSwitchKey = "DB_MusicSwitch";
    static constexpr const char* kSoundSwitchKey = "DB_SoundSwitch";
    void setMusicOn(bool on);
    void setSoundOn(bool on);
    bool musicOn() const { return musicOn_; }
    bool soundOn() const { return soundOn_; }
    // The gains the channels play at: their volume, or 0 while switched off.
    float musicGain() const { return musicOn_ ? musicVolume : 0.0f; }
    float soundGain() const { return soundOn_ ? soundVolume_ : 0.0f; }

    // Music track on the source now playing, or -1.
    int playingMusic() const { return playingMusic_; }

private:
    eng::Task CrossFade(int music, bool toFirst);
    eng::Task FadeOut(int sourceIndex);
    eng::Task LoadClips(std::vector<std::pair<std::string, std::string>> keys);
    eng::Task Delayed(std::string key, float seconds);
    // Plays a named clip once on source 0; false when the key has no clip.
    bool PlayClip(const std::string& key);
    // True (and the time is recorded) unless `key` played `intervalMs` or less ago.
    bool PassThrottle(const std::string& key, int intervalMs);
    bool* VoiceFlag(const std::string& key);
    void LoadSettingClips();
    void ApplyStoredVolumes();
    void ApplyMusicGain();
    void ApplySoundGain();

    eng::TaskHandle fade_;
    float soundVolume_ = 1.0f;
    bool musicOn_ = true, soundOn_ = true;
    int playingMusic_ = -1;
};

}  // namespace hexpop
