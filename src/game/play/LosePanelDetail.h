#pragma once
#include <array>

#include "engine/core/Object.h"

namespace eng {
class Button;
class Node;
}  // namespace eng

namespace hexpop {

// The scene references of the lose panel.
struct LosePanelDetail {
    // The three stars; each holds its earned picture as the child "full".
    std::array<eng::Ref<eng::Node>, 3> stars;
    eng::Ref<eng::Node> btnRestart;
    eng::Ref<eng::Button> restartButton;
};

}  // namespace hexpop
