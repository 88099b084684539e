/*
 * Builds the seven sign-in tiles and runs a single claim through to the panel's own closing.
 * InitUI remembers the tile of the day Qiandao7::Count names, and OnBtn1 marks that tile once
 * Claim has paid. OnExit runs whichever way the panel closes and may send the player on to the
 * next level's window.
 */
#include "game/features/Qiandao7Panel.h"

#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/Tween.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/features/SignInMap.h"
#include "game/features/qiandaobj.h"
#include "game/rules/Qiandao7.h"
#include "game/rules/SignDay.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"
#include "game/ui/WindowFollowUps.h"

namespace hexpop {
namespace {
constexpr const char* kOwner = "Qiandao7Panel";
}

void Qiandao7Panel::Awake() {
    panel = this;
}

void Qiandao7Panel::OnDestroy() {
    if (panel == this) panel = nullptr;
}

void Qiandao7Panel::Start() {
    const PanelBind b(node(), kOwner);
    b.Button("bg/btnClose", [this] { OnCloseButton(); });
    if (eng::Button* claim = b.Button("bg/btnClaim", [this] { OnBtn1(); })) {
        (void)claim;
        // Kept so that ShowSpent can swap the picture later; it stays empty when the button was
        // not found.
        btnImage_ = b.Image("bg/btnClaim");
    }
    InitUI();
}

void Qiandao7Panel::InitUI() {
    const PanelBind b(node(), kOwner);
    b.Label("bg/title", "qiandaoText1");
    b.Label("bg/title2", "qiandaoText2");
    b.Label("bg/btnClaim/Text", "Qiandao7Btn");
    const int c = Qiandao7::Count();
    eng::Node* items = b.Node("bg/items");
    if (!items) return;
    for (int i = 1; i <= Qiandao7::kDays; ++i) {
        const int d = Qiandao7::kDays + 1 - i;  // day 7 first, day 1 last
        const char* path = d == Qiandao7::kDays ? kWideItemTemplate : kItemTemplate;
        eng::Node* n = eng::Instantiate(path, items);
        if (!n) {
            eng::Log::Error(std::string("Qiandao7Panel: ") + path + " could not be built");
            continue;
        }
        // Counts from zero to give column and row: day 5 is slot 4, column 1 and row 1, so x is 0
        // and y is 262 - 272 = -10. Day 1 lands at -216, 262.
        const int slot = d - 1;
        n->SetLocalPosition(d == Qiandao7::kDays ? eng::Vec3{0, kWideY, 0}
                                                 : eng::Vec3{(slot % kPerRow - 1) * kPitchX,
                                                             kFirstRowY - (slot / kPerRow) * kPitchY, 0});
        auto* item = n->GetComponent<qiandaobj>();
        if (!item) continue;
        item->Init(d);
        // Once the count is past the last day no tile matches, and the reference stays empty.
        if (d == c) qiandaobjScriptTemp = item;
    }
    if (c > Qiandao7::kDays || SignDay::Sign7ClaimedToday()) {
        ShowSpent();
    } else if (qiandaobjScriptTemp) {
        qiandaobjScriptTemp->ShowNext(true);
    }
}

void Qiandao7Panel::ShowSpent() {
    if (btnImage_) btnImage_->SetSprite(btnnull);
    const PanelBind b(node(), kOwner);
    // Reads the count again instead of taking it from InitUI, because a claim may have come in
    // between.
    b.Label("bg/btnClaim/Text", Qiandao7::Count() > Qiandao7::kDays ? "Qiandao7BtnOver" : "Qiandao7BtnDone");
}

void Qiandao7Panel::OnBtn1() {
    if (bclick) return;
    bclick = true;
    const RewardList credited = Qiandao7::Claim();
    // An empty list means that nothing was credited: no tile is marked, and the panel stays open
    // until the player closes it.
    if (credited.empty()) return;
    BaseUIAnimation::ShowProp(credited);
    if (qiandaobjScriptTemp) qiandaobjScriptTemp->ShowClaimed();
    ShowSpent();
    SignInMap::Changed();
    StartCoroutine(CloseLater());
}

// Ends in OnCloseButton, so the delayed close does nothing if the panel is already leaving or
// another one covers it.
eng::Task Qiandao7Panel::CloseLater() {
    co_await eng::Wait(kCloseSeconds);
    OnCloseButton();
}

void Qiandao7Panel::OnCloseButton() {
    if (!exiting() && UI::Instance().GetTopPanelType() == UIPanelType::Qiandao7Panel)
        UI::Instance().ClosePanel(true, false);
}

void Qiandao7Panel::OnExit() {
    DataManager& dm = DataManager::Instance();
    // The lead-on needs both the unset flag and level 11 as the passed level; closing at another
    // level leaves the flag unset.
    if (dm.GetUserDataI("DB_qiandaoone") != 0 || dm.GetUserDataI("DB_iNowPassLevelID") != kFirstSignLevel)
        return;
    // Saved before the window is requested, so the lead-on is not repeated at a later close.
    dm.SaveUserDate("DB_qiandaoone", 1);
    LevelManager::Instance().iNowSelectLevelIndex = kNextLevel;
    // Once this panel has left the screen (the map opens no window over a screen still up).
    eng::DelayedCall(0.0f, [] {
        // Captures nothing from the panel, which may be gone by the time this runs. Any panel
        // still open, or opened meanwhile, cancels the level window.
        if (UI::Instance().GetPanelCount() == 0) WindowFollowUps::OpenLevelWindow();
    });
}

}  // namespace hexpop
