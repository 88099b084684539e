#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/ui/BackKey.h"
#include "game/ui/VolumeSlider.h"

namespace eng {
class CanvasGroup;
class Node;
}  // namespace eng

namespace hexpop {

// The settings window of the simple level list ("Windows/SettingsCanvas"): the music and sound
// sliders, applied at once and stored, the privacy-policy link and the close button. The pause
// window is the same window with the game's buttons. Template parts under "popup": "header",
// "btnClose", "music/slider", "sound/slider", "btnPrivacy".
class SettingsWindow : public eng::Behaviour, public BackKeyHandler {
public:
    static constexpr const char* kTemplate = "Windows/SettingsCanvas";
    static constexpr const char* kMusicKey = "MusicVolume";
    static constexpr const char* kSoundKey = "SfxVolume";
    // The privacy-policy page (a setting: --privacy-url).
    static inline std::string sPrivacyUrl = "https://hexpop.example/privacy";
    // Numbered sounds of opening and closing.
    static constexpr int kSoundOpen = 4, kSoundClose = 5;
    // Opening (seconds): the popup fades in while its width grows; the header fades in and the
    // close button scales in once it has grown.
    static constexpr float kPopupFadeIn = 0.5f, kPopupGrow = 0.25f, kHeaderFadeIn = 0.25f;
    static constexpr float kCloseButtonIn = 0.25f;
    // Closing (seconds): the close button shrinks, the popup fades out and shrinks.
    static constexpr float kCloseButtonOut = 0.25f, kPopupFadeOut = 0.3f, kPopupShrink = 0.25f;

    void Start() override;

    // Slider handlers: apply the slider's volume and store it.
    void setMusic();
    void setSound();
    // Close (continue): the closing animation, then the window goes.
    void hideWidnow();
    // Opens the privacy-policy page in the browser.
    void OpenPrivacy();
    void OnBackKey() override { hideWidnow(); }

    // The volume the profile holds (1 when none is stored).
    static float StoredVolume(const char* key);
    bool closing() const { return closing_; }
    VolumeSlider* musicSlider() const { return music_.get(); }
    VolumeSlider* soundSlider() const { return sound_.get(); }

protected:
    // Names the window in messages.
    virtual const char* Owner() const { return "SettingsWindow"; }
    // Binds what the subclass adds; runs at the end of Start.
    virtual void BindMore() {}
    // The closing animation has ended.
    virtual void Closed();
    // Plays the closing animation, then Closed(); once.
    void Close();

    eng::Ref<eng::Node> popup_, header_, close_;

private:
    eng::Task Reveal();

    eng::Ref<VolumeSlider> music_, sound_;
    bool closing_ = false;
};

}  // namespace hexpop
