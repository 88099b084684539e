#pragma once
#include "engine/core/Component.h"

namespace hexpop {

// One item of the shop's item list (template "Prefabs/UI/Parts/ShopDaoju"): its name, icon,
// amount ("x" + number, or the 24-hour label), prices in diamonds or gold coins (the struck-out
// one and the sale badge only when the item is on sale) and the bought mark. A tap on an item
// not yet bought opens the purchase panel for it.
class ShopDaoju : public eng::Behaviour {
public:
    static constexpr const char* kDiamondIcon = "Img/ui/icon_diamond";
    static constexpr const char* kGoldIcon = "Img/ui/icon_coin";
    static constexpr const char* kIconBase = "Img/SigninUI/signin_icon_";

    int iType = 0;        // the item id
    bool bGBBuy = false;  // sold for gold coins

    void Awake() override;
    // Shows item `id` of "BuyDaojuList"; a row that does not read is logged and the item hidden.
    void SetType(int id);
    void ClickBuy();
};

}  // namespace hexpop
