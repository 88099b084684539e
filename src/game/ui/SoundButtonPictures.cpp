/*
 * Draws the "off" picture on the music or sound button when its stored switch reads 0, and leaves
 * the image alone otherwise.
 */
#include "game/ui/SoundButtonPictures.h"

#include <string>

#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "game/data/DataManager.h"
#include "game/profile/TestScript.h"

namespace hexpop {
namespace {

bool SwitchedOff(const char* key) {
    return TestScript::Instance().GetInt(std::string(DataManager::SDBNO) + key, 1) == 0;
}

// A null image is skipped, so a caller may have just one of the two buttons.
void Draw(eng::Image* image, const char* picture) {
    if (!image) return;
    image->SetSprite(std::string(picture));
    image->node()->SetSize({SoundButtonPictures::kWidth, SoundButtonPictures::kHeight});
}

}  // namespace

void SoundButtonPictures::Apply(eng::Image* music, eng::Image* sound) {
    if (SwitchedOff("DB_MusicSwitch")) Draw(music, kMusicOff);
    if (SwitchedOff("DB_SoundSwitch")) Draw(sound, kSoundOff);
}

}  // namespace hexpop
