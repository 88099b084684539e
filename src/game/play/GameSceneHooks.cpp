// What the board asks of the level flow, installed by the game scene when it is built.
#include "game/board/BoardHooks.h"
#include "game/features/GameGuide.h"
#include "game/play/GameScene.h"
#include "game/play/GameUI.h"
#include "game/play/KeyboardAim.h"
#include "game/play/PassLevel.h"
#include "game/ui/UI.h"

namespace hexpop {

namespace {

// Runs `act` on the HUD, the level flow or the tutorial guide while it exists.
template <class F>
void OnHud(F act) {
    // The pointer is read on each call, not captured when the hook is installed, so a hook set
    // before the HUD wakes works once it is there, and one called after the HUD has cleared its
    // instance does nothing.
    if (GameUI* ui = GameUI::instance) act(*ui);
}
template <class F>
void OnFlow(F act) {
    if (PassLevel* flow = PassLevel::action) act(*flow);
}
template <class F>
void OnGuide(F act) {
    if (GameGuide* guide = GameGuide::Instance) act(*guide);
}

}  // namespace

// Fills the BoardHooks object that Get() hands out. The hooks capture nothing: each looks up its
// target when it is called, so no hook holds a pointer into a scene, and installing again merely
// replaces each entry with an equal one. An entry that has to return a value must also pick the
// answer for an absent target.
void GameScene::InstallBoardHooks() {
    BoardHooks& h = BoardHooks::Get();
    h.ShowBubbleCountText = [] { OnHud([](GameUI& ui) { ui.ShowBubbleCountText(); }); };
    h.showWindow = [](const std::string& wd) { OnHud([&](GameUI& ui) { ui.showWindow(wd); }); };
    h.ShowGameText = [](int type, float x, float y, float z, int score) {
        // The inner lambda may capture the parameters by reference because OnHud runs it before
        // returning; passing it to anything that defers the call would leave dangling references.
        OnHud([&](GameUI& ui) { ui.ShowGameText(type, x, y, z, score); });
    };
    h.BubbleCombo = [](int combo) { OnHud([&](GameUI& ui) { ui.BubbleCombo(combo); }); };
    h.ShowScore = [](int score, eng::Node* obj, bool isMuTong, bool bShow, float dtime, bool bPos) {
        OnHud([&](GameUI& ui) { ui.ShowScore(score, obj, isMuTong, bShow, dtime, bPos); });
    };
    h.ShowBoardBonus = [](int score, eng::Node* obj) {
        OnHud([&](GameUI& ui) { ui.ShowBoardBonus(score, obj); });
    };
    h.ShowFlyBg = [](bool show) { OnHud([&](GameUI& ui) { ui.ShowFlyBg(show); }); };
    h.CutHp = [](int hp) { OnHud([&](GameUI& ui) { ui.CutHp(hp); }); };
    h.SetGangType = [](int barrel) { OnHud([&](GameUI& ui) { ui.iGangType = barrel; }); };
    // Without a HUD the answer is false: not won, no window open, no booster presentation running.
    // The board can therefore ask at any time without testing for the HUD itself.
    h.gameIsWin = [] { return GameUI::instance && GameUI::instance->gameIsWin; };
    h.CheckOpenUI = [] { return GameUI::instance && GameUI::instance->CheckOpenUI(); };
    h.bUseSkill = [] { return GameUI::instance && GameUI::instance->bUseSkill; };

    h.HasLevelFlow = [] { return PassLevel::action != nullptr; };
    h.bGameStart = [] { return PassLevel::action && PassLevel::action->bGameStart; };
    // bWin is a static member of PassLevel, so reading and setting it need no live flow object,
    // unlike bGameStart just above.
    h.bWin = [] { return PassLevel::bWin; };
    h.SetWin = [] { PassLevel::bWin = true; };
    h.GoalMet = [] { return PassLevel::action && PassLevel::action->GoalMet(); };
    h.ElvesInFlight = [] { return PassLevel::action ? PassLevel::action->ElvesInFlight() : 0; };
    // True while AddAndCutObj has at least one child. A missing flow or an empty reference both
    // end up as a null node and give false.
    h.ShotChangesShowing = [] {
        eng::Node* a = PassLevel::action ? PassLevel::action->AddAndCutObj.get() : nullptr;
        return a && a->ChildCount() > 0;
    };
    h.GirlAni_lively1 = [](bool b) { OnFlow([&](PassLevel& f) { f.GirlAni_lively1(b); }); };
    h.GirlAni_happy2 = [](bool b) { OnFlow([&](PassLevel& f) { f.GirlAni_happy2(b); }); };
    h.GirlAni_fault = [](bool b) { OnFlow([&](PassLevel& f) { f.GirlAni_fault(b); }); };
    h.ChangeBubble = [] { OnFlow([](PassLevel& f) { f.ChangeBubble(); }); };
    h.playTianChong = [](BubbleObj* obj, int index) {
        OnFlow([&](PassLevel& f) { f.playTianChong(obj, index); });
    };
    h.SaveKillBubble = [] { OnFlow([](PassLevel& f) { f.SaveKillBubble(); }); };
    h.CreateFlyBubbleObj = [](eng::Node* obj, int attributes) {
        OnFlow([&](PassLevel& f) { f.CreateFlyBubbleObj(obj, attributes); });
    };
    h.FlyOver = [] { OnFlow([](PassLevel& f) { f.FlyOver(); }); };
    h.CreateFlyBubbleObj2 = [] { OnFlow([](PassLevel& f) { f.CreateFlyBubbleObj2(); }); };
    h.AddBushu = [](eng::Node* obj) { OnFlow([&](PassLevel& f) { f.AddBushu(obj); }); };
    h.UseBushu = [](eng::Node* obj) { OnFlow([&](PassLevel& f) { f.UseBushu(obj); }); };
    h.BubbleReady = [] { OnFlow([](PassLevel& f) { f.BubbleReady(); }); };
    h.BubbleFire = [] { OnFlow([](PassLevel& f) { f.BubbleFire(); }); };
    h.CancelFireBubble = [] { OnFlow([](PassLevel& f) { f.CancelFireBubble(); }); };

    h.PanelBlocksShooting = [] {
        UI& ui = UI::Instance();
        // With no panel open the count test fails first, so the top panel's type is not asked for.
        // Only the top panel is compared: a GuideMinPanel there lets the shot through, whereas
        // another type blocks it.
        return ui.GetPanelCount() > 0 && ui.GetTopPanelType() != UIPanelType::GuideMinPanel;
    };
    h.OpenBuyGangUI = [] { UI::Instance().OpenPanel(UIPanelType::BuyGangUI); };

    // With no guide present nothing holds the shot; with one, its isCanShoot flag decides,
    // inverted here because the hook asks about holding.
    h.GuideHoldsShot = [] { return GameGuide::Instance && !GameGuide::Instance->isCanShoot; };
    h.GuideChangeBubble = [] { OnGuide([](GameGuide& g) { g.changeBubble(); }); };
    h.GuideOpenSkillUI = [] { OnGuide([](GameGuide& g) { g.OpenSkillUI(); }); };
    h.GuideSkillOk = [] { OnGuide([](GameGuide& g) { g.SkillOk(); }); };
    h.GuideUseSkill = [] { OnGuide([](GameGuide& g) { g.useSkill(); }); };
    h.GuideShootBubble = [] { OnGuide([](GameGuide& g) { g.shootBubble(); }); };

    h.AimPointer = [] { return KeyboardAim::Pointer(); };
    h.AimHeld = [] { return KeyboardAim::Held(); };
    h.AimReleased = [] { return KeyboardAim::Released(); };
}

}  // namespace hexpop
