/*
 * Fills the result window in one pass from OnStart and pays the chain's reward there, so the
 * payment waits for no button. The ways out share leaving_: the start and close buttons set it
 * before they act, and OnRelease sends the player home when it is still false, as when another
 * path closes the window. A second tap during a departure is therefore ignored.
 */
#include "game/features/DareWinUI.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/features/DareChain.h"
#include "game/features/DareUI.h"
#include "game/play/GameUI.h"
#include "game/play/HudAnimation.h"
#include "game/play/LevelEntry.h"
#include "game/profile/UserManager.h"
#include "game/ui/PanelBind.h"

namespace hexpop {

void DareWinUI::OnStart() {
    action = this;
    const PanelBind b(node(), "DareWinUI");
    b.Label("Panel/TipWinUITitle", "TipWinUITitle");
    b.Label("Panel/tiaozhan4", " tiaozhan4");
    b.Label("Panel/tiaozhan3", "tiaozhan3");
    b.Label("Panel/WinUILevelScoreText", "WinUILevelScoreText");
    b.Button("Panel/EnterBtn", [this] { ClickStart(); });
    b.Button("Panel/CloseBtn", [this] { _CloseDareUI(); });
    // This test comes before the payment, so a window opened without a won chain never reaches
    // Reward.
    if (!DareChain::Won()) {
        // Only a drawn chain won to its end has this window.
        eng::Log::Error("DareWinUI: no challenge chain was won; the window closes");
        CloseUI();
        return;
    }
    // With no chain left today the button reads as quit, the price image is hidden and the label
    // keeps the place the template gives it.
    const bool another = !DareChain::DayUsed();
    if (eng::Text* label = b.Label("Panel/EnterBtn/LoseUILevelRestartText",
                                   another ? "LoseUILevelRestartText" : "QuitUIQuitbtn")) {
        if (another) label->node()->SetLocalPosition({kPricedLabelX, kPricedLabelY, 0});
    }
    if (eng::Node* price = b.Node("Panel/EnterBtn/BuyImg")) price->SetActive(another);
    if (eng::Node* enter = b.Node("Panel/EnterBtn")) HudAnimation::CreateButton(enter);
    const DataManager& dm = DataManager::Instance();
    if (eng::Text* t = b.Text("Panel/ScoreText")) t->SetText(std::to_string(dm.iDareScore));
    if (eng::Text* t = b.Text("Panel/CountText")) t->SetText(DareChain::PlaysLeftText());
    if (eng::Text* t = b.Text("Panel/tiaozhan4Count"))
        t->SetText(std::to_string(LevelManager::Instance().dareIndex));
    Reward();
}

void DareWinUI::Reward() {
    // A failed payment is logged and paid_ stays empty; the window remains usable and its buttons
    // still lead on.
    try {
        paid_ = DareChain::PayReward();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("DareWinUI: the chain's reward was not paid: ") + e.what());
        return;
    }
    // An empty list means nothing was credited this time, so no reward display opens.
    if (!paid_.empty()) BaseUIAnimation::ShowProp(paid_);
}

void DareWinUI::OnRelease() {
    BaseUI::OnRelease();
    // However it closes (the back key too), the won board is left for the map.
    if (!leaving_ && GameUI::instance) DareUI::HomeLater();
}

void DareWinUI::OnDestroy() {
    if (action == this) action = nullptr;
}

void DareWinUI::ClickStart() {
    if (leaving_) return;
    leaving_ = true;
    // Asked again at the tap rather than remembered from OnStart, so the choice follows the day's
    // present state.
    if (DareChain::DayUsed()) {
        ToMap();
        return;
    }
    // leaving_ is already true while StartFrom runs, so a release during that call does not also
    // send the player home. A false result makes the buttons work again.
    leaving_ = DareUI::StartFrom(*this, "DareWinUI");
}

void DareWinUI::_CloseDareUI() {
    if (!BaseUIAnimation::bClickButton || leaving_) return;
    leaving_ = true;
    StartCoroutine(CloseAfterPress());
}

eng::Task DareWinUI::CloseAfterPress() {
    DareUI::Press(PanelBind(node(), "DareWinUI").Node("Panel/CloseBtn"));
    // The press animation gets its time before the map takes over.
    co_await eng::Wait(BaseUIAnimation::btnAnimationTime);
    ToMap();
}

void DareWinUI::ToMap() {
    // The selection goes back to the profile's iNowPassLevelID before Home runs, so the chain's
    // last level is not carried over to the map.
    LevelManager::Instance().iNowSelectLevelIndex = UserManager::Instance().iNowPassLevelID;
    LevelEntry::Home();
}

}  // namespace hexpop
