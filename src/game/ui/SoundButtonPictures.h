#pragma once

namespace eng {
class Image;
}

namespace hexpop {

// The music and sound buttons of the settings screens and the level-quit panel. Each shows its
// switch ("DB_MusicSwitch" / "DB_SoundSwitch", default on): the template's picture while on,
// the crossed-out one while off. A tap flips the switch, stores it, tells the sound player
// (which silences or restores that channel) and redraws every such button on screen.
class SoundButtonPictures {
public:
    static constexpr const char* kMusicOn = "Img/setting/setting_btn_sound_on";
    static constexpr const char* kMusicOff = "Img/setting/setting_btn_sound";
    static constexpr const char* kSoundOn = "Img/setting/setting_btn_effect_on";
    static constexpr const char* kSoundOff = "Img/setting/setting_btn_effect";
    static constexpr float kWidth = 113, kHeight = 112;

    // Draws the two buttons as the switches stand and makes their taps flip them (once per
    // button, however often it is called). Either may be null.
    static void Apply(eng::Image* music, eng::Image* sound);

    static bool MusicOn();
    static bool SoundOn();
    static void SetMusicOn(bool on);
    static void SetSoundOn(bool on);
    // Forgets the buttons made to switch (a fresh runtime).
    static void Forget();
};

}  // namespace hexpop
