#include "game/ui/UISound.h"

namespace hexpop {

void UISound::Play(const std::string& key) {
    (void)key;
}

}  // namespace hexpop
