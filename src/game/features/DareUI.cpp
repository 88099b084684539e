/*
 * Runs the challenge's start window: it lays out the booster tiles, shows the starts left and
 * turns a press into a chain, the shop or the lives panel. ClickStart goes through StartFrom to
 * StartChain, which calls DareChain::Begin and enters the level it selected. leaving_ links this
 * to closing: while it is set, further presses are ignored and OnRelease doesn't send the player
 * home. The static helpers work without a DareUI object, so another window can use them.
 */
#include "game/features/DareUI.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/features/DareChain.h"
#include "game/play/GameUI.h"
#include "game/play/HudAnimation.h"
#include "game/play/LevelEntry.h"
#include "game/play/PlayPanel.h"
#include "game/play/PlaySkillSelect.h"
#include "game/profile/TestScript.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UIManager.h"

namespace hexpop {

namespace {

constexpr float kPressScale = 0.9f;

eng::Task GoHome() {
    co_await eng::NextFrame();
    LevelEntry::Home();
}

}  // namespace

void DareUI::OnStart() {
    action = this;
    const PanelBind b(node(), "DareUI");
    b.Label("Panel/tiaozhan1", "tiaozhan1");
    b.Label("Panel/tiaozhan5", "tiaozhan5");
    b.Label("Panel/tiaozhan3", "tiaozhan3");
    b.Label("Panel/EnterBtn/Login_Play", "Login_Play");
    if (eng::Text* t = b.Text("Panel/LevelRemarkText")) t->SetText(DareChain::PlaysLeftText());
    LoadSelectSkill();
    b.Button("Panel/EnterBtn", [this] { ClickStart(); });
    b.Button("Panel/CloseBtn", [this] { _CloseDareUI(); });
    if (eng::Node* enter = b.Node("Panel/EnterBtn")) HudAnimation::CreateButton(enter);
    // With no price to pay, the price node is hidden and the label moves to the button's origin.
    if (DareChain::StartIsFree()) {
        if (eng::Node* price = b.Node("Panel/EnterBtn/FreeObj")) price->SetActive(false);
        if (eng::Node* label = b.Node("Panel/EnterBtn/Login_Play")) label->SetLocalPosition({0, 0, 0});
    }
}

void DareUI::OnRelease() {
    BaseUI::OnRelease();
    // Reopened in the game scene after the won window's shop, closing it leaves the board.
    if (!leaving_ && GameUI::instance) HomeLater();
}

void DareUI::OnDestroy() {
    if (action == this) action = nullptr;
}

void DareUI::LoadSelectSkill() {
    eng::Node* father = PanelBind(node(), "DareUI").Node("Panel/SelectSkillFather");
    if (!father) return;
    DataManager& dm = DataManager::Instance();
    // Tiles 1 to 3 have their middle at 2, which places them at x -140, 0 and 140.
    const float mid = (kFirstTile + kLastTile) / 2.0f;
    for (int k = kFirstTile; k <= kLastTile; ++k) {
        eng::Node* n = eng::Instantiate(PlayPanel::kTileTemplate, father);
        if (!n) continue;
        n->SetName("SelectSkillObj" + std::to_string(k));
        n->SetLocalPosition({(k - mid) * kTilePitch, 0, 0});
        PlaySkillSelect* tile = n->GetComponent<PlaySkillSelect>();
        if (!tile) continue;
        tile->SetType(k);
        if (dm.GetUserDataI("DB_Skill_Select_" + std::to_string(k)) == 1) tile->LoadSelect();
        // Indexed by tile type, so slot 0 stays empty and the array needs kLastTile + 1 entries.
        tiles_[k] = tile;
    }
}

const PlaySkillSelect* DareUI::Tile(int type) const {
    return type >= kFirstTile && type <= kLastTile ? tiles_[type].get() : nullptr;
}

void DareUI::ClickStart() {
    if (leaving_) return;
    // Set first, because StartFrom may close this window and OnRelease must then find it true. The
    // result turns it back to false when neither a chain nor the shop took over, so the player can
    // press again.
    leaving_ = true;
    leaving_ = StartFrom(*this, "DareUI");
}

bool DareUI::StartFrom(BaseUI& window, const char* owner) {
    switch (StartChain()) {
        case DareChain::Outcome::Started:
            return true;
        case DareChain::Outcome::NoDiamonds:
            OpenShopThenStart();
            window.CloseUI();
            return true;
        case DareChain::Outcome::NoLives:
            LevelEntry::OpenLivesPanel();
            break;
        case DareChain::Outcome::DayUsed:
        case DareChain::Outcome::Unavailable:
            eng::Log::Debug(std::string(owner) + ": no chain can start now");
            break;
    }
    return false;
}

void DareUI::_CloseDareUI() {
    if (!BaseUIAnimation::bClickButton || leaving_) return;
    StartCoroutine(CloseAfterPress());
}

eng::Task DareUI::CloseAfterPress() {
    Press(PanelBind(node(), "DareUI").Node("Panel/CloseBtn"));
    // This wait equals the two halves of the Press animation, so the window closes once the button
    // is back at full size.
    co_await eng::Wait(BaseUIAnimation::btnAnimationTime);
    CloseUI(false, false, false);
}

void DareUI::Press(eng::Node* button) {
    if (!button) return;
    // The press is relative to the button's own scale: from 1 it goes to 0.9 and back to 1, half
    // the time each way.
    const eng::Vec3 s = button->localScale();
    const float half = BaseUIAnimation::btnAnimationTime / 2;
    eng::NewSequence()
        ->Append(eng::DOScale(button, s * kPressScale, half))
        ->Append(eng::DOScale(button, s, half))
        ->SetTarget(button);
}

void DareUI::OpenShopThenStart() {
    UIManager::Instance().OpenUI(std::vector<EnumUIType>{EnumUIType::BuyGoldUI, EnumUIType::DareUI});
}

DareChain::Outcome DareUI::StartChain() {
    const DareChain::Outcome outcome = DareChain::Begin();
    // Begin selects a level only for a started chain; on any other outcome iNowSelectLevelIndex
    // still holds an earlier choice and must not be entered.
    if (outcome == DareChain::Outcome::Started)
        LevelEntry::Start(LevelManager::Instance().iNowSelectLevelIndex);
    return outcome;
}

void DareUI::HomeLater() {
    // Runs on the world's tasks instead of the window's StartCoroutine, since OnRelease calls it
    // while the window is going away.
    eng::World::Current().tasks().Start(GoHome(), nullptr);
}

}  // namespace hexpop
