/*
 * Sells packs of one booster type. Start settles the type, then the prices and the means of
 * payment, and only then fills the offer buttons from them. A press goes to Buy, which checks the
 * balance, leaves the exchange to PayManager and fades the panel out. A price of -1 marks an offer
 * that cannot be bought, and closing_ blocks the buttons once a purchase is made.
 */
#include "game/play/BuySkillUIPanel.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/core/InitGame.h"
#include "game/data/DataManager.h"
#include "game/play/Booster.h"
#include "game/play/BoosterBuyPanelBase.h"
#include "game/play/GameUI.h"
#include "game/profile/PayManager.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {

// During a level the value 2 means button 2 and gives stock type 5; elsewhere 2 is already the
// stock type. Values outside the range are clamped, outside a level to 0..6, which matches the
// seven entries of kIcon.
int BuySkillUIPanel::OpenType() {
    const int t = DataManager::iSkillOpenType;
    if (GameUI::instance) return Booster::ButtonType(std::clamp(t, 1, Booster::kButtons));
    return std::clamp(t, 0, Booster::kTypes - 1);
}

void BuySkillUIPanel::Awake() {
    panel = this;
}

void BuySkillUIPanel::OnDestroy() {
    if (panel == this) panel = nullptr;
}

void BuySkillUIPanel::Start() {
    iSkillType = OpenType();
    const PanelBind b(node(), UIPanelTypeName(UIPanelType::BuySkillUI));
    const std::string n = std::to_string(iSkillType);
    b.Label("bg/title", "DaojuName" + n);
    b.Label("bg/remark", "DaojuRemark" + n);
    if (eng::Image* icon = b.Image("bg/icon")) icon->SetSprite(std::string(kIcon[iSkillType]));
    b.Button("bg/btnClose", [this] {
        if (!closing_) UI::Instance().ClosePanel(true, false);
    });
    LoadPrices();
    for (size_t i = 0; i < kOffers.size(); ++i) {
        const std::string offer = "bg/offer" + std::to_string(kOffers[i]);
        // The index is captured by value because the loop is long over when the button is pressed.
        b.Button(offer, [this, i] { Buy(static_cast<int>(i)); });
        if (eng::Text* t = b.Text(offer + "/count")) t->SetText("x" + std::to_string(kOffers[i]));
        if (eng::Text* t = b.Text(offer + "/price")) {
            priceTexts[i] = t;
            t->SetText(prices[i] >= 0 ? std::to_string(prices[i]) : std::string("-"));
        }
        if (eng::Image* pay = b.Image(offer + "/pay"))
            pay->SetSprite(std::string(buyType == kPayDiamonds ? kDiamondIcon : kGoldIcon));
    }
}

void BuySkillUIPanel::LoadPrices() {
    const DataManager& dm = DataManager::Instance();
    const ConfigTable& table = InitGame::bChinaVersion ? dm.dDataSkillPriceChina : dm.dDataSkillPrice;
    const std::string row = std::to_string(iSkillType);
    try {
        buyType = table.Int(row, "buyType");
        for (size_t i = 0; i < kOffers.size(); ++i)
            prices[i] = table.Int(row, "numb" + std::to_string(kOffers[i]));
    } catch (const std::exception& e) {
        // One failed read voids all three prices, even those already loaded, so Start shows a dash
        // for each offer and Buy refuses them.
        eng::Log::Error("UI error " + std::string(e.what()));
        prices = {-1, -1, -1};
    }
}

void BuySkillUIPanel::Buy(int i) {
    if (closing_ || i < 0 || i >= static_cast<int>(kOffers.size()) || prices[i] < 0) return;
    DataManager& dm = DataManager::Instance();
    const int price = prices[i];
    if (buyType == kPayDiamonds) {
        // The diamond balance is the one under DB_GOLD; gold coins are under DB_GB.
        if (dm.GetUserDataI("DB_GOLD") < price) {
            // Nothing was bought, so closing_ stays false and the offers can be pressed again
            // after the visit to the shop.
            dm.ChinaShopOpenZuanshi = true;
            dm.ChinaShopOpendaoju = false;
            UI::Instance().OpenPanel(UIPanelType::ChinaShop);
            return;
        }
        PayManager::BuySkill(iSkillType, price, 0, kOffers[i]);
    } else {
        if (dm.GetUserDataI("DB_GB") < price) {
            eng::Log::Debug("insufisent gold");
            return;
        }
        PayManager::BuySkill(iSkillType, 0, price, kOffers[i]);
    }
    // Set before the fade starts, so that a second press during it cannot pay again.
    closing_ = true;
    BoosterBuyPanelBase::FadeOutAndClose(*this);
}

}  // namespace hexpop
