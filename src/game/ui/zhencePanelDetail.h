#pragma once
#include "engine/core/Object.h"

namespace eng {
class Node;
}

namespace hexpop {

// The scene references of the policy panel: the two text views.
struct zhencePanelDetail {
    eng::Ref<eng::Node> privacyView, termsView;
};

}  // namespace hexpop
