/*
 * Offers more shots for diamonds or for a video and settles what closing the offer means. A
 * purchase gives the shots at once; a video only starts in VideoClick, and its shots arrive later
 * through the host hook that Awake installs and AdReward serves. Both ways go through GiveShots,
 * whose isBuy flag blocks a second gift and tells OnExit that the closing is not a refusal. InitUI
 * clears that flag for each new offer.
 */
#include "game/play/NowBuyBubbleUIPanel.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Button.h"
#include "engine/core/Graphic.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/platform/Host.h"
#include "game/platform/HostReceivers.h"
#include "game/play/GameUI.h"
#include "game/play/ResultScreens.h"
#include "game/profile/PayManager.h"
#include "game/profile/ProfileHooks.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {

namespace {

// The video button's tint, on its face, icon and word: offered, or greyed as the map greys what
// it cannot open (a darker face alone read as a pressed button).
constexpr eng::Color kOffered{1, 1, 1, 1};
constexpr eng::Color kNotOffered{0.55f, 0.55f, 0.55f, 0.6f};

}  // namespace

void NowBuyBubbleUIPanel::Awake() {
    panel = this;
    eng::Ref<NowBuyBubbleUIPanel> self(this);
    // The hook can outlive the panel, so it holds a Ref and checks it before paying out.
    HostReceivers::Get().NowBuyBubbleUIPanelAdReward = [self] {
        if (NowBuyBubbleUIPanel* p = self.get()) p->AdReward();
    };
}

void NowBuyBubbleUIPanel::OnDestroy() {
    // Only the registered panel clears the shared state; an older one destroyed late must not
    // remove the hook of its successor.
    if (panel != this) return;
    panel = nullptr;
    HostReceivers::Get().NowBuyBubbleUIPanelAdReward = nullptr;
}

bool NowBuyBubbleUIPanel::VideoOffered() const {
    const GameUI* hud = GameUI::instance;
    return hud && hud->adbuy && Host::Current();
}

void NowBuyBubbleUIPanel::InitUI() {
    isBuy = false;
    const PanelBind b(node(), "NowBuyBubbleUIPanel");
    b.Label("bg/title", "NowBuyBubbleUITitle");
    b.Label("bg/remark", "NowBuyBubbleUIRemark");
    b.Label("bg/btnBuy/Text", "NowBuyBubbleUIBuy");
    b.Label("bg/btnVideo/Text", "NowBuyBubbleUIVideo");
    b.Label("bg/btnGiveUp/Text", "NowBuyBubbleUIGiveUp");
    if (eng::Text* t = detail.price.get()) t->SetText(std::to_string(iBubblePrice));
    // One video continue per attempt, and only where a host shows videos; otherwise the button
    // is greyed and takes no taps.
    if (eng::Button* v = detail.video.get()) {
        const bool offered = VideoOffered();
        v->SetInteractable(offered);
        std::vector<eng::Graphic*> graphics;
        v->node()->GetComponentsInChildren<eng::Graphic>(graphics, true);
        for (eng::Graphic* g : graphics) g->SetTint(offered ? kOffered : kNotOffered);
    }
}

void NowBuyBubbleUIPanel::GiveShots() {
    // Set before the panel closes, because OnExit reads it to tell a served player from one who
    // declined.
    isBuy = true;
    if (auto& add = ProfileHooks::Get().AddShots)
        add(kShots);
    else
        eng::Log::Error("NowBuyBubbleUIPanel: no running level for the shots");
}

void NowBuyBubbleUIPanel::CloseSelf() {
    UI& ui = UI::Instance();
    // ClosePanel takes no panel argument, so the check makes sure that this offer is the one on
    // top and not, say, the shop opened over it.
    if (!exiting() && ui.GetTopPanelType() == UIPanelType::NowBuyBubbleUI) ui.ClosePanel();
}

void NowBuyBubbleUIPanel::PayBubbleClick() {
    if (exiting() || isBuy) return;
    DataManager& dm = DataManager::Instance();
    // With a price of 30, a player holding 29 diamonds is sent to the shop and one holding exactly
    // 30 can buy. The offer is not closed on the way to the shop.
    if (dm.GetUserDataI("DB_GOLD") < iBubblePrice) {
        dm.ChinaShopOpenZuanshi = true;
        dm.ChinaShopOpendaoju = false;
        UI::Instance().OpenPanel(UIPanelType::ChinaShop);
        return;
    }
    // Payment comes before the shots: if BuyBubble throws, the method returns with isBuy still
    // false, no shots given and the offer open for another try.
    try {
        PayManager::BuyBubble(iBubblePrice, kShots);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("NowBuyBubbleUIPanel: the shots were not bought: ") + e.what());
        return;
    }
    GiveShots();
    if (GameUI* hud = GameUI::instance) ++hud->buyBuShuCount;
    CloseSelf();
}

void NowBuyBubbleUIPanel::VideoClick() {
    if (exiting() || isBuy || !VideoOffered()) return;
    Host::Current()->ShowRewardedVideo(VideoPlacement::OutOfShots);
}

void NowBuyBubbleUIPanel::AdReward() {
    // A repeated report from the host, or one that comes after a purchase, gives nothing more.
    if (isBuy) {
        eng::Log::Error("NowBuyBubbleUIPanel.AdReward: this offer has given its shots already");
        return;
    }
    GiveShots();
    // Makes VideoOffered false from here on, so a later offer shows its video button greyed.
    if (GameUI* hud = GameUI::instance) hud->adbuy = false;
    CloseSelf();
}

void NowBuyBubbleUIPanel::OnCloseButton() {
    CloseSelf();
}

void NowBuyBubbleUIPanel::OnExit() {
    // With shots left, as when the offer was opened from the HUD, closing just returns to play;
    // only an empty launcher without a gift counts as declined.
    if (isBuy || LevelManager::Instance().iBubbleCount > 0) return;
    if (ResultScreens* screens = ResultScreens::Current()) screens->Declined();
}

}  // namespace hexpop
