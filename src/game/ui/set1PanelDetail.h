#pragma once
#include "engine/core/Object.h"

namespace eng {
class Button;
class Image;
class Node;
class Text;
}  // namespace eng

namespace hexpop {

// The scene references of the settings panel.
struct set1PanelDetail {
    eng::Ref<eng::Text> uid;
    eng::Ref<eng::Node> pushCheck;
    eng::Ref<eng::Image> music, sound;
};

}  // namespace hexpop
