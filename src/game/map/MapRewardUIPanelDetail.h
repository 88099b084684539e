#pragma once
#include "engine/core/Object.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace hexpop {

// The scene references of the map reward panel.
struct MapRewardUIPanelDetail {
    eng::Ref<eng::Text> title, remark1, remark2, starText;
    eng::Ref<eng::Image> bar, starIcon;
    eng::Ref<eng::Node> rowGroup;
};

}  // namespace hexpop
