#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/profile/ProfileHooks.h"

namespace hexpop {

// A gift row of the shop (template "Prefabs/UI/Parts/ShopLibao") selling "Bubble_LB" + index: its
// box and name by index, the price and its contents from the product's "sdata" (one icon and
// "x" + amount per entry, four to a line).
class ShopLibao : public eng::Behaviour {
public:
    static constexpr const char* kKeyBase = "Bubble_LB";
    static constexpr const char* kIconBase = "Img/shop/libao_";
    static constexpr const char* kEntryTemplate = "Prefabs/UI/Parts/ShopLibaoItem";
    static constexpr const char* kRewardIconBase = "Img/SigninUI/signin_icon_";
    static constexpr int kPerLine = 4;
    static constexpr float kEntryPitchX = 100, kEntryPitchY = 86, kEntryTopY = 26;

    int iLibaoIndex = 0;
    std::string key;

    // Shows pack `index`; contents that do not read are logged and left out.
    void Init(int index);
    // "sdata": entries separated by "F", each code "|" amount; throws TableError naming the row.
    static RewardList Contents(const std::string& key);
};

}  // namespace hexpop
