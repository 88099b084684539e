#pragma once
#include "engine/core/Object.h"

namespace eng {
class Image;
}

namespace hexpop {

// The scene references of the level-quit panel.
struct QuitUIPanelDetail {
    eng::Ref<eng::Image> music, sound;
};

}  // namespace hexpop
