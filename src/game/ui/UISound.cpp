/*
 * Forwards a named effect to the sound controller; without a controller the call does nothing.
 */
#include "game/ui/UISound.h"

#include "game/audio/SoundController.h"

namespace hexpop {

void UISound::Play(const std::string& key) {
    if (SoundController::instance) SoundController::instance->play(key, SoundController::kDefaultInterval);
}

}  // namespace hexpop
