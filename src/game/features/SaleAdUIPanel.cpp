/*
 * Runs an offer panel whose buy button does one of three things, chosen by the key copied from
 * sale_adKey in Start. SaleAdPage draws the page first, then Start replaces the button label for
 * the free pack and the shop key. OnBuyBtn branches on the same key, and OnExit hands over to
 * SaleAdPage::AfterClose.
 */
#include "game/features/SaleAdUIPanel.h"

#include "engine/core/Node.h"
#include "game/data/DataManager.h"
#include "game/features/SaleAdPage.h"
#include "game/profile/ChinaPay.h"
#include "game/profile/TestScript.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {
namespace {
constexpr const char* kOwner = "SaleAdUIPanel";
}

RewardList SaleAdUIPanel::LoginReward() {
    return {{ChinaPay::kBooster1 + 3, 1}, {ChinaPay::kDiamonds, 18}, {ChinaPay::kBooster1 + 4, 1}};
}

bool SaleAdUIPanel::TakeLoginReward() {
    DataManager& dm = DataManager::Instance();
    if (dm.GetUserDataI(kLoginRewardKey) == 1) return false;
    // The credits and the taken mark belong to the same operation, so the pack and its mark are
    // stored together.
    TestScript::Operation([&] {
        for (const auto& [code, amount] : LoginReward()) ChinaPay::addRewardAll(code, amount, false);
        dm.SaveUserDate(kLoginRewardKey, 1);
    });
    ProfileHooks& hooks = ProfileHooks::Get();
    // The hook may be unset; the pack is credited by then and just not displayed.
    if (hooks.ShowProp) hooks.ShowProp(LoginReward());
    return true;
}

void SaleAdUIPanel::Awake() {
    panel = this;
}

void SaleAdUIPanel::OnDestroy() {
    if (panel == this) panel = nullptr;
}

void SaleAdUIPanel::Start() {
    key = DataManager::Instance().sale_adKey;
    const PanelBind b(node(), kOwner);
    b.Button("bg/btnClose", [this] { OnCloseButton(); });
    b.Button("bg/btnBuy", [this] { OnBuyBtn(); });
    if (!SaleAdPage::Show(node(), key, kOwner)) {
        if (eng::Node* n = b.Node("bg/btnBuy")) n->SetActive(false);
        return;
    }
    if (key == kLoginRewardKey) {
        b.Label("bg/btnBuy/Text", "SaleAdUIFree");
        // Once the pack is taken the button is hidden, though the poster still shows.
        if (eng::Node* n = b.Node("bg/btnBuy"))
            n->SetActive(DataManager::Instance().GetUserDataI(kLoginRewardKey) != 1);
    } else if (key == kShopKey) {
        b.Label("bg/btnBuy/Text", "ChinaShopUITitle1");
    }
}

void SaleAdUIPanel::OnBuyBtn() {
    if (exiting()) return;
    if (key == kLoginRewardKey) {
        // The result is not needed: the panel closes whether the pack was given now or taken
        // before.
        TakeLoginReward();
        OnCloseButton();
    } else if (key == kShopKey) {
        UI::Instance().OpenPanel(UIPanelType::ChinaShop);
    } else {
        // Set for store products alone; the free pack and the shop key leave it as it was.
        isClickPayBtn = true;
        SaleAdPage::Buy(key);
    }
}

void SaleAdUIPanel::OnCloseButton() {
    // With another panel on top, such as the shop opened by OnBuyBtn, a close tap does nothing.
    if (!exiting() && UI::Instance().GetTopPanelType() == UIPanelType::SaleAdUI)
        UI::Instance().ClosePanel(true, false);
}

void SaleAdUIPanel::OnExit() {
    SaleAdPage::AfterClose();
}

}  // namespace hexpop
