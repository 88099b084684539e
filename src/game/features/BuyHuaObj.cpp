/*
 * Shows one flower shop item and carries the chosen quantity into its purchase. Init copies the
 * item and binds the buttons, ChangeQuantity and ClickBuy alter the quantity, and Refresh redraws
 * what depends on it, on the limit or on the balance. HuaShop keeps the limit and performs the
 * sale; the row asks it again at each refresh.
 */
#include "game/features/BuyHuaObj.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/Button.h"
#include "engine/core/Graphic.h"
#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/data/BaseUIAnimation.h"
#include "game/features/HuaGame.h"
#include "game/features/HuaShop.h"
#include "game/profile/ChinaPay.h"
#include "game/profile/ProfileHooks.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UISound.h"

namespace hexpop {
namespace {

// What one unit of the item gives, in the player's words.
std::pair<const char*, int> Gives(const HuaShopRow& item) {
    // The amount is iNum times a configured unit: iNum 2 with a unit of 10 reads as 20. Other
    // codes show iNum itself.
    switch (item.icode) {
        case ChinaPay::kWater:
            return {"HuaShopGetWater", item.iNum * HuaTables::Config(HuaTables::kWaterUnitRow)};
        case ChinaPay::kFertiliser:
            return {"HuaShopGetFei", item.iNum * HuaTables::Config(HuaTables::kFertiliserUnitRow)};
        case ChinaPay::kDoubleFertiliser:
            return {"HuaShopGetBoost", item.iNum * HuaTables::Config(HuaTables::kBoostHoursRow)};
        default:
            return {"HuaShopGetOther", item.iNum};
    }
}

// A buy button the limit or the balance does not allow takes no taps and is greyed.
void ShowUsable(eng::Node* button, bool usable) {
    if (!button) return;
    if (auto* b = button->GetComponent<eng::Button>()) b->SetInteractable(usable);
    std::vector<eng::Graphic*> graphics;
    // The graphics below the button are tinted as well, so its label greys together with its
    // plate.
    button->GetComponentsInChildren<eng::Graphic>(graphics, true);
    for (eng::Graphic* g : graphics) g->SetTint(usable ? eng::Color::White() : BuyHuaObj::kUnusableTint);
}

}  // namespace

void BuyHuaObj::Init(const HuaShopRow& item) {
    item_ = item;
    const PanelBind b(node(), "BuyHuaObj");
    if (eng::Image* i = b.Image("icon")) i->SetSprite(kIcon + std::to_string(item.img));
    b.Label("name", item.name);
    // A failure here costs only the "gives" label; the row still gets its price and buttons.
    try {
        const auto [key, amount] = Gives(item);
        b.Label("gives", key, std::to_string(amount));
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("BuyHuaObj: ") + e.what());
    }
    if (eng::Image* i = b.Image("price/icon"))
        i->SetSprite(std::string(HuaShop::PaysDiamonds(item) ? kDiamondIcon : kCoinIcon));
    b.Label("btnBuy/Text", "HuaShopBuy");
    b.Button("btnBuy", [this] { ClickBuy(); });
    b.Button("btnMinus", [this] { ChangeQuantity(-1); });
    b.Button("btnPlus", [this] { ChangeQuantity(1); });
    Refresh();
}

void BuyHuaObj::ChangeQuantity(int delta) {
    const int remaining = HuaShop::Remaining(item_);
    // A negative remainder means no limit, so kMaxQuantity is the cap. A remainder of 0 still
    // gives a cap of 1, because std::clamp needs an upper bound that is not below the lower one;
    // Refresh then disables the buy button.
    const int most = remaining < 0 ? kMaxQuantity : std::max(1, remaining);
    quantity_ = std::clamp(quantity_ + delta, 1, most);
    UISound::Play("ButtonClick");
    Refresh();
}

void BuyHuaObj::Refresh() {
    const PanelBind b(node(), "BuyHuaObj");
    const int remaining = HuaShop::Remaining(item_);
    // The remainder can shrink after a purchase, so the quantity is pulled back: 5 chosen with 2
    // left becomes 2.
    if (remaining >= 0) quantity_ = std::clamp(quantity_, 1, std::max(1, remaining));
    if (eng::Text* t = b.Text("qty")) t->SetText(std::to_string(quantity_));
    // The price shown is for the whole quantity: 3 units at 20 show 60.
    if (eng::Text* t = b.Text("price/Text")) t->SetText(std::to_string(quantity_ * item_.money));
    if (eng::Node* n = b.Node("limit")) n->SetActive(item_.ilimited > 0);
    if (item_.ilimited > 0)
        b.Label("limit", "HuaShopLimit",
                std::to_string(HuaShop::Bought(item_)) + "/" + std::to_string(item_.ilimited));
    // Testing for != 0 lets unlimited items through, whose remainder is negative.
    ShowUsable(b.Node("btnBuy"), remaining != 0 && HuaShop::CanAfford(item_, quantity_));
    if (eng::Node* n = b.Node("soldOut")) n->SetActive(remaining == 0);
}

void BuyHuaObj::ClickBuy() {
    RewardList credited;
    HuaShop::Result r = HuaShop::Result::NotEnough;
    try {
        r = HuaShop::Buy(item_.row, quantity_, &credited);
    } catch (const std::exception& e) {
        eng::Log::Error("flower shop: " + item_.row + " was not bought: " + e.what());
        return;
    }
    // A closed shop sends the player to the map and leaves the row as it is. Other refusals change
    // nothing, so the chosen quantity stays.
    if (r == HuaShop::Result::Closed) {
        HuaGame::LeaveToMap();
        return;
    }
    if (r != HuaShop::Result::Bought) return;
    BaseUIAnimation::ShowProp(credited);
    // The hook may be unset, so the row also refreshes itself below, after the quantity has gone
    // back to 1.
    if (auto& refresh = ProfileHooks::Get().RefreshFlowerShop) refresh();
    quantity_ = 1;
    Refresh();
}

}  // namespace hexpop
