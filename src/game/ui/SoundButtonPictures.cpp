/*
 * Keeps on/off buttons for two sound channels in step with the stored switches. The store holds
 * the state: drawing and flipping both read it through IsOn, and no copy is kept here. Bind
 * registers an image in one shared table and hooks its tap to Switch, which saves, informs the
 * sound player and redraws the whole table.
 */
#include "game/ui/SoundButtonPictures.h"

#include <string>
#include <unordered_map>

#include "engine/core/Button.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "game/audio/SoundController.h"
#include "game/data/DataManager.h"
#include "game/profile/TestScript.h"
#include "game/ui/UISound.h"

namespace hexpop {
namespace {

enum class Channel { Music, Sound };

struct Bound {
    eng::Ref<eng::Image> image;
    Channel channel;
};

// The buttons made to switch, by the image's object id.
std::unordered_map<uint64_t, Bound>& Buttons() {
    static std::unordered_map<uint64_t, Bound> buttons;
    return buttons;
}

const char* Key(Channel c) {
    return c == Channel::Music ? SoundController::kMusicSwitchKey : SoundController::kSoundSwitchKey;
}

bool IsOn(Channel c) {
    // A switch that was never stored reads as 1, which is on.
    return TestScript::Instance().GetInt(std::string(DataManager::SDBNO) + Key(c), 1) != 0;
}

void Draw(eng::Image* image, Channel c) {
    const bool on = IsOn(c);
    const char* picture = c == Channel::Music
                              ? (on ? SoundButtonPictures::kMusicOn : SoundButtonPictures::kMusicOff)
                              : (on ? SoundButtonPictures::kSoundOn : SoundButtonPictures::kSoundOff);
    image->SetSprite(std::string(picture));
    image->node()->SetSize({SoundButtonPictures::kWidth, SoundButtonPictures::kHeight});
}

void RedrawAll() {
    auto& buttons = Buttons();
    // Entries whose image has been destroyed go first, since Draw uses the pointer without a test.
    std::erase_if(buttons, [](const auto& b) { return !b.second.image; });
    for (auto& [id, b] : buttons) Draw(b.image.get(), b.channel);
}

void Switch(Channel c, bool on) {
    // Saved before RedrawAll, which reads the switch back from the store to pick each picture.
    DataManager::Instance().SaveUserDate(Key(c), on ? 1 : 0);
    if (SoundController* player = SoundController::instance) {
        if (c == Channel::Music)
            player->setMusicOn(on);
        else
            player->setSoundOn(on);
    }
    RedrawAll();
}

void Bind(eng::Image* image, Channel c) {
    if (!image) return;
    Draw(image, c);
    auto& buttons = Buttons();
    std::erase_if(buttons, [](const auto& b) { return !b.second.image; });
    // A known image has been redrawn above but gets no second listener; with two, one tap would
    // flip the switch on, then off again.
    if (buttons.count(image->id())) return;
    buttons[image->id()] = {image, c};
    if (auto* button = image->node()->GetComponent<eng::Button>()) {
        button->onClick.AddListener([c] {
            Switch(c, !IsOn(c));
            UISound::Play("ButtonClick");
        });
    }
}

}  // namespace

void SoundButtonPictures::Apply(eng::Image* music, eng::Image* sound) {
    Bind(music, Channel::Music);
    Bind(sound, Channel::Sound);
}

bool SoundButtonPictures::MusicOn() {
    return IsOn(Channel::Music);
}

bool SoundButtonPictures::SoundOn() {
    return IsOn(Channel::Sound);
}

void SoundButtonPictures::SetMusicOn(bool on) {
    Switch(Channel::Music, on);
}

void SoundButtonPictures::SetSoundOn(bool on) {
    Switch(Channel::Sound, on);
}

// Only the table is emptied: listeners already added stay on their buttons, and a forgotten image
// would get another from the next Apply.
void SoundButtonPictures::Forget() {
    Buttons().clear();
}

}  // namespace hexpop
