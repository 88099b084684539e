#pragma once
#include "engine/core/Object.h"

namespace eng {
class Node;
}

namespace hexpop {

// The scene references of the language panel.
struct yuyanPanelDetail {
    eng::Ref<eng::Node> checkEnglish, checkChinese;
};

}  // namespace hexpop
