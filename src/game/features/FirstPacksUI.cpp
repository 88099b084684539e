/*
 * Shows the first-purchase gift and lets one button either lead to the shop or claim, depending on
 * the profile. Refresh derives the texts and the button's state from FirstPacks and runs at the
 * start and then about once a second, while lingqu asks FirstPacks again at the tap. The labels
 * therefore never decide what a tap does.
 */
#include "game/features/FirstPacksUI.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/data/DataManager.h"
#include "game/features/FirstPacks.h"
#include "game/features/OfferScreens.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UIManager.h"

namespace hexpop {
namespace {
constexpr const char* kOwner = "FirstPacksUI";
}

void FirstPacksUI::OnAwake() {
    BaseUI::OnAwake();
    instance = this;
}

void FirstPacksUI::OnStart() {
    const PanelBind b(node(), kOwner);
    b.Label("Panel/bg/title", "FirstPacksTitle");
    b.Button("Panel/bg/btnClose", [this] { CloseUI(); });
    b.Button("Panel/bg/btnGet", [this] { lingqu(); });
    // A gift that cannot be shown is logged, and Refresh still sets up the button.
    try {
        OfferScreens::ShowGift(b.Node("Panel/bg/gift"), FirstPacks::Gift(), kOwner);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string(kOwner) + ": " + e.what());
    }
    Refresh();
}

void FirstPacksUI::OnUpdate(float deltaTime) {
    // A purchase may be credited while the window is open.
    sinceTick_ += deltaTime;
    if (sinceTick_ < kTickSeconds) return;
    // Time beyond the tick is dropped, so the ticks are at least kTickSeconds apart.
    sinceTick_ = 0;
    Refresh();
}

void FirstPacksUI::Refresh() {
    const PanelBind b(node(), kOwner);
    const bool paid = FirstPacks::Paid(), taken = FirstPacks::Taken();
    b.Label("Panel/bg/message", paid ? "FirstPacksReady" : "FirstPacksText");
    // Taken is tested before paid, because a taken gift normally has both set and must not read as
    // claimable.
    b.Label("Panel/bg/btnGet/Text", taken ? "FirstPacksTaken" : paid ? "FirstPacksClaim" : "FirstPacksBtn");
    OfferScreens::SetUsable(b.Node("Panel/bg/btnGet"), !taken);
}

void FirstPacksUI::lingqu() {
    // Taps are ignored unless the window is Ready, for example after CloseUI has changed its
    // state.
    if (state() != EnumObjectState::Ready) return;
    if (!FirstPacks::Paid()) {
        // To the diamonds; this window reopens when the shop closes.
        DataManager& dm = DataManager::Instance();
        // Both flags are set before OpenUI, so they hold when the shop window starts.
        dm.ChinaShopOpenZuanshi = true;
        dm.ChinaShopOpendaoju = false;
        CloseUI(true);
        UIManager::Instance().OpenUI(
            std::vector<EnumUIType>{EnumUIType::BuyGoldUI, EnumUIType::FirstPacksUI});
        return;
    }
    try {
        // On a refusal or an error the window stays open; it closes only after a successful claim.
        if (!FirstPacks::Claim()) return;
    } catch (const std::exception& e) {
        eng::Log::Error(std::string(kOwner) + ": the gift was not given: " + e.what());
        return;
    }
    CloseUI();
}

void FirstPacksUI::OnRelease() {
    BaseUI::OnRelease();
    if (instance == this) instance = nullptr;
}

void FirstPacksUI::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace hexpop
