/*
 * Runs a purchase from button to closing, leaving the goods, the price row and the diamond payment
 * to the derived panel. Each payment first checks that the panel is not closing and that delivery
 * is possible, then pays and delivers inside one profile operation. Coins and gems are deducted
 * here, whereas diamonds are deducted by Deliver itself.
 */
#include "game/play/BoosterBuyPanelBase.h"

#include <exception>

#include "engine/core/CanvasGroup.h"
#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "engine/core/Tween.h"
#include "game/data/DataManager.h"
#include "game/profile/TestScript.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {

void BoosterBuyPanelBase::Start() {
    const PanelBind b(node(), UIPanelTypeName(GetUIPanelType()));
    detail.title = b.Text("bg/title");
    detail.remark = b.Text("bg/remark");
    detail.icon = b.Image("bg/icon");
    detail.coins = b.Text("bg/coins/Text");
    detail.gems = b.Text("bg/gems/Text");
    detail.coinsButton = b.Text("bg/btnCoins/Text");
    detail.gemsButton = b.Text("bg/btnGems/Text");
    detail.diamondsButton = b.Text("bg/btnDiamonds/Text");
    b.Button("bg/btnCoins", [this] { OnCoins(); });
    b.Button("bg/btnGems", [this] { OnGems(); });
    b.Button("bg/btnDiamonds", [this] { OnDiamonds(); });
    b.Button("bg/btnClose", [this] { OnCloseButton(); });
    b.Label("bg/btnCoins/Text", "BuyForText", std::to_string(kCoinPrice));
    b.Label("bg/btnGems/Text", "BuyForText", std::to_string(kGemPrice));
    // Must come before the price is read: the derived panels set in InitUI the number that their
    // PriceRow uses.
    InitUI();
    if (eng::Text* t = detail.diamondsButton.get()) {
        const int price = DiamondPrice();
        // A price of 0 is shown as a number; just the failed lookup, -1, becomes a dash.
        t->SetText(price >= 0 ? std::to_string(price) : std::string("-"));
    }
    ShowBalances();
}

int BoosterBuyPanelBase::DiamondPrice() const {
    const std::string row = PriceRow();
    try {
        return DataManager::Instance().dDataSystemConfig.Int(row, "V");
    } catch (const std::exception& e) {
        eng::Log::Error("UI error " + std::string(e.what()));
        return -1;
    }
}

void BoosterBuyPanelBase::ShowBalances() {
    TestScript& prefs = TestScript::Instance();
    // With the profile closed the texts stay as they are.
    if (!prefs.IsOpen()) return;
    if (eng::Text* t = detail.coins.get()) t->SetText(std::to_string(prefs.GetInt(kCoinsKey)));
    if (eng::Text* t = detail.gems.get()) t->SetText(std::to_string(prefs.GetInt(kGemsKey)));
}

void BoosterBuyPanelBase::PayQuick(const char* key, int price, const char* shortMessage) {
    // closing_ blocks a second payment while the panel fades, and CanDeliver comes before any
    // money moves.
    if (closing_ || !CanDeliver()) return;
    TestScript& prefs = TestScript::Instance();
    const int have = prefs.GetInt(key);
    // An exact balance is enough: 20 coins at a price of 20 leave 0.
    if (have < price) {
        eng::Log::Debug(shortMessage);
        return;
    }
    TestScript::Operation([&] {
        prefs.SetInt(key, have - price);
        // False tells Deliver that the payment is already taken, so it must not charge diamonds as
        // well.
        Deliver(false);
    });
    ShowBalances();
    FadeClose();
}

void BoosterBuyPanelBase::OnCoins() {
    PayQuick(kCoinsKey, kCoinPrice, "insufisent coins");
}

void BoosterBuyPanelBase::OnGems() {
    PayQuick(kGemsKey, kGemPrice, "insufisent Gems");
}

void BoosterBuyPanelBase::OnDiamonds() {
    if (closing_ || !CanDeliver()) return;
    const int price = DiamondPrice();
    // Without a usable price row nothing is sold, since -1 would pass the balance test below.
    if (price < 0) return;
    DataManager& dm = DataManager::Instance();
    if (dm.GetUserDataI("DB_GOLD") < price) {
        // The panel is not closed here, so it stays open when the shop is requested.
        dm.ChinaShopOpenZuanshi = true;
        dm.ChinaShopOpendaoju = false;
        UI::Instance().OpenPanel(UIPanelType::ChinaShop);
        return;
    }
    TestScript::Operation([&] { Deliver(true); });
    if (CloseAfterDiamonds()) FadeClose();
}

void BoosterBuyPanelBase::OnCloseButton() {
    if (closing_) return;
    UI::Instance().ClosePanel(true, false);
}

void BoosterBuyPanelBase::FadeClose() {
    // Nothing here sets the flag back, so a panel that has begun to close sells nothing more.
    closing_ = true;
    FadeOutAndClose(*this);
}

void BoosterBuyPanelBase::FadeOutAndClose(BasePanel& panel) {
    eng::CanvasGroup* group = panel.node()->GetComponent<eng::CanvasGroup>();
    // With no CanvasGroup there is nothing to fade, so the panel leaves the stack at once.
    if (!group) {
        UI::Instance().ClosePanel(false, false);
        return;
    }
    group->SetBlocksRaycasts(false);
    // ClosePanel is not told which panel to close, so the weak reference is tested first: if this
    // panel is gone before the fade ends, another one could be closed in its place.
    eng::Ref<BasePanel> self(&panel);
    eng::DOFade(group, 0, kFadeSeconds)->SetTarget(panel.node())->OnComplete([self] {
        if (self) UI::Instance().ClosePanel(false, false);
    });
}

}  // namespace hexpop
