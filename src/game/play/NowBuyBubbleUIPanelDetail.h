#pragma once
#include "engine/core/Object.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace hexpop {

// The scene references of the out-of-shots offer.
struct NowBuyBubbleUIPanelDetail {
    eng::Ref<eng::Text> price;
    eng::Ref<eng::Button> buy, video;
};

}  // namespace hexpop
