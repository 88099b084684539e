#pragma once
#include "engine/core/Object.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace hexpop {

// The scene references of the booster and barrel purchase panels.
struct BoosterBuyPanelDetail {
    eng::Ref<eng::Text> title, remark, coins, gems, coinsButton, gemsButton, diamondsButton;
    eng::Ref<eng::Image> icon, icon2;
};

}  // namespace hexpop
