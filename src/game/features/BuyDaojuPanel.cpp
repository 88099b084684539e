/*
 * Shows one shop item with its price and the player's balance, and buys it on request. InitUI
 * takes the item id from DataManager, which must be set before Start runs, and keeps it in _iType,
 * so the purchase concerns the item shown. OnPayBubble leaves the purchase to ChinaShopList::Buy
 * and only acts on its outcome: it closes the panel, sends the player to the diamonds, or does
 * nothing.
 */
#include "game/features/BuyDaojuPanel.h"

#include <exception>

#include "engine/core/Button.h"
#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/data/DataManager.h"
#include "game/features/BuyDaojuItem.h"
#include "game/features/ChinaShopList.h"
#include "game/features/ChinaShopView.h"
#include "game/features/ShopDaoju.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {
namespace {
constexpr const char* kOwner = "BuyDaojuPanel";
constexpr eng::Color kOn{1, 1, 1, 1}, kOff{0.62f, 0.62f, 0.66f, 1};
}  // namespace

void BuyDaojuPanel::Awake() {
    panel = this;
}

void BuyDaojuPanel::OnDestroy() {
    // Another instance may have put itself in panel since, so the pointer is cleared only if it
    // still refers to this one.
    if (panel == this) panel = nullptr;
}

void BuyDaojuPanel::Start() {
    const PanelBind b(node(), kOwner);
    b.Button("bg/btnClose", [this] { OnCloseButton(); });
    b.Button("bg/btnBuy", [this] { OnPayBubble(); });
    InitUI();
}

void BuyDaojuPanel::InitUI() {
    const PanelBind b(node(), kOwner);
    DataManager& dm = DataManager::Instance();
    _iType = dm.BuyDaojuID;
    b.Label("bg/title", "BuyDaojuTitle");
    BuyDaojuItem item;
    try {
        item = BuyDaojuItem::Read(_iType);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("BuyDaojuPanel: ") + e.what());
        // Without a readable row there is nothing to sell, so the buy button is hidden. The close
        // button was bound before InitUI and still works.
        if (eng::Node* n = b.Node("bg/btnBuy")) n->SetActive(false);
        return;
    }
    iconID = item.iconID;
    number = item.number;
    umeng = item.umeng;
    // The list's rule decides the currency; the opener's flag says the same for a shown item.
    ChinaShopbGBBuy = item.SoldForGold(ChinaShopList::GoldId());
    // Price and balance both follow ChinaShopbGBBuy, so it must be set first or they could be in
    // different currencies.
    money = item.Price(ChinaShopbGBBuy);
    BuyMoney = money;
    iMyGold = dm.GetUserDataI(ChinaShopbGBBuy ? "DB_GB" : "DB_GOLD");
    if (eng::Image* i = b.Image("bg/Icon")) i->SetSprite(kIconBase + std::to_string(iconID));
    if (item.IsDayBooster())
        b.Label("bg/Count", "ChinaShopUI10");
    else if (eng::Text* t = b.Text("bg/Count"))
        t->SetText("x" + std::to_string(number));
    b.Label("bg/Name", "ShopDaojuInfo" + std::to_string(item.itype));
    b.Label("bg/Remark",
            item.IsDayBooster() ? "ShopDaojuDay" : "ShopDaojuInfo" + std::to_string(item.itype) + "_1");
    const char* currency = ChinaShopbGBBuy ? ShopDaoju::kGoldIcon : ShopDaoju::kDiamondIcon;
    if (eng::Image* i = b.Image("bg/btnBuy/Currency")) i->SetSprite(currency);
    if (eng::Image* i = b.Image("bg/balance/Icon")) i->SetSprite(currency);
    if (eng::Text* t = b.Text("bg/btnBuy/Price")) t->SetText(std::to_string(BuyMoney));
    if (eng::Text* t = b.Text("bg/balance/Text")) t->SetText(std::to_string(iMyGold));
    // Too few gold coins: the button does nothing, and says so by its grey.
    const bool canPress = !ChinaShopbGBBuy || BuyMoney <= iMyGold;
    // A diamond item stays pressable with too low a balance, because the press then leads to the
    // diamonds through TooFewDiamonds.
    if (eng::Node* n = b.Node("bg/btnBuy")) {
        if (auto* image = n->GetComponent<eng::Image>()) image->SetColor(canPress ? kOn : kOff);
        if (auto* button = n->GetComponent<eng::Button>()) button->SetInteractable(canPress);
    }
}

void BuyDaojuPanel::OnPayBubble() {
    // Stops a second purchase after success, while the panel is leaving, or when the item is
    // already bought.
    if (bPay || exiting() || ChinaShopList::IsBought(_iType)) return;
    ChinaShopList::Outcome outcome;
    try {
        outcome = ChinaShopList::Buy(_iType);
    } catch (const std::exception& e) {
        // bPay stays false and the panel stays open, so the player can press again.
        eng::Log::Error(std::string("BuyDaojuPanel: item ") + std::to_string(_iType) +
                        " not bought: " + e.what());
        return;
    }
    switch (outcome) {
        case ChinaShopList::Outcome::Done:
            bPay = true;
            ChinaShopView::ShowItemsAll();
            OnCloseButton();
            break;
        case ChinaShopList::Outcome::TooFewDiamonds:
            // Closed first, while this panel is still on top; OnCloseButton does nothing once
            // another panel covers it.
            OnCloseButton();
            ChinaShopView::ToDiamondsAll();
            break;
        case ChinaShopList::Outcome::TooFewGold:
        case ChinaShopList::Outcome::AlreadyBought:
        case ChinaShopList::Outcome::NotInList:
            break;
    }
}

void BuyDaojuPanel::OnCloseButton() {
    // ClosePanel is not told which panel to close, so the type on top is checked first to avoid
    // closing a different one.
    if (!exiting() && UI::Instance().GetTopPanelType() == UIPanelType::BuyDaoju)
        UI::Instance().ClosePanel(true, false);
}

}  // namespace hexpop
