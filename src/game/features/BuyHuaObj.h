#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/rules/HuaTables.h"

namespace hexpop {

// One item row of the flower shop: its picture, name and what a unit gives, the unit price in
// flower coins (diamonds for the fertiliser boost), the units bought against the period's limit,
// the quantity (- and +) and the buy button, which shows disabled while the limit or the balance
// does not allow the quantity.
class BuyHuaObj : public eng::Behaviour {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/Parts/BuyHuaObj";
    static constexpr const char* kIcon = "Img/SigninUI/signin_icon_";  // + img
    static constexpr const char* kCoinIcon = "Img/hua/coin";
    static constexpr const char* kDiamondIcon = "Img/ui/icon_diamond";
    static constexpr int kMaxQuantity = 99;
    static constexpr eng::Color kUnusableTint{0.55f, 0.55f, 0.55f, 1};

    void Init(const HuaShopRow& item);
    void Refresh();
    void ClickBuy();
    void ChangeQuantity(int delta);

    const HuaShopRow& item() const { return item_; }
    int quantity() const { return quantity_; }

private:
    HuaShopRow item_;
    int quantity_ = 1;
};

}  // namespace hexpop
