/*
 * Runs a window that refills the lives to five at one fixed diamond price. OnStart binds the
 * controls, and Refresh redraws the lives, the countdown and the usable state of the buy button at
 * start, about once a second and after a purchase. OnBuy applies the refill rule and
 * RefillAddsLives again before spending, so it does not depend on the button having been greyed in
 * time.
 */
#include "game/ui/BuyLivesUI.h"

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/data/DataManager.h"
#include "game/features/OfferScreens.h"
#include "game/profile/Lives.h"
#include "game/profile/PayManager.h"
#include "game/profile/TestScript.h"
#include "game/profile/UserManager.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UIManager.h"
#include "game/ui/UISound.h"

namespace hexpop {
namespace {
constexpr const char* kOwner = "BuyLivesUI";
}

bool BuyLivesUI::RefillAddsLives() {
    return UserManager::Instance().getLoveInfinite() <= 0 &&
           DataManager::Instance().GetUserDataI("DB_LoveCount") < kMaxLives;
}

void BuyLivesUI::OnAwake() {
    BaseUI::OnAwake();
    instance = this;
}

void BuyLivesUI::OnStart() {
    const PanelBind b(node(), kOwner);
    b.Label("Panel/bg/title", "BuyLivesChinaTitle");
    b.Label("Panel/bg/btnBuy/Label", "BuyLivesChinaRefill");
    if (eng::Text* t = b.Text("Panel/bg/btnBuy/Price")) t->SetText(std::to_string(kLivePrice));
    b.Button("Panel/bg/btnClose", [this] { CloseUI(); });
    b.Button("Panel/bg/btnBuy", [this] { OnBuy(); });
    Refresh();
}

void BuyLivesUI::OnUpdate(float deltaTime) {
    sinceTick_ += deltaTime;
    if (sinceTick_ < kTickSeconds) return;
    // The remainder is dropped, so ticks can run slightly late: with frames of 0.4 s the refresh
    // comes after 1.2 s.
    sinceTick_ = 0;
    Refresh();
}

void BuyLivesUI::Refresh() {
    const PanelBind b(node(), kOwner);
    // CalcTime comes before the reads below because it also applies the refill rule. While
    // TestScript is not open it is not called here and the countdown value is 0.
    const int toNext = TestScript::Instance().IsOpen() ? Lives::CalcTime(kMaxLives) : 0;
    const int infinite = UserManager::Instance().getLoveInfinite();
    const int lives = Lives::Available();
    OfferScreens::SetUsable(b.Node("Panel/bg/btnBuy"), RefillAddsLives());
    if (eng::Text* t = b.Text("Panel/bg/lives/Text")) t->SetText(std::to_string(lives));
    if (infinite > 0) {
        b.Label("Panel/bg/next", "BuyLivesChinaInfinite");
        if (eng::Text* t = b.Text("Panel/bg/time")) t->SetText(Lives::FormatInfinite(infinite));
    } else if (lives < kMaxLives) {
        b.Label("Panel/bg/next", "BuyLivesChinaNext");
        if (eng::Text* t = b.Text("Panel/bg/time")) t->SetText(Lives::FormatNextLife(toNext));
    } else {
        b.Label("Panel/bg/next", "BuyLivesChinaFull");
        if (eng::Text* t = b.Text("Panel/bg/time")) t->SetText("");
    }
}

void BuyLivesUI::OnBuy() {
    if (state() != EnumObjectState::Ready) return;
    Lives::CalcTime(kMaxLives);
    if (!RefillAddsLives()) return;
    // 25 diamonds are enough; with 24 nothing is spent and the store opens instead.
    if (DataManager::Instance().GetUserDataI("DB_GOLD") < kLivePrice) {
        // The store first; this window reopens when it closes.
        UIManager::Instance().OpenUI(std::vector<EnumUIType>{EnumUIType::BuyGoldUI, EnumUIType::BuyLivesUI});
        CloseUI(true);
        return;
    }
    UISound::Play("ButtonClick");
    PayManager::BuyLove(kLivePrice, kMaxLives);
    PayManager::LoadGold(false);
    Refresh();
}

void BuyLivesUI::OnRelease() {
    BaseUI::OnRelease();
    if (instance == this) instance = nullptr;
}

void BuyLivesUI::OnDestroy() {
    // Repeated from OnRelease to cover a node destroyed without a release; the comparison leaves a
    // newer window's pointer alone.
    if (instance == this) instance = nullptr;
}

}  // namespace hexpop
