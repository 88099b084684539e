#pragma once

namespace eng {
class Image;
}

namespace hexpop {

// The music and sound buttons of the settings screens and the level-quit panel: drawn switched
// off when "DB_MusicSwitch" / "DB_SoundSwitch" (default 1) is 0, otherwise as the template
// draws them. The buttons themselves change nothing.
class SoundButtonPictures {
public:
    static constexpr const char* kMusicOff = "Img/setting/setting_btn_sound";
    static constexpr const char* kSoundOff = "Img/setting/setting_btn_effect";
    static constexpr float kWidth = 113, kHeight = 112;

    static void Apply(eng::Image* music, eng::Image* sound);
};

}  // namespace hexpop
