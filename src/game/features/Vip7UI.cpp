/*
 * Runs the VIP offer window. OnStart fills the fixed texts, price and gift once, then Refresh
 * switches between the buy button and the running week's line. OnBuy only starts the payment; the
 * window learns of the result by polling in OnUpdate, about once a second.
 */
#include "game/features/Vip7UI.h"

#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/core/InitGame.h"
#include "game/data/DataManager.h"
#include "game/features/MapOffers.h"
#include "game/features/OfferScreens.h"
#include "game/profile/PayManager.h"
#include "game/rules/ChinaShopPrice.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UISound.h"

namespace hexpop {
namespace {
constexpr const char* kOwner = "Vip7UI";
constexpr size_t kStampLength = 8;
}  // namespace

std::string Vip7UI::ShownDay(const std::string& stamp) {
    // Only the length is checked, which keeps the substr positions in range; the characters may be
    // anything, so "abcdefgh" becomes "abcd-ef-gh".
    if (stamp.size() != kStampLength) return stamp;
    return stamp.substr(0, 4) + "-" + stamp.substr(4, 2) + "-" + stamp.substr(6, 2);
}

void Vip7UI::OnAwake() {
    BaseUI::OnAwake();
    instance = this;
}

void Vip7UI::OnStart() {
    const PanelBind b(node(), kOwner);
    b.Label("Panel/bg/title", "Vip7Title");
    b.Label("Panel/bg/message", "Vip7Text");
    b.Label("Panel/bg/aim", "Vip7Aim");
    b.Button("Panel/bg/btnClose", [this] { CloseUI(); });
    b.Button("Panel/bg/btnBuy", [this] { OnBuy(); });
    if (eng::Text* t = b.Text("Panel/bg/btnBuy/Text")) t->SetText(ChinaShopPrice::Text(kProduct));
    OfferScreens::ShowGift(b.Node("Panel/bg/gift"), DataManager::Vip7Rewards(), kOwner);
    OfferScreens::Pulse(b.Node("Panel/bg/btnBuy"));
    Refresh();
}

void Vip7UI::OnUpdate(float deltaTime) {
    // The purchase is credited while the window is open.
    sinceTick_ += deltaTime;
    if (sinceTick_ < kTickSeconds) return;
    // Reset to 0 and not reduced by one tick, so a long frame leads to a single refresh.
    sinceTick_ = 0;
    Refresh();
}

void Vip7UI::Refresh() {
    const PanelBind b(node(), kOwner);
    // Either sign is enough to count as running. OnBuy uses the same pair, so change both
    // together.
    const bool runs = InitGame::bVip7 || MapOffers::VipWeekRuns();
    if (eng::Node* buy = b.Node("Panel/bg/btnBuy")) buy->SetActive(!runs);
    if (eng::Node* active = b.Node("Panel/bg/active")) active->SetActive(runs);
    if (runs)
        b.Label("Panel/bg/active", "Vip7Active", ShownDay(DataManager::Instance().GetUserDataS("DB_Vip7")));
}

void Vip7UI::OnBuy() {
    // The button can be up to a tick out of date, so the week is checked again before paying, and
    // the window must be Ready.
    if (state() != EnumObjectState::Ready || InitGame::bVip7 || MapOffers::VipWeekRuns()) return;
    UISound::Play("ButtonClick");
    PayManager::Pay(kProduct);
}

void Vip7UI::OnRelease() {
    BaseUI::OnRelease();
    // OnRelease and OnDestroy both clear the pointer, and whichever comes second finds nothing to
    // do. The comparison spares a newer window's pointer.
    if (instance == this) instance = nullptr;
}

void Vip7UI::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace hexpop
