#pragma once
#include <string>

#include "game/audio/SoundController.h"

namespace hexpop {

// A named effect of the removal rules (nothing without a sound player).
inline void RemoveSound(const std::string& key, int interval = SoundController::kDefaultInterval) {
    if (SoundController* s = SoundController::instance) s->playNow(key, false, interval);
}

}  // namespace hexpop
