/*
 * Drives a bottom bar with three tabs and the drawer that slides up from below. Update polls the
 * mouse: HitAt classifies a press, the press is remembered, and a release on a tab opens the
 * drawer. Start binds the nodes and records the resting heights from which later moves are
 * computed, so it has to run before anything moves the bar or drawer. CloseDrawer only starts a
 * coroutine, and bSettingPanelUIOpen stays true until its wait is over.
 */
#include "game/ui/SettingPanelUI.h"

#include "engine/core/Ease.h"
#include "engine/core/EventSystem.h"
#include "engine/core/Graphic.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "game/core/InitGame.h"
#include "game/core/Util.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/ui/MailUI.h"
#include "game/ui/MapHooks.h"
#include "game/ui/PanelBind.h"
#include "game/ui/SetPanelUI.h"
#include "game/ui/UI.h"
#include "game/ui/UISound.h"

namespace hexpop {
namespace {

constexpr float kBarFoldDrop = 136;  // the folded bar keeps only its handle on screen
constexpr float kDrawerHiddenDrop = 1400;

DataManager& DM() {
    return DataManager::Instance();
}

// A null on either side gives false, so a node that was not bound is simply never hit.
bool Under(const eng::Node* n, const eng::Node* ancestor) {
    return n && ancestor && (n == ancestor || n->IsChildOf(ancestor));
}

}  // namespace

void SettingPanelUI::Awake() {
    action = this;
}

void SettingPanelUI::OnDestroy() {
    // Clears the pointer only if it is still this instance, so a newer panel keeps its
    // registration. The two flags are static and outlive the object, hence the reset.
    if (action == this) action = nullptr;
    bSettingPanelUIOpen = false;
    bSettingPanelUIReadyOpen = false;
}

void SettingPanelUI::Start() {
    action = this;
    const PanelBind b(node(), "SettingPanelUI");
    bar_ = b.Node("bar");
    background_ = b.Node("bar/SettingPanelBtnBg");
    handle_ = b.Node("bar/ClickPanel");
    mask_ = b.Node("mask");
    drawer_ = b.Node("drawer");
    qqGroup_ = node()->Find("bar/QQqunObj");
    mailCount_ = b.Node("bar/MailBtn/MailCount");
    for (int i = 0; i < 3; ++i) {
        tabs_[i] = b.Node(std::string("bar/") + kTabNames[i]);
        pages_[i] = b.Node(std::string("drawer/") + kPageNames[i]);
    }
    b.Button("drawer/btnClose", [this] { CloseDrawer(); });
    b.Label("bar/MapBtn/Text", "SettingsTabMap");
    b.Label("bar/MailBtn/Text", "SettingsTabMail");
    b.Label("bar/SettingBtn/Text", "SettingsTabSet");
    b.Label("drawer/MapPage/title", "MapPageTitle");
    b.Label("drawer/MapPage/Text", "MapPageText");
    // The map page leads to the map list, as the corner menu's map button does.
    b.Label("drawer/MapPage/btnMapList/Text", "MapPageBtn");
    b.Button("drawer/MapPage/btnMapList", [this] {
        CloseDrawer();
        UI::Instance().OpenPanel(UIPanelType::maplistPanel);
    });
    // The heights must be read before SetBarState or OpenDrawer moves the nodes; otherwise the
    // fold or slide distance would become part of the resting position.
    if (bar_) barShownY_ = bar_->localPosition().y;
    if (drawer_) {
        drawerOpenY_ = drawer_->localPosition().y;
        drawer_->SetActive(false);
    }
    if (mask_) mask_->SetActive(false);
    // No tab has index -1, so this hides the three pages and their selection marks.
    Highlight(-1);
    // While bGrilMoveing is set, the stored fold state is not applied and the mail counter is not
    // refreshed here.
    if (DM().bGrilMoveing) return;
    // The China version starts folded whatever was stored, and that state is written back;
    // otherwise only a stored 1 folds the bar.
    if (InitGame::bChinaVersion || DM().GetUserDataI("DB_HideSettingBtnUI") == 1) {
        SetBarState(kFolded, false);
        DM().SaveUserDate("DB_HideSettingBtnUI", 1);
    }
    ShowMailCount();
}

void SettingPanelUI::SetBarState(int state, bool animate) {
    stateInt = state;
    if (!bar_) return;
    // Computed from the resting height rather than the current one, so folding twice, or in
    // mid-move, never adds up to more than one drop of 136.
    const float y = state == kShown ? barShownY_ : barShownY_ - kBarFoldDrop;
    // A move still running would otherwise pull the bar away from its new place.
    eng::KillTweens(bar_.get());
    if (animate) {
        eng::DOLocalMoveY(bar_.get(), y, kFoldSeconds)->SetEase(eng::Ease::OutSine);
    } else {
        const eng::Vec3 p = bar_->localPosition();
        bar_->SetLocalPosition({p.x, y, p.z});
    }
    if (handle_) {
        if (auto* up = handle_->FindChild("up")) up->SetActive(state != kShown);
        if (auto* down = handle_->FindChild("down")) down->SetActive(state == kShown);
    }
}

void SettingPanelUI::Highlight(int tab) {
    selected_ = tab;
    for (int i = 0; i < 3; ++i) {
        if (!tabs_[i]) continue;
        if (eng::Node* sel = tabs_[i]->FindChild("Select")) sel->SetActive(i == tab);
        if (pages_[i]) pages_[i]->SetActive(i == tab);
    }
}

// Tabs and handle are children of the bar, so they are tested before it; the other way round each
// of them would count as Background. The mask is not tested at all, which makes a press on it None
// and so closes the drawer.
SettingPanelUI::Hit SettingPanelUI::HitAt(eng::Vec2 screen, int& tab) const {
    tab = -1;
    eng::EventSystem* es = eng::EventSystem::current();
    const eng::Graphic* g = es ? es->Raycast(screen) : nullptr;
    const eng::Node* n = g ? g->node() : nullptr;
    if (!n) return Hit::None;
    for (int i = 0; i < 3; ++i) {
        if (Under(n, tabs_[i].get())) {
            tab = i;
            return Hit::Tab;
        }
    }
    if (Under(n, handle_.get())) return Hit::Handle;
    if (Under(n, bar_.get())) return Hit::Background;
    if (Under(n, drawer_.get())) return Hit::Drawer;
    return Hit::None;
}

void SettingPanelUI::Update() {
    DataManager& dm = DM();
    if (dm.bGrilMoveing) return;
    const eng::Vec2 at = eng::Input::mousePosition();
    if (eng::Input::GetMouseButtonDown()) {
        pressOnTab_ = false;
        // Kept for the release as well: a press that began with a window open cannot open the
        // drawer, even if that window has closed by then.
        windowAtPress_ = Util::GetNowOpenUI() || UI::Instance().GetPanelCount() > 0;
        if (windowAtPress_) return;
        int tab = -1;
        switch (HitAt(at, tab)) {
            case Hit::None:
                if (bSettingPanelUIOpen) CloseDrawer();
                break;
            case Hit::Drawer:
                break;
            case Hit::Tab:
                // While the bar is folded, a press that still lands on a tab is ignored.
                if (!BarShown()) break;
                UISound::Play("ButtonClick");
                MapHooks::bClickUI = true;
                pressAt_ = at;
                pressOnTab_ = true;
                pressTab_ = tab;
                bSettingPanelUIReadyOpen = true;
                Highlight(tab);
                // The settings page starts again from its first view instead of the sub-page left
                // open last time.
                if (tab == SettingTab && pages_[tab]) {
                    if (auto* page = pages_[tab]->GetComponent<SetPanelUI>()) page->hideall();
                }
                break;
            case Hit::Background:
                MapHooks::bClickUI = true;
                break;
            case Hit::Handle:
                if (BarShown()) {
                    UISound::Play("ui_Recover_swoop");
                    // The drawer has to be closed before the bar is folded, because CloseDrawer
                    // returns early when the bar is not shown.
                    if (bSettingPanelUIOpen) CloseDrawer();
                    SetBarState(kFolded, true);
                    dm.SaveUserDate("DB_HideSettingBtnUI", 1);
                } else {
                    SetBarState(kShown, true);
                    dm.SaveUserDate("DB_HideSettingBtnUI", 0);
                }
                break;
        }
    }
    if (eng::Input::GetMouseButtonUp()) {
        // Both flags are reset on each release handled here, wherever it lands, so the map is not
        // left believing that a press on the bar continues.
        MapHooks::bClickUI = false;
        bSettingPanelUIReadyOpen = false;
        int tab = -1;
        const Hit hit = HitAt(at, tab);
        // The release may land on a different tab from the press; the page stays that of the
        // pressed tab, since Highlight ran at the press. With the drawer already open, the press
        // has switched the page and nothing is left to do.
        if (pressOnTab_ && !windowAtPress_ && hit == Hit::Tab) {
            if (!bSettingPanelUIOpen && !dm.bUiIsOpen) OpenDrawer();
        } else if (!bSettingPanelUIOpen) {
            // The pointer left the tabs before the release, so the highlight set by the press is
            // taken back.
            Highlight(-1);
        }
        pressOnTab_ = false;
    }
}

void SettingPanelUI::OpenDrawer() {
    UISound::Play("ButtonClick");
    if (!BarShown()) return;
    BaseUIAnimation::OpenSettingPanelUI();
    bSettingPanelUIOpen = true;
    bSettingPanelUIReadyOpen = false;
    if (mask_) mask_->SetActive(true);
    if (drawer_) {
        drawer_->SetActive(true);
        eng::KillTweens(drawer_.get());
        const eng::Vec3 p = drawer_->localPosition();
        // Restarts from 1400 below the open height each time, even if a closing slide was cut
        // short halfway.
        drawer_->SetLocalPosition({p.x, drawerOpenY_ - kDrawerHiddenDrop, p.z});
        eng::DOLocalMoveY(drawer_.get(), drawerOpenY_, kDrawerSeconds)->SetEase(eng::Ease::OutBack);
    }
}

void SettingPanelUI::OpenTab(int tab) {
    if (tab < 0 || tab > 2) return;
    // OpenDrawer refuses a folded bar, so the bar is unfolded first. Unlike the handle, this does
    // not change the stored fold state.
    if (!BarShown()) SetBarState(kShown, false);
    Highlight(tab);
    if (tab == SettingTab && pages_[tab]) {
        if (auto* page = pages_[tab]->GetComponent<SetPanelUI>()) page->hideall();
    }
    if (!bSettingPanelUIOpen && !DM().bUiIsOpen) OpenDrawer();
}

void SettingPanelUI::CloseDrawer() {
    UISound::Play("ButtonClick");
    if (!BarShown() || !bSettingPanelUIOpen) return;
    // Nothing visible changes yet; the mask, highlight and drawer follow after the wait in
    // CloseAfterDelay.
    StartCoroutine(CloseAfterDelay());
}

eng::Task SettingPanelUI::CloseAfterDelay() {
    co_await eng::Wait(BaseUIAnimation::btnAnimationTime);
    // Until this line Update and OpenTab still see the drawer as open and do not open it again.
    bSettingPanelUIOpen = false;
    if (mask_) mask_->SetActive(false);
    Highlight(-1);
    if (drawer_) {
        eng::KillTweens(drawer_.get());
        eng::Ref<eng::Node> drawer = drawer_;
        // The completion handler uses its own Ref and the static flag, not this. It tests the flag
        // because a drawer reopened during the slide must stay active.
        eng::DOLocalMoveY(drawer_.get(), drawerOpenY_ - kDrawerHiddenDrop, kDrawerSeconds)
            ->SetEase(eng::Ease::InSine)
            ->OnComplete([drawer] {
                if (drawer && !bSettingPanelUIOpen) drawer->SetActive(false);
            });
    }
    BaseUIAnimation::CloseSettingPanelUI();
}

void SettingPanelUI::ShowQQQun() {
    if (qqGroup_) qqGroup_->SetActive(true);
}

void SettingPanelUI::HideQQQun() {
    if (qqGroup_) qqGroup_->SetActive(false);
}

void SettingPanelUI::ShowMailCount() {
    // Without a mail page the count is 0, which hides the counter.
    const int n = MailUI::action ? MailUI::action->MailCount() : 0;
    if (!mailCount_) return;
    mailCount_->SetActive(n > 0);
    if (auto* t = mailCount_->GetComponentInChildren<eng::Text>(true)) t->SetText(std::to_string(n));
}

}  // namespace hexpop
