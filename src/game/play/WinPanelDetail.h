#pragma once
#include <array>

#include "engine/core/Object.h"

namespace eng {
class Button;
class Node;
class Text;
}  // namespace eng

namespace hexpop {

// The scene references of the win panel.
struct WinPanelDetail {
    // The three stars; each holds its earned picture as the child "full".
    std::array<eng::Ref<eng::Node>, 3> stars;
    eng::Ref<eng::Node> btnNext;
    eng::Ref<eng::Button> nextButton;
    // The score plates: the other editions' and the domestic edition's plain one.
    eng::Ref<eng::Node> score, scoreChina;
    eng::Ref<eng::Text> scoreText, scoreTextChina;
};

}  // namespace hexpop
